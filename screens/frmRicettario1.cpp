// frmRicettario1: page 2 of the recipe book, fried olives and a summer pasta
// salad, each a title strip, an ingredients block and a preparation block, with
// an oil cruet in the top-left corner.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmRicettario1_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario); }
void frmRicettario1_cdmContinua_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario2); }
void frmRicettario1_Command3_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command1", .at = {1440, 6960}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmRicettario1_Command1_Click},
    {.kind = ControlKind::Button, .name = "cdmContinua", .at = {3120, 6960}, .size = {1215, 495},
     .caption = "Continua", .tabIndex = 1, .handler = frmRicettario1_cdmContinua_Click},
    {.kind = ControlKind::Button, .name = "Command3", .at = {4680, 6960}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 2, .handler = frmRicettario1_Command3_Click},
    {.kind = ControlKind::Image, .name = "Image7", .at = {6360, 3480}, .size = {9780, 5430}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image6", .at = {6360, 480}, .size = {9780, 3555}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image5", .at = {6360, 120}, .size = {9645, 330}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image4", .at = {2520, 2880}, .size = {9780, 3255}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {2520, 480}, .size = {9780, 3060}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {2760, 120}, .size = {9645, 330}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {120, 840}, .size = {2250, 1575}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmRicettario1{
    .id = ScreenId::frmRicettario1,
    .caption = "Ricettario all'olio d'oliva e di olive",
    .backColour = {0x00C0E0FF},
    .designClientSize = {8130, 5670},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
