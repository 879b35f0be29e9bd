// frmItalia: "Italia". A fact card on Italy; the top of the Italian branch of the
// markets chapter, opened from the title screen's Italian flags.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmItalia_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmTitolo); }
void frmItalia_Command2_Click(Screen& screen) { screen.quit(); }
void frmItalia_Label1_Click(Screen& screen) { screen.goTo(ScreenId::frmConsumoItalia); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {10320, 4200}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmItalia_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {10320, 3120}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmItalia_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label1", .at = {10320, 840}, .size = {1215, 1095},
     .caption = "Mercato dell'Olio d'oliva in Italia", .backColour = OleColour{0x00FFFFC0},
     .foreColour = OleColour{0x00FF0000}, .font = DesignFont{"Arial", 9.75, 700, true}, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmItalia_Label1_Click},
    {.kind = ControlKind::Image, .name = "Image1", .at = {480, 360}, .size = {9600, 7200}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmItalia{
    .id = ScreenId::frmItalia,
    .caption = "Italia",
    .backColour = {0x00FF0000},
    .designClientSize = {9195, 5685},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
