// frmGruppoLavoro: the people who made the presentation. Each pupil's name
// opens a box that says the pupil is a student of class 3 A; the teacher's and
// the head's names show the hand but do nothing.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

const QString kStudente =
    QStringLiteral("Studente della classe 3 sez.A della Scuola Media dell'Istituto Comprensivo di Valdessa.");
const QString kStudentessa =
    QStringLiteral("Studentessa della classe 3 sez.A della Scuola Media dell'Istituto Comprensivo di Valdessa.");

// "Ritorna" hides this screen first, then shows the title screen.
void frmGruppoLavoro_Command2_Click(Screen& screen) { screen.hideThenShow(ScreenId::frmTitolo); }
void frmGruppoLavoro_Command1_Click(Screen& screen) { screen.quit(); }

// Each pupil's label is the only member of its control array; the index is
// handed over and not needed.
void frmGruppoLavoro_lblQuarella_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Quarella Marco", kStudente);
}
void frmGruppoLavoro_lblTurati_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Turati Paola", kStudentessa);
}
void frmGruppoLavoro_lblZanotti_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Zanotti Laura", kStudentessa);
}
void frmGruppoLavoro_lblVentrellaI_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Ventrella Ilaria", kStudentessa);
}
void frmGruppoLavoro_lblRenzetti_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Renzetti Marta", kStudentessa);
}
void frmGruppoLavoro_lblPavani_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Pavani Irene", kStudentessa);
}
void frmGruppoLavoro_lblOrsetti_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Orsetti Giulia", kStudentessa);
}
void frmGruppoLavoro_lblNoventa_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Noventa Sara", kStudentessa);
}
void frmGruppoLavoro_lblMarrese_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Marrese Elena", kStudentessa);
}
void frmGruppoLavoro_lblGiordi_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Giordi Chiara", kStudentessa);
}
void frmGruppoLavoro_lblFornari_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Fornari Enzo", kStudente);
}
void frmGruppoLavoro_lblDurelli_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Durelli Nadia", kStudentessa);
}
void frmGruppoLavoro_lblBertani_Click(Screen& screen, int /*index*/) {
  screen.showInformation("Bertani Marco", kStudente);
}

