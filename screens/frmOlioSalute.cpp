// frmOlioSalute: olive oil as a remedy, set as a pharmacopoeia entry, with an
// old olive tree and the bottles photograph at the right.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmOlioSalute_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmOlioSalute_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {3000, 6960}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmOlioSalute_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {720, 6960}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmOlioSalute_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image4", .at = {8760, 5280}, .size = {2505, 2175}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {8400, 960}, .size = {3075, 3405}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {120, 0}, .size = {9645, 6375}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmOlioSalute{
    .id = ScreenId::frmOlioSalute,
    .caption = "Olio e Salute",
    .backColour = {0x00C00000},
    .designClientSize = {10140, 5535},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
