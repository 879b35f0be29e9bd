// frmRicettario5: page 6, the last of the recipe book: peppers with olives and
// a potato and olive salad, parted by a vertical rule. There is no "Continua":
// the book ends here and does not wrap round to its first page.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmRicettario5_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario4); }
void frmRicettario5_Command3_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command1", .at = {9720, 720}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmRicettario5_Command1_Click},
    {.kind = ControlKind::Button, .name = "Command3", .at = {9720, 1800}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmRicettario5_Command3_Click},
    {.kind = ControlKind::Line, .name = "Line1", .at = {7440, 3480}, .lineEnd = {7440, 7800}},
    {.kind = ControlKind::Image, .name = "Image5", .at = {240, 0}, .size = {9645, 960}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image4", .at = {7680, 3360}, .size = {4260, 1950}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {7320, 5280}, .size = {9810, 2955}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {720, 3120}, .size = {9780, 5190}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {120, 600}, .size = {9780, 3405}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmRicettario5{
    .id = ScreenId::frmRicettario5,
    .caption = "Ricettario all'olio d'oliva e di olive",
    .backColour = {0x00C0E0FF},
    .designClientSize = {9735, 5460},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
