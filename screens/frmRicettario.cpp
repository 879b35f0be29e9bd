// frmRicettario: page 1 of the recipe book, the olive antipasto. The book is a
// fixed chain: "Continua" and "Ritorna" name their neighbours, and page 1's
// "Ritorna" leads to the kitchen screen however the book was opened.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmRicettario_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmOlioinCucina); }
void frmRicettario_cdmContinua_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario1); }
void frmRicettario_Command3_Click(Screen& screen) { screen.quit(); }

constexpr DesignFont kHeadingFont{"Arial", 9.75, 700, true};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command1", .at = {3600, 6720}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmRicettario_Command1_Click},
    {.kind = ControlKind::Button, .name = "cdmContinua", .at = {5520, 6720}, .size = {1215, 495},
     .caption = "Continua", .tabIndex = 1, .handler = frmRicettario_cdmContinua_Click},
    {.kind = ControlKind::Button, .name = "Command3", .at = {7440, 6720}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 2, .handler = frmRicettario_Command3_Click},
    {.kind = ControlKind::Image, .name = "Image5", .at = {3480, 4320}, .size = {9780, 2055}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image4", .at = {3600, 1560}, .size = {9645, 330}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {3480, 2040}, .size = {9780, 3150}, .hasPicture = true},
    // Section and book headings, not links.
    {.kind = ControlKind::Label, .name = "Label2", .at = {3480, 1080}, .size = {1095, 255}, .caption = "Antipasti",
     .backColour = OleColour{0x0080C0FF}, .font = kHeadingFont, .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label1", .at = {3720, 120}, .size = {3135, 615},
     .caption = "Ricette Tipiche con l'uso di olio di oliva extravergine e di olive",
     .backColour = OleColour{0x0000FFFF}, .foreColour = OleColour{0x000000FF}, .font = kHeadingFont,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image2", .at = {120, 1080}, .size = {3165, 2685}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmRicettario{
    .id = ScreenId::frmRicettario,
    .caption = "Ricettario all'olio d'oliva e di olive",
    .backColour = {0x00C0E0FF},
    .designClientSize = {9735, 5520},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
