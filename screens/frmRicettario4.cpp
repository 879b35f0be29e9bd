// frmRicettario4: page 5 of the recipe book, the Tunisian salad and sea bass
// with green olives; the buttons stand in a column at the right. The sea-bass
// title strip starts left of the window, but its words lie inside it.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmRicettario4_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario3); }
void frmRicettario4_cdmContinua_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario5); }
void frmRicettario4_Command3_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command1", .at = {9600, 5760}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmRicettario4_Command1_Click},
    {.kind = ControlKind::Button, .name = "cdmContinua", .at = {9600, 6480}, .size = {1215, 495},
     .caption = "Continua", .tabIndex = 1, .handler = frmRicettario4_cdmContinua_Click},
    {.kind = ControlKind::Button, .name = "Command3", .at = {9600, 7200}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 2, .handler = frmRicettario4_Command3_Click},
    {.kind = ControlKind::Image, .name = "Image4", .at = {240, 5280}, .size = {9780, 3120}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {-2640, 4680}, .size = {9645, 570}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {6600, 480}, .size = {9780, 5190}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {480, 0}, .size = {9780, 4995}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmRicettario4{
    .id = ScreenId::frmRicettario4,
    .caption = "Ricettario all'olio d'oliva e di olive",
    .backColour = {0x00C0E0FF},
    .designClientSize = {11220, 5340},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
