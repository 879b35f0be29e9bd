// frmConsumoEuropa: "Consumo di Olio d'oliva in Europa". A page with the Union's
// olive-oil production by season and country, and a link to its chart.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmConsumoEuropa_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmEuropa); }
void frmConsumoEuropa_Command2_Click(Screen& screen) { screen.quit(); }
void frmConsumoEuropa_Label1_Click(Screen& screen) { screen.goTo(ScreenId::frmGraficoConsumoEuropa); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {4560, 6000}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmConsumoEuropa_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1560, 6000}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmConsumoEuropa_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label1", .at = {7800, 6120}, .size = {1695, 375}, .caption = "Grafico",
     .backColour = OleColour{0x00FFFFC0}, .foreColour = OleColour{0x00FF0000},
     .font = DesignFont{"Arial", 9.75, 700, true}, .alignment = Alignment::Centre, .customPointer = true,
     .hasMouseIcon = true, .handler = frmConsumoEuropa_Label1_Click},
    {.kind = ControlKind::Image, .name = "Image1", .at = {360, 120}, .size = {10260, 5445}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmConsumoEuropa{
    .id = ScreenId::frmConsumoEuropa,
    .caption = "Consumo di Olio d'oliva in Europa",
    .backColour = {0x00FF0000},
    .designClientSize = {9180, 5340},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
