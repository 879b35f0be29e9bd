// frmGraficoConsumoEuropa: "Produzione di Olio di Oliva nell'Unione Europea".
// The chart of the Union's production, season by season and country by country.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmGraficoConsumoEuropa_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmConsumoEuropa); }
void frmGraficoConsumoEuropa_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {5280, 6720}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmGraficoConsumoEuropa_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {2280, 6720}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmGraficoConsumoEuropa_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image1", .at = {360, 480}, .size = {10530, 5400}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmGraficoConsumoEuropa{
    .id = ScreenId::frmGraficoConsumoEuropa,
    .caption = "Produzione di Olio di Oliva nell'Unione Europea",
    .backColour = {0x00C00000},
    .designClientSize = {9735, 5715},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
