// frmMetodiLavorazione: "Medoti di lavorazione dell'oliva". The harvest and
// mill page, starting above the client area, the four processing steps in
// the order of the process (each opens a box titled in capitals), the table
// of oil ages and the way on to the machines. "Ritorna" always leads to the
// harvest screen, whichever screen opened this one.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmMetodiLavorazione_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmOliodoliva); }
void frmMetodiLavorazione_Command2_Click(Screen& screen) { screen.quit(); }
void frmMetodiLavorazione_Label5_Click(Screen& screen) { screen.goTo(ScreenId::frmMacchinari); }

void frmMetodiLavorazione_Label10_Click(Screen& screen) {
  screen.showInformationText("FRANGITURA", "frmMetodiLavorazione.Label10.prompt");
}
void frmMetodiLavorazione_Label2_Click(Screen& screen) {
  screen.showInformationText("GRAMOLATURA", "frmMetodiLavorazione.Label2.prompt");
}
void frmMetodiLavorazione_Label1_Click(Screen& screen) {
  screen.showInformationText("ESTRAZIONE", "frmMetodiLavorazione.Label1.prompt");
}
void frmMetodiLavorazione_Label3_Click(Screen& screen) {
  screen.showInformationText("DECANTAZIONE", "frmMetodiLavorazione.Label3.prompt");
}

constexpr OleColour kBlue{0x00FF0000};
constexpr DesignFont kStepFont{"Arial", 11.25, 700};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {2520, 5400}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmMetodiLavorazione_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {960, 5400}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmMetodiLavorazione_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label5", .at = {9840, 120}, .size = {1575, 255}, .caption = "Macchinari",
     .backColour = OleColour{0x0000FFFF}, .foreColour = kBlue, .font = DesignFont{"Arial", 9.75, 700, true},
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmMetodiLavorazione_Label5_Click},
    {.kind = ControlKind::Image, .name = "Image2", .at = {600, 6000}, .size = {10545, 2265}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label4", .at = {4440, 240}, .size = {3135, 375},
     .caption = "METODI DI LAVORAZIONE", .backColour = OleColour{0x0080FFFF},
     .font = DesignFont{"Arial", 12, 700, true}, .alignment = Alignment::Centre},
    // The page starts 240 twips above the client area: the top of its
    // clip-art stays unseen.
    {.kind = ControlKind::Image, .name = "Image1", .at = {0, -240}, .size = {10770, 5520}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label3", .at = {9360, 5520}, .size = {1455, 375}, .caption = "Decantazione",
     .backColour = OleColour{0x00FFFF00}, .foreColour = kBlue, .font = kStepFont, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmMetodiLavorazione_Label3_Click},
    {.kind = ControlKind::Label, .name = "Label2", .at = {5760, 5520}, .size = {1455, 375}, .caption = "Gramolatura",
     .backColour = OleColour{0x0080FF80}, .foreColour = kBlue, .font = kStepFont, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmMetodiLavorazione_Label2_Click},
    {.kind = ControlKind::Label, .name = "Label1", .at = {7560, 5520}, .size = {1455, 375}, .caption = "Estrazione",
     .backColour = OleColour{0x0080FFFF}, .foreColour = kBlue, .font = kStepFont, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmMetodiLavorazione_Label1_Click},
    {.kind = ControlKind::Label, .name = "Label10", .at = {4080, 5520}, .size = {1455, 375}, .caption = "Frangitura",
     .backColour = OleColour{0x000080FF}, .foreColour = kBlue, .font = kStepFont, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmMetodiLavorazione_Label10_Click},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmMetodiLavorazione{
    .id = ScreenId::frmMetodiLavorazione,
    .caption = "Medoti di lavorazione dell'oliva",
    .backColour = {0x00C0E0FF},
    .designClientSize = {11205, 6930},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
