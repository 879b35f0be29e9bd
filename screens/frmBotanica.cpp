// frmBotanica: "Cenni Botanici e Varietà", where the olive-tree chapter
// begins. The two long texts arrive with the load step, so the definition
// keeps both labels empty.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

// The labels the load step fills; each is checked against the table below.
constexpr LabelControl kWhereItGrowsLabel{"Label1"};
constexpr LabelControl kGenusLabel{"Label5"};  // the genus Olea

// Runs once, when the screen is first created: the texts are in place before
// the screen is first shown or printed, and nothing changes them afterwards.
void frmBotanica_Form_Load(Screen& screen) {
  screen.setLabelCaptionText(kWhereItGrowsLabel, "frmBotanica.Label1.caption");
  screen.setLabelCaptionText(kGenusLabel, "frmBotanica.Label5.caption");
}

void frmBotanica_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmBotanica_Command2_Click(Screen& screen) { screen.quit(); }
void frmBotanica_Command3_Click(Screen& screen) { screen.goTo(ScreenId::frmPropagazione); }
void frmBotanica_Label2_Click(Screen& screen) { screen.goTo(ScreenId::frmSchedatecnica); }

constexpr DesignFont kTextFont{"MS Sans Serif", 9.75, 400};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command3", .at = {3840, 6480}, .size = {1215, 495}, .caption = "AVANTI",
     .tabIndex = 2, .handler = frmBotanica_Command3_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1680, 6480}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 1, .handler = frmBotanica_Command1_Click},
    // "Esci" is first in the keyboard order, so it holds the focus on opening.
    {.kind = ControlKind::Button, .name = "Command2", .at = {6000, 6480}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 0, .handler = frmBotanica_Command2_Click},
    {.kind = ControlKind::Image, .name = "Image1", .at = {7800, 5520}, .size = {3000, 1260}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label2", .at = {3720, 5400}, .size = {2175, 375},
     .caption = "Scheda tecnica", .backColour = OleColour{0x0000FF00}, .foreColour = OleColour{0x00FF0000},
     .font = DesignFont{"Arial", 12, 700}, .alignment = Alignment::Centre, .customPointer = true,
     .hasMouseIcon = true, .handler = frmBotanica_Label2_Click},
    {.kind = ControlKind::Label, .name = "Label1", .at = {120, 960}, .size = {10695, 2535}, .font = kTextFont},
    {.kind = ControlKind::Label, .name = "Label5", .at = {120, 3480}, .size = {10695, 1695},
     .backColour = OleColour{0x00C0FFC0}, .font = kTextFont},
    {.kind = ControlKind::Label, .name = "Label4", .at = {3480, 240}, .size = {4335, 615}, .caption = "L'OLIVO",
     .backColour = OleColour{0x00008000}, .foreColour = OleColour{0x0000FFFF},
     .font = DesignFont{"PaletteBlackSSK", 21.75, 700, true}, .alignment = Alignment::Centre},
};

static_assert(declares(kControls, kWhereItGrowsLabel));
static_assert(declares(kControls, kGenusLabel));

}  // namespace

namespace screens {

constexpr ScreenDefinition frmBotanica{
    .id = ScreenId::frmBotanica,
    .caption = "Cenni Botanici e Varietà",
    .backColour = {0x000040C0},
    .designClientSize = {11160, 7080},
    // A page with one blank text run: it draws nothing over the back colour.
    .hasBackgroundPicture = true,
    .controls = kControls,
    .loadStep = frmBotanica_Form_Load,
};

}  // namespace screens
// clang-format on
