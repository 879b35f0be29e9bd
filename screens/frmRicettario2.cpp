// frmRicettario2: page 3 of the recipe book, veal topside with olives and
// macaroni in the oil-mill style, in two columns of pages side by side. The
// window caption reads "Recettario" on this page only.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmRicettario2_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario1); }
void frmRicettario2_cdmContinua_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario3); }
void frmRicettario2_Command3_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command1", .at = {480, 6960}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmRicettario2_Command1_Click},
    {.kind = ControlKind::Button, .name = "cdmContinua", .at = {1920, 6960}, .size = {1215, 495},
     .caption = "Continua", .tabIndex = 1, .handler = frmRicettario2_cdmContinua_Click},
    {.kind = ControlKind::Button, .name = "Command3", .at = {3480, 6960}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 2, .handler = frmRicettario2_Command3_Click},
    {.kind = ControlKind::Image, .name = "Image4", .at = {480, 2760}, .size = {9780, 3735}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {480, 480}, .size = {9780, 2820}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {4920, 3240}, .size = {9780, 4740}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {4920, 120}, .size = {9780, 3585}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmRicettario2{
    .id = ScreenId::frmRicettario2,
    .caption = "Recettario all'olio d'oliva e di olive",
    .backColour = {0x00C0E0FF},
    .designClientSize = {9645, 6285},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
