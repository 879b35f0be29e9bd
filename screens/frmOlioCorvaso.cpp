// frmOlioCorvaso: the Corvaso family's oil mill: its logo, a banner, an olive
// twig and a photograph of its bottles above the page that tells its story.
// Reached from the concept map, and "Ritorna" leads back there.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmOlioCorvaso_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmOlioCorvaso_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {10080, 7200}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmOlioCorvaso_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {10080, 6240}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmOlioCorvaso_Command1_Click},
    // A heading, not a link.
    {.kind = ControlKind::Label, .name = "Label1", .at = {2400, 2040}, .size = {3735, 495},
     .caption = "L'INDUSTRIA CORVASO", .backColour = OleColour{0x00004000}, .foreColour = OleColour{0x0000FFFF},
     .font = DesignFont{"Arial", 14.25, 700, true}, .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image5", .at = {240, 2880}, .size = {9645, 5475}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image4", .at = {7800, 120}, .size = {3405, 2730}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {6840, 360}, .size = {615, 1155}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {1680, 120}, .size = {5160, 1545}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {120, 120}, .size = {1500, 1680}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmOlioCorvaso{
    .id = ScreenId::frmOlioCorvaso,
    .caption = "Oleificio Corvaso",
    .backColour = {0x0000C0C0},
    .designClientSize = {9675, 4950},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