constexpr OleColour kPupilText{0x0080FFFF};
constexpr DesignFont kPupilFont{"Tw Cen MT Condensed Extra Bold", 14.25, 400};
constexpr OleColour kYellow{0x0000FFFF};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {8280, 4920}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 2, .handler = frmGruppoLavoro_Command2_Click},
    // A standard push button ignores its back colour (black here).
    {.kind = ControlKind::Button, .name = "Command1", .at = {9960, 4920}, .size = {1215, 495}, .caption = "&Esci",
     .tabIndex = 1, .handler = frmGruppoLavoro_Command1_Click},
    {.kind = ControlKind::PictureBox, .name = "Picture1", .at = {9000, 840}, .size = {2415, 2535}, .hasPicture = true,
     .tabIndex = 0},
    {.kind = ControlKind::Image, .name = "Image4", .at = {3120, 1080}, .size = {2550, 2280}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {6000, 4080}, .size = {2010, 1515}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "lblQuarella", .index = 2, .at = {2880, 5160}, .size = {2775, 375},
     .caption = "Quarella Marco", .backColour = OleColour{0x00FF0000}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblQuarella_Click},
    {.kind = ControlKind::Label, .name = "lblTurati", .index = 1, .at = {2880, 4080}, .size = {2775, 375},
     .caption = "Turati Paola", .backColour = OleColour{0x00004080}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblTurati_Click},
    {.kind = ControlKind::Label, .name = "lblZanotti", .index = 11, .at = {2880, 4800}, .size = {2775, 375},
     .caption = "Zanotti Laura", .backColour = OleColour{0x00004080}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblZanotti_Click},
    {.kind = ControlKind::Label, .name = "lblVentrellaI", .index = 9, .at = {2880, 4440}, .size = {2775, 375},
     .caption = "Ventrella Ilaria", .backColour = OleColour{0x00FF0000}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblVentrellaI_Click},
    {.kind = ControlKind::Label, .name = "lblRenzetti", .index = 8, .at = {2880, 3720}, .size = {2775, 375},
     .caption = "Renzetti Marta", .backColour = OleColour{0x00C00000}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblRenzetti_Click},
    {.kind = ControlKind::Label, .name = "lblPavani", .index = 7, .at = {2880, 3360}, .size = {2775, 375},
     .caption = "Pavani Irene", .backColour = OleColour{0x00004080}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblPavani_Click},
    {.kind = ControlKind::Label, .name = "lblOrsetti", .index = 6, .at = {1320, 5520}, .size = {2775, 375},
     .caption = "Orsetti Giulia", .backColour = OleColour{0x00C00000}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblOrsetti_Click},
    {.kind = ControlKind::Label, .name = "lblNoventa", .index = 5, .at = {240, 5160}, .size = {2655, 375},
     .caption = "Noventa Sara", .backColour = OleColour{0x00004080}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblNoventa_Click},
    {.kind = ControlKind::Label, .name = "lblMarrese", .index = 4, .at = {240, 4800}, .size = {2655, 375},
     .caption = "Marrese Elena", .backColour = OleColour{0x00C00000}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblMarrese_Click},
    {.kind = ControlKind::Label, .name = "lblGiordi", .index = 3, .at = {240, 4440}, .size = {2655, 375},
     .caption = "Giordi Chiara", .backColour = OleColour{0x00004080}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblGiordi_Click},
    {.kind = ControlKind::Label, .name = "lblFornari", .index = 2, .at = {240, 4080}, .size = {2655, 375},
     .caption = "Fornari Enzo", .backColour = OleColour{0x00C00000}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblFornari_Click},
    {.kind = ControlKind::Label, .name = "lblDurelli", .index = 1, .at = {240, 3720}, .size = {2655, 375},
     .caption = "Durelli Nadia", .backColour = OleColour{0x00004080}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblDurelli_Click},
    {.kind = ControlKind::Label, .name = "lblBertani", .index = 0, .at = {240, 3360}, .size = {2655, 375},
     .caption = "Bertani Marco", .backColour = OleColour{0x00C00000}, .foreColour = kPupilText, .font = kPupilFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmGruppoLavoro_lblBertani_Click},
    {.kind = ControlKind::Label, .name = "Label5", .at = {9000, 3360}, .size = {2415, 495},
     .caption = "Dr.sa Lombardini Teresa", .backColour = OleColour{0x00FF80FF}, .foreColour = kYellow,
     .font = DesignFont{"MS Sans Serif", 12, 700}, .alignment = Alignment::Centre, .customPointer = true,
     .hasMouseIcon = true},
    {.kind = ControlKind::Label, .name = "Label4", .at = {9000, 480}, .size = {2415, 375}, .caption = "Il Dirigente",
     .backColour = OleColour{0x00FFFF00}, .font = DesignFont{"MS Sans Serif", 12, 700}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label3", .at = {6000, 3240}, .size = {2895, 615},
     .caption = "Prof.re Noventa Marco", .backColour = OleColour{0x00FF0000}, .foreColour = kYellow,
     .font = DesignFont{"MS Sans Serif", 12, 700}, .alignment = Alignment::Centre, .customPointer = true,
     .hasMouseIcon = true},
    {.kind = ControlKind::Label, .name = "Label2", .at = {6000, 480}, .size = {2895, 375}, .caption = "Il Docente",
     .backColour = kYellow, .font = DesignFont{"MS Serif", 13.5, 400}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image3", .at = {6000, 840}, .size = {2895, 2430}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label1", .at = {240, 480}, .size = {5415, 615},
     .caption = "Gli Studenti del Gruppo di Lavoro", .backColour = kYellow,
     .font = DesignFont{"MS Sans Serif", 13.5, 700}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image2", .at = {240, 1080}, .size = {2895, 2295}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmGruppoLavoro{
    .id = ScreenId::frmGruppoLavoro,
    .caption = "Il gruppo di lavoro - Istituto Comprensivo di Valdessa",
    .backColour = {0x0080FF80},
    .designClientSize = {10320, 7140},
    // A custom pointer with no cursor picture: the ordinary arrow.
    .customPointer = true,
    .controls = kControls,
};

}  // namespace screens
// clang-format on
