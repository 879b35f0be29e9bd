// frmCooperativaFiorente2: the cooperative's second screen: its bottle sizes,
// a bottle, and photographs of the bottling line, the crushing wheels and the
// premises. Reached only from frmCooperativaFiorente, and "Ritorna" leads back.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmCooperativaFiorente2_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmCooperativaFiorente); }
void frmCooperativaFiorente2_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {3240, 6360}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmCooperativaFiorente2_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1320, 6360}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmCooperativaFiorente2_Command1_Click},
    // Picture-only pages: each photograph starts well inside its page.
    {.kind = ControlKind::Image, .name = "Image4", .at = {3960, 2400}, .size = {9690, 3690}, .hasPicture = true},
    // Starts left of the window; its caption strip and photograph lie inside it.
    {.kind = ControlKind::Image, .name = "Image3", .at = {-2040, 1560}, .size = {9690, 4770}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image5", .at = {3480, 5760}, .size = {9690, 1545}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {9720, 360}, .size = {1815, 4515}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {120, 360}, .size = {9645, 960}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmCooperativaFiorente2{
    .id = ScreenId::frmCooperativaFiorente2,
    .caption = "Cooperativa Valdessa Fiorente",
    .backColour = {0x0080FF80},
    .designClientSize = {10380, 5415},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
