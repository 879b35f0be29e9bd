// frmConsumoMondiale: "Consumo Mondiale dell'olio d'oliva". A page on the world
// market, the graph of world production and consumption since 1962 and a link
// to the chart screen.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmConsumoMondiale_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmEuropa); }
void frmConsumoMondiale_Command2_Click(Screen& screen) { screen.quit(); }
void frmConsumoMondiale_Label2_Click(Screen& screen) { screen.goTo(ScreenId::frmGraficoConsumoMondiale); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {10440, 7200}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmConsumoMondiale_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {10440, 6240}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmConsumoMondiale_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label2", .at = {10440, 5280}, .size = {1215, 375}, .caption = "Grafico",
     .backColour = OleColour{0x0000FFFF}, .foreColour = OleColour{0x00FF0000},
     .font = DesignFont{"Arial", 9.75, 700, true}, .alignment = Alignment::Centre, .customPointer = true,
     .hasMouseIcon = true, .handler = frmConsumoMondiale_Label2_Click},
    {.kind = ControlKind::Image, .name = "Image4", .at = {10320, 600}, .size = {1875, 2700}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {480, 4560}, .size = {9435, 3570}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label1", .at = {2880, 0}, .size = {4095, 375},
     .caption = "Consumo Mondiale dell'olio d'oliva", .backColour = OleColour{0x0000C000},
     .font = DesignFont{"Arial", 11.25, 700, true}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image1", .at = {600, 480}, .size = {9645, 3855}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmConsumoMondiale{
    .id = ScreenId::frmConsumoMondiale,
    .caption = "Consumo Mondiale dell'olio d'oliva",
    .backColour = {0x0000C0C0},
    .designClientSize = {9960, 6480},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
