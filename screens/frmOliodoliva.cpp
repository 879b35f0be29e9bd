// frmOliodoliva: "Dalla raccolta delle olive alla produzione". The harvest
// text with five lines fanning out to the five harvesting methods, each of
// which opens a box about itself; links on to the processing methods and to
// the history of oil. No "AVANTI": the two links are the only ways on.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmOliodoliva_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmOliodoliva_cdmEsci_Click(Screen& screen) { screen.quit(); }
void frmOliodoliva_Label8_Click(Screen& screen) { screen.goTo(ScreenId::frmMetodiLavorazione); }
void frmOliodoliva_Label9_Click(Screen& screen) { screen.goTo(ScreenId::frmStoria); }

// Each method's box carries exactly its label's caption as title.
void frmOliodoliva_Label3_Click(Screen& screen) {
  screen.showInformationText("Raccattatura", "frmOliodoliva.Label3.prompt");
}
void frmOliodoliva_Label4_Click(Screen& screen) {
  screen.showInformationText("Brucatura", "frmOliodoliva.Label4.prompt");
}
void frmOliodoliva_Label5_Click(Screen& screen) {
  screen.showInformationText("Scrollatura", "frmOliodoliva.Label5.prompt");
}
void frmOliodoliva_Label6_Click(Screen& screen) {
  screen.showInformationText("Pettinatura", "frmOliodoliva.Label6.prompt");
}
void frmOliodoliva_Label7_Click(Screen& screen) {
  screen.showInformationText("Abbacchiatura", "frmOliodoliva.Label7.prompt");
}

constexpr OleColour kBlue{0x00FF0000};
constexpr DesignFont kMethodFont{"Arial", 9.75, 700, true};

// The five lines start together on the bottom edge of the harvest text.
constexpr TwipsPoint kFanOrigin{2880, 2040};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "cdmEsci", .at = {4320, 5520}, .size = {1215, 495}, .caption = "Esci",
     .font = DesignFont{"Arial", 9.75, 400}, .tabIndex = 1, .handler = frmOliodoliva_cdmEsci_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {2040, 5520}, .size = {1215, 495}, .caption = "Ritorna",
     .font = DesignFont{"Arial", 9.75, 400}, .tabIndex = 0, .handler = frmOliodoliva_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image3", .at = {8880, 4320}, .size = {1980, 1740}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {6480, 240}, .size = {2610, 3420}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {9600, 360}, .size = {1425, 1380}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label9", .at = {9600, 1800}, .size = {1455, 855},
     .caption = "Storia dell'0lio d'oliva", .backColour = OleColour{0x00FFC0FF}, .foreColour = kBlue,
     .font = DesignFont{"Arial", 11.25, 700, true}, .alignment = Alignment::Centre, .customPointer = true,
     .hasMouseIcon = true, .handler = frmOliodoliva_Label9_Click},
    {.kind = ControlKind::Line, .name = "Line5", .at = kFanOrigin, .lineEnd = {3000, 3960}},
    {.kind = ControlKind::Line, .name = "Line4", .at = kFanOrigin, .lineEnd = {4680, 3240}},
    {.kind = ControlKind::Line, .name = "Line3", .at = kFanOrigin, .lineEnd = {1800, 3240}},
    {.kind = ControlKind::Line, .name = "Line2", .at = kFanOrigin, .lineEnd = {4440, 2520}},
    {.kind = ControlKind::Line, .name = "Line1", .at = kFanOrigin, .lineEnd = {1800, 2520}},
    {.kind = ControlKind::Label, .name = "Label8", .at = {8280, 6120}, .size = {3015, 375},
     .caption = "Metodi di lavorazioni dell'oliva", .backColour = OleColour{0x0080C0FF}, .foreColour = kBlue,
     .font = kMethodFont, .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmOliodoliva_Label8_Click},
    {.kind = ControlKind::Label, .name = "Label7", .at = {2040, 3960}, .size = {1695, 375},
     .caption = "Abbacchiatura", .backColour = OleColour{0x00C0E0FF}, .foreColour = kBlue, .font = kMethodFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmOliodoliva_Label7_Click},
    {.kind = ControlKind::Label, .name = "Label6", .at = {3960, 3240}, .size = {1695, 375},
     .caption = "Pettinatura", .backColour = OleColour{0x00FFFF00}, .foreColour = kBlue, .font = kMethodFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmOliodoliva_Label6_Click},
    {.kind = ControlKind::Label, .name = "Label5", .at = {840, 3240}, .size = {1695, 375},
     .caption = "Scrollatura", .backColour = OleColour{0x008080FF}, .foreColour = kBlue, .font = kMethodFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmOliodoliva_Label5_Click},
    {.kind = ControlKind::Label, .name = "Label4", .at = {4440, 2400}, .size = {1695, 375},
     .caption = "Brucatura", .backColour = OleColour{0x0080FF80}, .foreColour = kBlue, .font = kMethodFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmOliodoliva_Label4_Click},
    {.kind = ControlKind::Label, .name = "Label3", .at = {120, 2400}, .size = {1695, 375},
     .caption = "Raccattatura", .backColour = OleColour{0x0000FFFF}, .foreColour = kBlue, .font = kMethodFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmOliodoliva_Label3_Click},
    {.kind = ControlKind::Label, .name = "Label1", .at = {720, 720}, .size = {4455, 1335},
     .captionText = "frmOliodoliva.Label1.caption", .backColour = OleColour{0x00FFC0C0},
     .font = DesignFont{"MS Sans Serif", 8.25, 400}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label2", .at = {1680, 360}, .size = {2775, 375},
     .caption = "Raccolta delle olive", .backColour = OleColour{0x0080FFFF},
     .font = DesignFont{"MS Sans Serif", 12, 700}, .alignment = Alignment::Centre},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmOliodoliva{
    .id = ScreenId::frmOliodoliva,
    .caption = "Dalla raccolta delle olive alla produzione",
    .backColour = {0x0000C0C0},
    .designClientSize = {9780, 5385},
    // The hand is stored as the screen's cursor picture, but the pointer mode
    // stays the default: the background shows the ordinary arrow.
    .hasMouseIcon = true,
    // Every control gives its own font; this one reaches none of them.
    .font = DesignFont{"Arial", 11.25, 700},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
