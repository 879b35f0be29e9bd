// frmCooperativaFiorente: the Valdessa Fiorente cooperative mill, first of two
// screens: its award plaque, oil label and certificate, a photograph of its
// building and its story in two pages. "Continua" goes on to the second screen.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmCooperativaFiorente_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmCooperativaFiorente_Command2_Click(Screen& screen) { screen.goTo(ScreenId::frmCooperativaFiorente2); }
void frmCooperativaFiorente_Command3_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command3", .at = {9960, 6720}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 2, .handler = frmCooperativaFiorente_Command3_Click},
    {.kind = ControlKind::Button, .name = "Command2", .at = {9960, 5880}, .size = {1215, 495}, .caption = "Continua",
     .tabIndex = 1, .handler = frmCooperativaFiorente_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {9960, 5040}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmCooperativaFiorente_Command1_Click},
    // A page holding only the building's photograph, which starts well inside it.
    {.kind = ControlKind::Image, .name = "Image7", .at = {3480, 0}, .size = {9690, 4665}, .hasPicture = true},
    // The text runs on from Image5 into Image6.
    {.kind = ControlKind::Image, .name = "Image6", .at = {240, 6840}, .size = {9645, 960}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image5", .at = {0, 4200}, .size = {9810, 3570}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {2880, 2160}, .size = {1770, 2145}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {120, 120}, .size = {2685, 3870}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {3000, 0}, .size = {1440, 2220}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmCooperativaFiorente{
    .id = ScreenId::frmCooperativaFiorente,
    .caption = "Cooperativa Fiorente di Valdessa",
    .backColour = {0x00C0FFC0},
    .designClientSize = {10110, 5370},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
