// frmProprietàAlimentari: the nutritional properties of olive oil on three
// word-processor pages that overlap (digestibility, cholesterol, ageing). The
// pages paint only their text and rules, never a background, so what lies
// under a page shows between its letters. "Ritorna" always goes to the concept
// map, whichever screen opened this one.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmProprietaAlimentari_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmProprietaAlimentari_Command2_Click(Screen& screen) { screen.quit(); }
void frmProprietaAlimentari_Label1_Click(Screen& screen) { screen.goTo(ScreenId::frmSport); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {3480, 7200}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmProprietaAlimentari_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1080, 7200}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmProprietaAlimentari_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label1", .at = {6360, 7080}, .size = {3135, 615},
     .caption = "Olio d'oliva nell'alimentazione dello sportivo", .backColour = OleColour{0x0080FF80},
     .foreColour = OleColour{0x00FF0000}, .font = DesignFont{"Arial", 9.75, 700, true}, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmProprietaAlimentari_Label1_Click},
    {.kind = ControlKind::Image, .name = "Image4", .at = {8880, 360}, .size = {2505, 2175}, .hasPicture = true},
    // The ageing page lies over the right part of the other two.
    {.kind = ControlKind::Image, .name = "Image3", .at = {7800, 2880}, .size = {9900, 4440}, .hasPicture = true},
    // Starts 450 twips above the bottom of the digestibility page.
    {.kind = ControlKind::Image, .name = "Image2", .at = {-480, 3840}, .size = {9900, 3750}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {-480, 0}, .size = {9900, 4290}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmProprietaAlimentari{
    .id = ScreenId::frmProprietaAlimentari,
    .caption = "Proprietà alimentari dell'olio d'oliva",
    .backColour = {0x00C0FFFF},
    .designClientSize = {11400, 7965},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
