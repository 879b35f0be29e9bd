// frmRicettario3: page 4 of the recipe book, the grand'Italia salad, beside a
// bottle and a cruet of oil. The window caption reads "d'olive" on this page
// only; "Ritorna" sits above the other two buttons.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmRicettario3_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario2); }
void frmRicettario3_cdmContinua_Click(Screen& screen) { screen.goTo(ScreenId::frmRicettario4); }
void frmRicettario3_Command3_Click(Screen& screen) { screen.quit(); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command1", .at = {1200, 4200}, .size = {1215, 495}, .caption = "Ritorna",
     .tabIndex = 0, .handler = frmRicettario3_Command1_Click},
    {.kind = ControlKind::Button, .name = "cdmContinua", .at = {360, 4920}, .size = {1215, 495},
     .caption = "Continua", .tabIndex = 1, .handler = frmRicettario3_cdmContinua_Click},
    {.kind = ControlKind::Button, .name = "Command3", .at = {1920, 4920}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 2, .handler = frmRicettario3_Command3_Click},
    {.kind = ControlKind::Image, .name = "Image4", .at = {3360, 3240}, .size = {9780, 3255}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {3360, 480}, .size = {9780, 3720}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {3480, 120}, .size = {9645, 960}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {480, 600}, .size = {1635, 2505}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmRicettario3{
    .id = ScreenId::frmRicettario3,
    .caption = "Ricettario all'olio d'olive e di olive",
    .backColour = {0x00C0E0FF},
    .designClientSize = {10620, 6720},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
