// frmGraficoConsumoMondiale: "Consumo Mandiale di Olio". Two charts of world
// consumption by country and, under a heading, a text on world trade that the
// load step puts into its label.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

constexpr LabelControl kTradeLabel{"Label1"};  // checked against the table below

// The trade text is not stored with Label1: it arrives here, once, before the
// screen is first shown.
void frmGraficoConsumoMondiale_Form_Load(Screen& screen) {
  screen.setLabelCaptionText(kTradeLabel, "frmGraficoConsumoMondiale.Label1.caption");
}

// Here Command1 is "Esci" (on the right, first in the keyboard order) and
// Command2 is "Ritorna".
void frmGraficoConsumoMondiale_Command1_Click(Screen& screen) { screen.quit(); }
void frmGraficoConsumoMondiale_Command2_Click(Screen& screen) { screen.goTo(ScreenId::frmConsumoMondiale); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {960, 5760}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 1, .handler = frmGraficoConsumoMondiale_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {3120, 5760}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 0, .handler = frmGraficoConsumoMondiale_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image2", .at = {5640, 240}, .size = {5985, 4110}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label2", .at = {5760, 4320}, .size = {3255, 615},
     .caption = "Commercio Mondiale dell'olio d'oliva", .backColour = OleColour{0x0000C000},
     .font = DesignFont{"Arial", 9.75, 700, true}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label1", .at = {5760, 4920}, .size = {5775, 3255},
     .backColour = OleColour{0x00FF0000}, .foreColour = OleColour{0x0000FFFF}, .font = DesignFont{"Arial", 9.75, 400},
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image3", .at = {0, 240}, .size = {5700, 4275}, .hasPicture = true},
    // An image without a picture: it draws nothing and keeps its size.
    {.kind = ControlKind::Image, .name = "Image1", .at = {1680, 840}, .size = {3735, 2175}},
};

static_assert(declares(kControls, kTradeLabel));

}  // namespace

namespace screens {

constexpr ScreenDefinition frmGraficoConsumoMondiale{
    .id = ScreenId::frmGraficoConsumoMondiale,
    .caption = "Consumo Mandiale di Olio",
    .backColour = {0x00004080},
    .designClientSize = {8790, 5340},
    .controls = kControls,
    .loadStep = frmGraficoConsumoMondiale_Form_Load,
};

}  // namespace screens
// clang-format on
