// frmConsumoItalia: "Consumo dell'olio d'oliva in Italia". Italy's production in
// a page at the top, and its exports outside the Union in a table held by a
// frame, with a link to the exports chart.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmConsumoItalia_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmItalia); }
void frmConsumoItalia_Command2_Click(Screen& screen) { screen.quit(); }
void frmConsumoItalia_Label2_Click(Screen& screen) { screen.goTo(ScreenId::frmGraficoEsportazioniItalia); }

constexpr OleColour kGreen{0x0000C000};

// The tables keep several fields of a control to a line.
// clang-format off
// The table page is taller than the frame: the frame clips it, and its last
// row, the totals, falls below the frame's bottom edge.
constexpr ControlDef kExportsTable[] = {
    {.kind = ControlKind::Image, .name = "Image3", .at = {240, 240}, .size = {9750, 7830}, .hasPicture = true},
};

constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {9360, 7560}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmConsumoItalia_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {9360, 6600}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmConsumoItalia_Command1_Click},
    {.kind = ControlKind::Frame, .name = "Frame1", .at = {360, 1440}, .size = {7575, 6855},
     .caption = "Esportazioni Italiane verso l'area UE ed extra UE (in migliaia di Tonnellate)", .backColour = kGreen,
     .foreColour = OleColour{0x000000FF}, .font = DesignFont{"Arial", 9.75, 700, true}, .children = kExportsTable},
    {.kind = ControlKind::Image, .name = "Image2", .at = {8640, 1680}, .size = {2550, 3615}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label2", .at = {9120, 5760}, .size = {1575, 375}, .caption = "Grafico",
     .backColour = kGreen, .foreColour = OleColour{0x00FF0000}, .font = DesignFont{"Arial", 9.75, 700, true},
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmConsumoItalia_Label2_Click},
    // Wholly under the frame, so never seen.
    {.kind = ControlKind::Label, .name = "Label1", .at = {5400, 4080}, .size = {1215, 495}, .caption = "Label1"},
    // Starts above the client area: the page's top margin is cut off.
    {.kind = ControlKind::Image, .name = "Image1", .at = {360, -360}, .size = {10260, 2175}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmConsumoItalia{
    .id = ScreenId::frmConsumoItalia,
    .caption = "Consumo dell'olio d'oliva in Italia",
    .backColour = {0x0080FF80},
    .designClientSize = {8370, 5700},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
