// frmAlimentazione: "Olio d'oliva e alimentazione". How oil forms in the olive,
// with a small scheme of boxes joined by lines, and what oil is made of and how
// it is graded. Only the concept map opens it.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

constexpr LabelControl kCompositionLabel{"Label13"};  // checked against the table below

// The composition text is not stored with Label13: it arrives here, once,
// before the screen is first shown.
void frmAlimentazione_Form_Load(Screen& screen) {
  screen.setLabelCaptionText(kCompositionLabel, "frmAlimentazione.Label13.caption");
}

void frmAlimentazione_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmAlimentazione_Command2_Click(Screen& screen) { screen.quit(); }
void frmAlimentazione_Command3_Click(Screen& screen) { screen.goTo(ScreenId::frmProprietaAlimentari); }
void frmAlimentazione_Label14_Click(Screen& screen) { screen.goTo(ScreenId::frmProprietaAlimentari); }

constexpr OleColour kLightOrange{0x0080C0FF};
constexpr OleColour kGreen{0x0000C000};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef schemeBox(std::string_view name, TwipsPoint at, std::string_view caption, OleColour back) {
  return {.kind = ControlKind::Label, .name = name, .at = at, .size = {1215, 255}, .caption = caption,
          .backColour = back, .alignment = Alignment::Centre};
}

constexpr ControlDef line(std::string_view name, TwipsPoint from, TwipsPoint to) {
  return {.kind = ControlKind::Line, .name = name, .at = from, .lineEnd = to};
}

constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command3", .at = {3960, 6720}, .size = {1215, 495}, .caption = "AVANTI",
     .tabIndex = 2, .handler = frmAlimentazione_Command3_Click},
    {.kind = ControlKind::Button, .name = "Command2", .at = {5400, 6720}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmAlimentazione_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {2520, 6720}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmAlimentazione_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label14", .at = {1680, 5520}, .size = {2295, 375},
     .caption = "Proprietà alimentari", .backColour = OleColour{0x00FFFFC0}, .foreColour = OleColour{0x00FF0000},
     .font = DesignFont{"Arial", 9.75, 700, true}, .alignment = Alignment::Centre, .customPointer = true,
     .hasMouseIcon = true, .handler = frmAlimentazione_Label14_Click},
    line("Line13", {4320, 3360}, {4440, 3360}),
    line("Line9", {4320, 4200}, {4440, 4200}),
    {.kind = ControlKind::Label, .name = "Label13", .at = {7440, 1440}, .size = {3975, 4455},
     .backColour = OleColour{0x00C0FFC0}, .font = DesignFont{"Arial", 9.75, 400}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label12", .at = {360, 720}, .size = {1215, 255}, .caption = "Genesi",
     .backColour = OleColour{0x00008080}, .foreColour = OleColour{0x0000FFFF}, .alignment = Alignment::Centre},
    // The scheme reads from left to right: tannin and oleuropein meet and feed
    // a bracket to the three products of the first step; glucose feeds a
    // second bracket to glycerol and fatty acids, which make the fat.
    line("Line12", {2280, 3000}, {2520, 3000}),
    line("Line11", {2280, 4440}, {2520, 4440}),
    line("Line10", {2280, 3840}, {2520, 3840}),
    line("Line8", {4320, 3240}, {4335, 3255}),  // a stub that shows as a dot
    line("Line7", {5640, 4200}, {6000, 3960}),
    line("Line6", {5640, 3360}, {6000, 3720}),
    line("Line5", {3720, 3840}, {4320, 3840}),
    line("Line4", {1560, 4440}, {2280, 3840}),
    line("Line3", {1560, 3240}, {2280, 3840}),
    line("Line2", {4320, 3360}, {4320, 4200}),
    line("Line1", {2280, 3000}, {2280, 4440}),
    schemeBox("Label11", {6000, 3720}, "Materia Grassa", OleColour{0x00FF80FF}),
    schemeBox("Label10", {4440, 4080}, "Acidi Grassi", kGreen),
    schemeBox("Label9", {4440, 3240}, "Glicerolo", OleColour{0x0000C0C0}),
    schemeBox("Label8", {2520, 4320}, "Altri composti", kLightOrange),
    schemeBox("Label7", {2520, 3720}, "Glucosio", OleColour{0x00FFFF80}),
    schemeBox("Label6", {2520, 3000}, "Altri composti", kLightOrange),
    schemeBox("Label5", {360, 4320}, "Oleuropeina", OleColour{0x0080FFFF}),
    // A custom pointer without a cursor picture: the ordinary arrow.
    {.kind = ControlKind::Label, .name = "Label4", .at = {360, 3120}, .size = {1215, 255}, .caption = "Tannino",
     .backColour = OleColour{0x0080FF80}, .alignment = Alignment::Centre, .customPointer = true},
    {.kind = ControlKind::Label, .name = "Label3", .at = {7440, 1080}, .size = {3975, 375},
     .caption = "Composizione dell'olio di oliva", .backColour = kGreen,
     .font = DesignFont{"MS Sans Serif", 13.5, 400, true}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label2", .at = {360, 1080}, .size = {6735, 1335},
     .captionText = "frmAlimentazione.Label2.caption", .backColour = OleColour{0x00C0FFFF},
     .font = DesignFont{"Times New Roman", 9.75, 400}},
    {.kind = ControlKind::Label, .name = "Label1", .at = {3240, 120}, .size = {4815, 615},
     .caption = "L'OLIO D'OLIVA", .backColour = OleColour{0x0000FF00},
     .font = DesignFont{"Tempus Sans ITC", 24, 700, true}, .alignment = Alignment::Centre},
};

static_assert(declares(kControls, kCompositionLabel));

}  // namespace

namespace screens {

constexpr ScreenDefinition frmAlimentazione{
    .id = ScreenId::frmAlimentazione,
    .caption = "Olio d'oliva e alimentazione",
    .backColour = {0x00FF8080},
    .designClientSize = {9390, 6315},
    .controls = kControls,
    .loadStep = frmAlimentazione_Form_Load,
};

}  // namespace screens
// clang-format on
