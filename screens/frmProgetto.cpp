// frmProgetto: the concept map, the hub of the presentation. Coloured boxes
// joined by lines; sixteen of the boxes are links to the chapters. A box's
// caption need not match its target's own caption: the targets are the design.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmProgetto_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmTitolo); }
void frmProgetto_Command2_Click(Screen& screen) { screen.quit(); }
void frmProgetto_Esci_Click(Screen& screen) { screen.quit(); }

void frmProgetto_Stampa_Click(Screen& screen) {
  screen.printPage(ScreenId::frmProgetto);
  screen.endPrintDocument();
}

void frmProgetto_Label18_Click(Screen& screen) { screen.goTo(ScreenId::frmCooperativaFiorente); }
void frmProgetto_Label17_Click(Screen& screen) { screen.goTo(ScreenId::frmOlioCorvaso); }
void frmProgetto_Label16_Click(Screen& screen) { screen.goTo(ScreenId::frmOlioValdessese); }
void frmProgetto_Label15_Click(Screen& screen) { screen.goTo(ScreenId::frmOlioSalute); }
void frmProgetto_Label14_Click(Screen& screen) { screen.goTo(ScreenId::frmUlivoSalute); }
void frmProgetto_Label13_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario); }
void frmProgetto_Label12_Click(Screen& screen) { screen.goTo(ScreenId::frmOlioinCucina); }
void frmProgetto_Label11_Click(Screen& screen) { screen.goTo(ScreenId::frmProduzione); }
void frmProgetto_Label10_Click(Screen& screen) { screen.goTo(ScreenId::frmOliodoliva); }
void frmProgetto_Label9_Click(Screen& screen) { screen.goTo(ScreenId::frmAlimentazione); }
void frmProgetto_Label8_Click(Screen& screen) { screen.goTo(ScreenId::frmValdessa); }
void frmProgetto_Label7_Click(Screen& screen) { screen.goTo(ScreenId::frmProprietaAlimentari); }
void frmProgetto_Label6_Click(Screen& screen) { screen.goTo(ScreenId::frmTecnicaCulturale); }
void frmProgetto_Label5_Click(Screen& screen) { screen.goTo(ScreenId::frmPropagazione); }
void frmProgetto_Label4_Click(Screen& screen) { screen.goTo(ScreenId::frmBotanica); }
void frmProgetto_Label3_Click(Screen& screen) { screen.goTo(ScreenId::frmMetodiLavorazione); }

constexpr OleColour kBlue{0x00FF0000};
constexpr DesignFont kFontA{"Arial", 9.75, 700, true};
constexpr DesignFont kFontB{"Pristina", 14.25, 700};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kFileMenuItems[] = {
    {.kind = ControlKind::MenuItem, .name = "sep1", .caption = "-"},
    {.kind = ControlKind::MenuItem, .name = "Stampa", .caption = "Stampa Mappa Concettuale",
     .handler = frmProgetto_Stampa_Click},
    {.kind = ControlKind::MenuItem, .name = "sep2", .caption = "-"},
    {.kind = ControlKind::MenuItem, .name = "Esci", .caption = "Esci", .handler = frmProgetto_Esci_Click},
};

constexpr ControlDef kMenu[] = {
    {.kind = ControlKind::MenuItem, .name = "File", .caption = "File", .children = kFileMenuItems},
};

constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {3600, 6240}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmProgetto_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1560, 6240}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmProgetto_Command1_Click},
    // The two boxes that are not links: the olive-tree group and the root.
    {.kind = ControlKind::Label, .name = "Label2", .at = {1560, 1320}, .size = {1695, 855},
     .caption = "La Pianta dell'ulivo", .backColour = OleColour{0x00FFFF80}, .font = kFontB,
     .alignment = Alignment::Centre, .border = true},
    {.kind = ControlKind::Label, .name = "Label1", .at = {2760, 0}, .size = {4935, 855},
     .caption = "OLIO D'OLIVA E SUA DERIVAZIONE", .backColour = OleColour{0x0000C000},
     .foreColour = OleColour{0x0000FFFF}, .font = DesignFont{"Lucida Bright", 18, 600},
     .alignment = Alignment::Centre, .border = true},
    {.kind = ControlKind::Label, .name = "Label18", .at = {10080, 5760}, .size = {1215, 975},
     .caption = "Cooperativa Valdessa Fiorente", .backColour = OleColour{0x00FFC0FF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label18_Click},
    {.kind = ControlKind::Label, .name = "Label17", .at = {8280, 5760}, .size = {1455, 495},
     .caption = "Olearia Corvaso", .backColour = OleColour{0x00FFFFC0}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label17_Click},
    {.kind = ControlKind::Label, .name = "Label16", .at = {9600, 4320}, .size = {1335, 735},
     .caption = "Olio nell'area Valdessese", .backColour = OleColour{0x0000FFFF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label16_Click},
    {.kind = ControlKind::Label, .name = "Label15", .at = {7560, 4080}, .size = {1695, 615},
     .caption = "Olio e Salute", .backColour = OleColour{0x00C0C000}, .foreColour = kBlue, .font = kFontB,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label15_Click},
    {.kind = ControlKind::Label, .name = "Label14", .at = {3960, 2520}, .size = {1455, 495},
     .caption = "Ulivo e salute", .backColour = OleColour{0x00C0FFFF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label14_Click},
    {.kind = ControlKind::Label, .name = "Label13", .at = {5280, 5880}, .size = {2175, 495},
     .caption = "Ricette all'olio d'oliva", .backColour = OleColour{0x00C0FFFF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label13_Click},
    {.kind = ControlKind::Label, .name = "Label12", .at = {5400, 4560}, .size = {1695, 615},
     .caption = "Olio d'oliva in Cucina", .backColour = OleColour{0x000000FF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label12_Click},
    {.kind = ControlKind::Label, .name = "Label11", .at = {240, 3480}, .size = {1215, 615},
     .caption = "Produzione dell'olivo", .backColour = OleColour{0x00FFC0FF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label11_Click},
    {.kind = ControlKind::Label, .name = "Label10", .at = {3720, 3480}, .size = {1335, 615},
     .caption = "Raccolta delle olive", .backColour = OleColour{0x0080C0FF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label10_Click},
    {.kind = ControlKind::Label, .name = "Label9", .at = {8760, 720}, .size = {1815, 975},
     .caption = "Composizione dell'olio d'oliva", .backColour = OleColour{0x0000C0C0}, .foreColour = kBlue, .font = kFontB,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label9_Click},
    {.kind = ControlKind::Label, .name = "Label8", .at = {9840, 3120}, .size = {1695, 975},
     .caption = "Qualità dell'olio d'oliva", .backColour = OleColour{0x00C0FFFF}, .foreColour = kBlue, .font = kFontB,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label8_Click},
    {.kind = ControlKind::Label, .name = "Label7", .at = {5520, 3240}, .size = {1695, 855},
     .caption = "Olio d'oliva e Alimentazione", .backColour = OleColour{0x00FFC0C0}, .foreColour = kBlue, .font = kFontB,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label7_Click},
    {.kind = ControlKind::Label, .name = "Label6", .at = {3120, 4560}, .size = {1215, 615},
     .caption = "Tecnica Culturale", .backColour = OleColour{0x0000FFFF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label6_Click},
    {.kind = ControlKind::Label, .name = "Label5", .at = {1080, 4320}, .size = {1575, 975},
     .caption = "Propagazione e ambiente adatto alla cultura", .backColour = OleColour{0x00C0C0FF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label5_Click},
    {.kind = ControlKind::Label, .name = "Label4", .at = {120, 2520}, .size = {1515, 600},
     .caption = "Cenni Botanici e varietà", .backColour = OleColour{0x000080FF}, .foreColour = kBlue, .font = kFontA,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label4_Click},
    {.kind = ControlKind::Label, .name = "Label3", .at = {9120, 1800}, .size = {1695, 1095},
     .caption = "La produzione dell'olio", .backColour = OleColour{0x0080C0FF}, .foreColour = kBlue, .font = kFontB,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true, .handler = frmProgetto_Label3_Click},
    {.kind = ControlKind::Line, .name = "Line17", .at = {10200, 5040}, .lineEnd = {10920, 5760}},
    {.kind = ControlKind::Line, .name = "Line16", .at = {10200, 5040}, .lineEnd = {9000, 5760}},
    {.kind = ControlKind::Line, .name = "Line14", .at = {5400, 840}, .lineEnd = {9960, 4320}},
    {.kind = ControlKind::Line, .name = "Line10", .at = {5280, 840}, .lineEnd = {8400, 4080}},
    {.kind = ControlKind::Line, .name = "Line9", .at = {2400, 2160}, .lineEnd = {3600, 4560}},
    {.kind = ControlKind::Line, .name = "Line15", .at = {6360, 5160}, .lineEnd = {6360, 5880}},
    {.kind = ControlKind::Line, .name = "Line13", .at = {6360, 4080}, .lineEnd = {6360, 4560}},
    {.kind = ControlKind::Line, .name = "Line12", .at = {2400, 2160}, .lineEnd = {1440, 3480}},
    {.kind = ControlKind::Line, .name = "Line11", .at = {2400, 2160}, .lineEnd = {4200, 3480}},
    {.kind = ControlKind::Line, .name = "Line8", .at = {5400, 840}, .lineEnd = {8640, 1200}},
    {.kind = ControlKind::Line, .name = "Line7", .at = {5280, 840}, .lineEnd = {9840, 3480}},
    {.kind = ControlKind::Line, .name = "Line6", .at = {5280, 840}, .lineEnd = {6360, 3240}},
    {.kind = ControlKind::Line, .name = "Line5", .at = {2400, 2160}, .lineEnd = {3960, 2640}},
    {.kind = ControlKind::Line, .name = "Line4", .at = {720, 2520}, .lineEnd = {2400, 2160}},
    {.kind = ControlKind::Line, .name = "Line3", .at = {2400, 2160}, .lineEnd = {1920, 4320}},
    {.kind = ControlKind::Line, .name = "Line2", .at = {5280, 840}, .lineEnd = {9120, 2160}},
    {.kind = ControlKind::Line, .name = "Line1", .at = {3240, 1680}, .lineEnd = {5280, 840}},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmProgetto{
    .id = ScreenId::frmProgetto,
    .caption = "Mappa Concettuale",
    .backColour = {0x0080FF80},
    .designClientSize = {8595, 6825},
    .hasMouseIcon = true,
    .controls = kControls,
    .menu = kMenu,
};

}  // namespace screens
// clang-format on
