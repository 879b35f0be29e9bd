// frmEuropa: "Europa dell'Euro". The map of the Union's member states, with the
// school's institute marked in southern Italy; the top of the European branch
// of the markets chapter, opened from the title screen's European flag.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmEuropa_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmTitolo); }
void frmEuropa_Command2_Click(Screen& screen) { screen.quit(); }
void frmEuropa_Label2_Click(Screen& screen) { screen.goTo(ScreenId::frmConsumoMondiale); }
void frmEuropa_Label3_Click(Screen& screen) { screen.goTo(ScreenId::frmConsumoEuropa); }

constexpr OleColour kTeal{0x00C0C000};
constexpr OleColour kBlue{0x00FF0000};
constexpr DesignFont kLinkFont{"Arial", 9.75, 700, true};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {10200, 4680}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmEuropa_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {10200, 3720}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmEuropa_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label3", .at = {10080, 1680}, .size = {1455, 855},
     .caption = "Il mercato dell'olio nell'Europa", .backColour = kTeal, .foreColour = kBlue, .font = kLinkFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmEuropa_Label3_Click},
    {.kind = ControlKind::Label, .name = "Label2", .at = {10080, 480}, .size = {1455, 975},
     .caption = "Il mercato dell'olio nel mondo", .backColour = kTeal, .foreColour = kBlue, .font = kLinkFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmEuropa_Label2_Click},
    // The label and its pointer line are listed before the map, so they lie on
    // it: the line runs from the school's town up to the institute's name.
    {.kind = ControlKind::Label, .name = "Label1", .at = {6600, 5040}, .size = {1095, 255},
     .caption = "I.C. Valdessa", .backColour = OleColour{0x0000FFFF}, .font = DesignFont{"Arial", 9, 700, true},
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Line, .name = "Line1", .at = {6240, 5880}, .lineEnd = {6600, 5280}},
    {.kind = ControlKind::Image, .name = "Image1", .at = {240, 240}, .size = {9600, 7200}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmEuropa{
    .id = ScreenId::frmEuropa,
    .caption = "Europa dell'Euro",
    .backColour = {0x00C00000},
    .designClientSize = {9930, 6495},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
