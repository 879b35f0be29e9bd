// frmStoria: the history of olive growing, one page under the heading label
// "LA STORIA", with a classical bust at the right. Reached only from
// frmOliodoliva, and "Ritorna" leads back there.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmStoria_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmOliodoliva); }
void frmStoria_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {4320, 7440}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmStoria_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1320, 7440}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmStoria_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image2", .at = {10800, 600}, .size = {1395, 1770}, .hasPicture = true},
    // A heading, not a link: the page itself has no title.
    {.kind = ControlKind::Label, .name = "Label1", .at = {4200, 0}, .size = {3015, 495}, .caption = "LA STORIA",
     .backColour = OleColour{0x0080FFFF}, .font = DesignFont{"Arial", 12, 700, true}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image1", .at = {0, 480}, .size = {10770, 6645}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmStoria{
    .id = ScreenId::frmStoria,
    .caption = "Storia",
    .backColour = {0x00FFC0FF},
    .designClientSize = {9810, 5865},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
