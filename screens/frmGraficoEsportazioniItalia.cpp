// frmGraficoEsportazioniItalia: "Esportazioni di Olio d'oliva dall' Italia -
// Grafico". The chart of Italy's exports outside the Union, by destination and
// season.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmGraficoEsportazioniItalia_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmConsumoItalia); }
void frmGraficoEsportazioniItalia_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {6480, 5760}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmGraficoEsportazioniItalia_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {3240, 5760}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmGraficoEsportazioniItalia_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image1", .at = {360, 1560}, .size = {10740, 3510}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmGraficoEsportazioniItalia{
    .id = ScreenId::frmGraficoEsportazioniItalia,
    .caption = "Esportazioni di Olio d'oliva dall' Italia - Grafico",
    .backColour = {0x00C00000},
    .designClientSize = {9210, 5430},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
