// frmPropagazione: "Propagazione e ambiente adatto alla Cultura dell'ulivo".
// Three stacked texts (area, climate, propagation) beside two photographs;
// its "AVANTI" leads on to the fruit chapter.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmPropagazione_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmPropagazione_Command2_Click(Screen& screen) { screen.quit(); }
void frmPropagazione_Command3_Click(Screen& screen) { screen.goTo(ScreenId::frmProduzione); }

constexpr DesignFont kTextFont{"Arial", 9, 400};

// The tables keep several fields of a control to a line.
// clang-format off
// The three labels touch: each overlaps the next by 15 twips, and each lower
// label, listed first, covers the bottom pixel row of the one above.
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command3", .at = {3600, 6120}, .size = {1215, 495}, .caption = "AVANTI",
     .tabIndex = 2, .handler = frmPropagazione_Command3_Click},
    {.kind = ControlKind::Button, .name = "Command2", .at = {5520, 6120}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmPropagazione_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1560, 6120}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmPropagazione_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image1", .at = {8520, 240}, .size = {3135, 3090}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {8760, 3600}, .size = {2625, 3030}, .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label3", .at = {360, 4440}, .size = {7815, 975},
     .captionText = "frmPropagazione.Label3.caption", .backColour = OleColour{0x00FFC0C0}, .font = kTextFont,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label2", .at = {360, 2400}, .size = {7815, 2055},
     .captionText = "frmPropagazione.Label2.caption", .backColour = OleColour{0x00C0FFC0}, .font = kTextFont,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label1", .at = {360, 240}, .size = {7815, 2175},
     .captionText = "frmPropagazione.Label1.caption", .backColour = OleColour{0x00C0E0FF}, .font = kTextFont,
     .alignment = Alignment::Centre},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmPropagazione{
    .id = ScreenId::frmPropagazione,
    .caption = "Propagazione e ambiente adatto alla Cultura dell'ulivo",
    .backColour = {0x00C0C0FF},
    .designClientSize = {8730, 6495},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
