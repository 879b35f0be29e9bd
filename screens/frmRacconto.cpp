// frmRacconto: myths and stories about the olive, one page of short
// dash-led paragraphs beside an orchard woodcut and a globe. Reached only from
// frmValdessa; its "Ritorna" hides this screen before showing frmValdessa.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmRacconto_Command1_Click(Screen& screen) { screen.quit(); }
void frmRacconto_Command2_Click(Screen& screen) { screen.hideThenShow(ScreenId::frmValdessa); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command1", .at = {4920, 7200}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmRacconto_Command1_Click},
    {.kind = ControlKind::Button, .name = "Command2", .at = {2400, 7200}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmRacconto_Command2_Click},
    {.kind = ControlKind::Image, .name = "Image3", .at = {10200, 2760}, .size = {1170, 1710}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {9720, 720}, .size = {2010, 1395}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {240, 120}, .size = {9645, 6975}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmRacconto{
    .id = ScreenId::frmRacconto,
    .caption = "Racconti dell'olio",
    .backColour = {0x00C0E0FF},
    .designClientSize = {7005, 5730},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
