// frmValdessa: how to tell a good oil. The quality page covers most of the
// window; the small map of Italy lies behind the page's olive clip-art, which
// is drawn over most of it. The link label leads to the stories about the
// olive, "AVANTI" to the nutritional properties.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmValdessa_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmValdessa_Command2_Click(Screen& screen) { screen.quit(); }
void frmValdessa_Command3_Click(Screen& screen) { screen.goTo(ScreenId::frmProprietaAlimentari); }
void frmValdessa_Label1_Click(Screen& screen) { screen.goTo(ScreenId::frmRacconto); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command3", .at = {4800, 7200}, .size = {1215, 495}, .caption = "AVANTI",
     .tabIndex = 2, .handler = frmValdessa_Command3_Click},
    {.kind = ControlKind::Button, .name = "Command2", .at = {7080, 7200}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmValdessa_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {2520, 7200}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmValdessa_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label1", .at = {9120, 7200}, .size = {1695, 375},
     .caption = "Racconti sull'olio", .backColour = OleColour{0x00FFC0C0}, .foreColour = OleColour{0x00FF0000},
     .font = DesignFont{"Arial", 9.75, 700, true}, .alignment = Alignment::Centre, .customPointer = true,
     .hasMouseIcon = true, .handler = frmValdessa_Label1_Click},
    // The page starts above and left of the client area; its top edge is blank.
    {.kind = ControlKind::Image, .name = "Image1", .at = {-120, -480}, .size = {10770, 7575}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {0, 0}, .size = {2505, 2445}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmValdessa{
    .id = ScreenId::frmValdessa,
    .caption = "Olio d'oliva - La qualità.",
    .backColour = {0x00C0FFFF},
    .designClientSize = {11520, 8535},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
