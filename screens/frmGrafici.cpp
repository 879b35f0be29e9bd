// frmGrafici: "Grafici". Two charts, the make-up of the oil and of the olive.
// "Ritorna" always leads to frmProduzione, whichever screen opened this one.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmGrafici_Command1_Click(Screen& screen) { screen.quit(); }
void frmGrafici_Command2_Click(Screen& screen) { screen.goTo(ScreenId::frmProduzione); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {6120, 5040}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 1, .handler = frmGrafici_Command2_Click},
    // "Esci" holds the focus when the screen first opens.
    {.kind = ControlKind::Button, .name = "Command1", .at = {4080, 5040}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 0, .handler = frmGrafici_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image2", .at = {4680, 600}, .size = {5700, 3795}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {0, 480}, .size = {3705, 4920}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmGrafici{
    .id = ScreenId::frmGrafici,
    .caption = "Grafici",
    .backColour = {0x00FF0000},
    .designClientSize = {10905, 6450},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
