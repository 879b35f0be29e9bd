// frmProduzione: "La Produzione d'olivo". How much oil a tree yields, and the
// anatomy of the fruit: a section drawing with six numbered parts and one
// label for each part, which opens a box explaining it.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmProduzione_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmProduzione_Command2_Click(Screen& screen) { screen.quit(); }
void frmProduzione_Command3_Click(Screen& screen) { screen.goTo(ScreenId::frmComposizioneOlive); }
void frmProduzione_Label12_Click(Screen& screen) { screen.goTo(ScreenId::frmComposizioneOlive); }
void frmProduzione_Label13_Click(Screen& screen) { screen.goTo(ScreenId::frmGrafici); }

// The parts of the fruit. A box's title is the part's own name, not the
// label's caption; two titles begin with a blank.
void frmProduzione_Label4_Click(Screen& screen) {
  screen.showInformationText("Epicarpo", "frmProduzione.Label4.prompt");
}
void frmProduzione_Label7_Click(Screen& screen) {
  screen.showInformationText(" Mesocarpo", "frmProduzione.Label7.prompt");
}
void frmProduzione_Label8_Click(Screen& screen) {
  screen.showInformationText(" Endocarpo", "frmProduzione.Label8.prompt");
}
void frmProduzione_Label9_Click(Screen& screen) {
  screen.showInformationText("Episperma", "frmProduzione.Label9.prompt");
}
void frmProduzione_Label10_Click(Screen& screen) {
  screen.showInformationText("Embrione", "frmProduzione.Label10.prompt");
}
void frmProduzione_Label11_Click(Screen& screen) {
  screen.showInformationText("Albume o Endosperma", "frmProduzione.Label11.prompt");
}

constexpr OleColour kBlue{0x00FF0000};
constexpr OleColour kPaleCyan{0x00FFFFC0};
constexpr OleColour kLightPeach{0x00C0E0FF};
constexpr OleColour kPaleGreen{0x00C0FFC0};
constexpr OleColour kLightBlue{0x00FFC0C0};
constexpr DesignFont kArial{"Arial", 9.75, 400};
constexpr DesignFont kLinkFont{"Arial", 9.75, 700, true};

// The tables keep several fields of a control to a line.
// clang-format off
// Each part label carries the callout number of the drawing and ends with a
// blank; all six show the pointing-hand icon.
constexpr ControlDef partLabel(std::string_view name, TwipsPoint at, std::string_view caption, OleColour back,
                               EventHandler handler) {
  return {.kind = ControlKind::Label, .name = name, .at = at, .size = {1215, 255}, .caption = caption,
          .backColour = back, .foreColour = kBlue, .alignment = Alignment::Centre, .customPointer = true,
          .hasMouseIcon = true, .handler = handler};
}

constexpr ControlDef kControls[] = {
    // Draws the section at its natural size from the corner, clipped by its
    // border; clicking it does nothing.
    {.kind = ControlKind::PictureBox, .name = "Picture1", .at = {7680, 240}, .size = {3615, 3135},
     .hasPicture = true, .tabIndex = 3},
    {.kind = ControlKind::Button, .name = "Command3", .at = {2880, 4560}, .size = {1215, 495}, .caption = "AVANTI",
     .tabIndex = 2, .handler = frmProduzione_Command3_Click},
    {.kind = ControlKind::Button, .name = "Command2", .at = {5040, 4560}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmProduzione_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {720, 4560}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmProduzione_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label13", .at = {8880, 5280}, .size = {1215, 375}, .caption = "Grafici",
     .backColour = kPaleCyan, .foreColour = kBlue, .font = kLinkFont, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmProduzione_Label13_Click},
    {.kind = ControlKind::Label, .name = "Label12", .at = {7680, 4440}, .size = {3495, 615},
     .caption = "Comosizione chimica dell'oliva e dell'olio", .backColour = OleColour{0x0000C000},
     .foreColour = kBlue, .font = DesignFont{"Arial", 11.25, 700, true}, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmProduzione_Label12_Click},
    partLabel("Label11", {10080, 3840}, "(6) endosperma ", kLightBlue, frmProduzione_Label11_Click),
    partLabel("Label10", {8880, 3840}, "(5) embrione ", kLightPeach, frmProduzione_Label10_Click),
    partLabel("Label9", {7680, 3840}, "(4) episperma ", OleColour{0x0080FFFF}, frmProduzione_Label9_Click),
    partLabel("Label8", {10080, 3600}, "(3) endocarpo ", kPaleCyan, frmProduzione_Label8_Click),
    partLabel("Label7", {8880, 3600}, "(2) mesocarpo ", kPaleGreen, frmProduzione_Label7_Click),
    {.kind = ControlKind::Label, .name = "Label6", .at = {480, 2760}, .size = {6255, 1095},
     .captionText = "frmProduzione.Label6.caption", .backColour = OleColour{0x00FFC0FF}, .font = kArial,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label5", .at = {1080, 2400}, .size = {5055, 375},
     .caption = "Costituzione morfo-anatomica dell'oliva", .backColour = kLightBlue,
     .font = DesignFont{"Arial", 12, 400}, .alignment = Alignment::Centre},
    partLabel("Label4", {7680, 3600}, "(1) epicarpo ", kLightPeach, frmProduzione_Label4_Click),
    {.kind = ControlKind::Label, .name = "Label3", .at = {7680, 3360}, .size = {3615, 255},
     .caption = "Sez. verticale di una grossa oliva", .backColour = OleColour{0x0080FF80}, .font = kArial,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label2", .at = {480, 720}, .size = {6255, 1575},
     .captionText = "frmProduzione.Label2.caption", .backColour = kPaleGreen,
     .font = DesignFont{"MS Sans Serif", 9.75, 400}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label1", .at = {480, 240}, .size = {6255, 375},
     .caption = "Produzione dell'olivo", .backColour = OleColour{0x0000FFFF},
     .font = DesignFont{"ProverDisplayCapsSSK", 14.25, 400}, .alignment = Alignment::Centre},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmProduzione{
    .id = ScreenId::frmProduzione,
    .caption = "La Produzione d'olivo",
    .backColour = {0x0080C0FF},
    .designClientSize = {11610, 6105},
    // The pointing-hand icon is stored, but with the default pointer the
    // background shows the ordinary arrow.
    .hasMouseIcon = true,
    .controls = kControls,
};

}  // namespace screens
// clang-format on
