// frmUlivoSalute: "Ulivo e Salute - Scheda Tecnica " (the caption ends with
// a blank), the data sheet of an olive-leaf extract. Only the concept map
// opens it. Its buttons lie below the restored client area and show because
// the window opens maximised.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmUlivoSalute_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }
void frmUlivoSalute_Command2_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
// The two photographs lie over the right part of the page, where it has no
// text.
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {3960, 6960}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmUlivoSalute_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {1320, 6960}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmUlivoSalute_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image2", .at = {9120, 3360}, .size = {2415, 1980}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {7680, 1560}, .size = {3000, 1260}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {480, 120}, .size = {10680, 6225}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmUlivoSalute{
    .id = ScreenId::frmUlivoSalute,
    .caption = "Ulivo e Salute - Scheda Tecnica ",
    .backColour = {0x0080FFFF},
    .designClientSize = {9825, 5685},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
