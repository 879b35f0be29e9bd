// frmSchedatecnica: "Scheda tecnica", the botanical and pharmacological data
// sheet of the olive, opened only from frmBotanica. Its buttons lie below the
// restored client area and show because the window opens maximised.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmSchedatecnica_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmBotanica); }
void frmSchedatecnica_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {2280, 7320}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmSchedatecnica_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {720, 7320}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmSchedatecnica_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image3", .at = {3960, 2640}, .size = {9645, 6285}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {600, 2760}, .size = {3120, 3750}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {600, 120}, .size = {9645, 2625}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmSchedatecnica{
    .id = ScreenId::frmSchedatecnica,
    .caption = "Scheda tecnica",
    .backColour = {0x00C0FFFF},
    .designClientSize = {11220, 6345},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
