// frmOlioinCucina: olive oil in the kitchen. One word-processor page on how oil
// behaves when heated and eaten raw, beside a plate of spaghetti and a shelf of
// preserves; a link label opens the recipe book at its first page.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmOlioinCucina_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmOlioinCucina_cdmEsci_Click(Screen& screen) { screen.quit(); }
void frmOlioinCucina_Label1_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "cdmEsci", .at = {5760, 5760}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmOlioinCucina_cdmEsci_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {4080, 5760}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmOlioinCucina_Command1_Click},
    {.kind = ControlKind::Label, .name = "Label1", .at = {8160, 5640}, .size = {2295, 495},
     .caption = "Ricettario all'olio d'oliva ed olive", .backColour = OleColour{0x00C0FFFF},
     .foreColour = OleColour{0x00FF0000}, .font = DesignFont{"Arial", 9.75, 700, true}, .alignment = Alignment::Centre,
     .customPointer = true, .hasMouseIcon = true, .handler = frmOlioinCucina_Label1_Click},
    {.kind = ControlKind::Image, .name = "Image3", .at = {480, 3360}, .size = {2955, 2940}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {240, 360}, .size = {3525, 2640}, .hasPicture = true},
    // The page's text starts far enough in to clear the spaghetti.
    {.kind = ControlKind::Image, .name = "Image1", .at = {3000, 240}, .size = {9900, 5280}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmOlioinCucina{
    .id = ScreenId::frmOlioinCucina,
    .caption = "Olio d'oliva in Cucina",
    .backColour = {0x00000080},
    .designClientSize = {8145, 5715},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
