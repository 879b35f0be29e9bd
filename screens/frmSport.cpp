// frmSport: olive oil in an athlete's diet. One page of text under a heading
// label, with the swimming pool and the footballer down the left edge, partly
// outside the window. Reached only from the nutritional-properties screen.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmSport_cdmRitorna_Click(Screen& screen) { screen.goTo(ScreenId::frmProprietaAlimentari); }
void frmSport_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {6240, 7320}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmSport_Command2_Click},
    {.kind = ControlKind::Button, .name = "cdmRitorna", .at = {3000, 7320}, .size = {1215, 495},
     .caption = "Ritorna", .tabIndex = 0, .handler = frmSport_cdmRitorna_Click},
    {.kind = ControlKind::Image, .name = "Image3", .at = {-360, 3720}, .size = {2010, 2295}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {-600, 840}, .size = {2280, 2280}, .hasPicture = true},
    // A heading, not a link.
    {.kind = ControlKind::Label, .name = "Label1", .at = {4800, 120}, .size = {3255, 495},
     .caption = "Olio nell'alimentazione dello sportivo", .backColour = OleColour{0x00FF8080},
     .foreColour = OleColour{0x0000FFFF}, .font = DesignFont{"Arial", 9.75, 700, true},
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image1", .at = {1800, 840}, .size = {9645, 5985}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmSport{
    .id = ScreenId::frmSport,
    .caption = "Olio d'oliva nell'alimentazione dello sportivo",
    .backColour = {0x00FFC0FF},
    .designClientSize = {10350, 5670},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
