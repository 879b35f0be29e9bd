// frmOlioValdessese: olive growing around Mount Vulture, one page with a drawn
// map of the area, a photograph of olive groves and the text under the heading
// label. Reached from the concept map, and "Ritorna" leads back there.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmOlioValdessese_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmOlioValdessese_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {8400, 7320}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmOlioValdessese_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {2640, 7440}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmOlioValdessese_Command1_Click},
    // A heading, not a link; it lies over the page, whose text starts below it.
    {.kind = ControlKind::Label, .name = "Label1", .at = {4320, 600}, .size = {5055, 855},
     .caption = "OLIVICULTURA NELL'AREA DEL VULTURE ", .backColour = OleColour{0x0000FF00},
     .foreColour = OleColour{0x000000FF}, .font = DesignFont{"Arial", 14.25, 700, true}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image1", .at = {240, 360}, .size = {10770, 7410}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmOlioValdessese{
    .id = ScreenId::frmOlioValdessese,
    .caption = "Olio d'Oliva nell'area Valdessese",
    .backColour = {0x0000C0C0},
    .designClientSize = {8040, 5685},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
