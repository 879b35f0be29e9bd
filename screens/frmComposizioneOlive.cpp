// frmComposizioneOlive: "Composizione chimica dell'oliva". Two tables in two
// frames, the shares of the fruit's parts and the make-up of the oil, with a
// photograph above each.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmComposizioneOlive_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmOliodoliva); }
void frmComposizioneOlive_Command2_Click(Screen& screen) { screen.quit(); }
void frmComposizioneOlive_Command3_Click(Screen& screen) { screen.goTo(ScreenId::frmProduzione); }
void frmComposizioneOlive_Label13_Click(Screen& screen) { screen.goTo(ScreenId::frmGrafici); }

constexpr OleColour kYellow{0x0000FFFF};
constexpr OleColour kPaleYellow{0x0080FFFF};
constexpr DesignFont kHeadingFont{"Arial", 11.25, 400};

// The tables keep several fields of a control to a line.
// clang-format off
// The pages are far wider than their frames; each frame clips its page, and
// the pages paint no background, so the frame's colour shows behind the text.
constexpr ControlDef kOilTable[] = {
    {.kind = ControlKind::Image, .name = "Image2", .at = {480, 360}, .size = {9795, 2475}, .hasPicture = true},
};

constexpr ControlDef kFruitList[] = {
    {.kind = ControlKind::Image, .name = "Image1", .at = {0, 360}, .size = {9645, 1890}, .hasPicture = true},
};

constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Frame, .name = "Frame2", .at = {6720, 2400}, .size = {4335, 2775},
     .caption = "Olio d'oliva", .backColour = OleColour{0x000080FF}, .foreColour = kYellow, .children = kOilTable},
    {.kind = ControlKind::Frame, .name = "Frame1", .at = {240, 2400}, .size = {6255, 2775},
     .caption = "Oliva e sue parti", .backColour = OleColour{0x00000080}, .foreColour = kYellow,
     .children = kFruitList},
    {.kind = ControlKind::Button, .name = "Command3", .at = {1800, 5640}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 2, .handler = frmComposizioneOlive_Command3_Click},
    {.kind = ControlKind::Button, .name = "Command2", .at = {5640, 5640}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmComposizioneOlive_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {3720, 5640}, .size = {1215, 495}, .caption = "Avanti",
     .tabIndex = 0, .handler = frmComposizioneOlive_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image4", .at = {8400, 360}, .size = {2610, 1995}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {240, 360}, .size = {1275, 1980}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label13", .at = {8280, 5640}, .size = {1215, 375}, .caption = "Grafici",
     .backColour = kPaleYellow, .foreColour = OleColour{0x00FF0000}, .font = DesignFont{"Arial", 9.75, 700, true},
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmComposizioneOlive_Label13_Click},
    {.kind = ControlKind::Label, .name = "Label2", .at = {6720, 960}, .size = {1575, 855},
     .caption = "Composizione chimica dell'olio d'oliva", .backColour = kPaleYellow, .font = kHeadingFont,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label1", .at = {1800, 1080}, .size = {3495, 615},
     .caption = "Tabella della composizione chimica dell'oliva", .backColour = OleColour{0x0000FF00},
     .font = kHeadingFont, .alignment = Alignment::Centre},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmComposizioneOlive{
    .id = ScreenId::frmComposizioneOlive,
    .caption = "Composizione chimica dell'oliva",
    .backColour = {0x0080C0FF},
    .designClientSize = {10995, 6390},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
