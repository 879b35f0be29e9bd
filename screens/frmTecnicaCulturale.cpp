// frmTecnicaCulturale: "Tecnica Culturale dell'Olivo", the olive as a crop.
// Opened only from the concept map; its "AVANTI" leads to frmPropagazione.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmTecnicaCulturale_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmTecnicaCulturale_Command2_Click(Screen& screen) { screen.quit(); }
void frmTecnicaCulturale_Command3_Click(Screen& screen) { screen.goTo(ScreenId::frmPropagazione); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command3", .at = {3240, 6120}, .size = {1215, 495}, .caption = "AVANTI",
     .tabIndex = 3, .handler = frmTecnicaCulturale_Command3_Click},
    // The page is wider than the box: the box clips it at the inside of its
    // border, so the ends of the longer lines stay hidden. Clicks do nothing.
    {.kind = ControlKind::PictureBox, .name = "Picture1", .at = {120, 720}, .size = {8265, 4545},
     .backColour = OleColour{0x0080C0FF}, .hasPicture = true, .tabIndex = 2},
    {.kind = ControlKind::Button, .name = "Command2", .at = {5160, 6120}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmTecnicaCulturale_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1320, 6120}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmTecnicaCulturale_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image1", .at = {8520, 720}, .size = {3855, 4470}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label1", .at = {1920, 240}, .size = {4815, 375},
     .caption = "IMPORTANZA CULTURALE DELL'OLIVO", .backColour = OleColour{0x0080FF80},
     .font = DesignFont{"Arial", 12, 700}},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmTecnicaCulturale{
    .id = ScreenId::frmTecnicaCulturale,
    .caption = "Tecnica Culturale dell'Olivo",
    .backColour = {0x0000FFFF},
    .designClientSize = {9495, 6855},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
