// frmMacchinari: "Macchinari per la lavorazione delle olive". Four photographs
// of the mill's machines and rooms around one long text on the mill; the
// captions of two photographs lie over their tops. Reached only from the
// processing methods, and "Ritorna" leads back there.

#include "app/Screen.h"
#include "screens/Screens.h"

namespace {

void frmMacchinari_cdmRitorna_Click(Screen& screen) { screen.goTo(ScreenId::frmMetodiLavorazione); }
void frmMacchinari_Command2_Click(Screen& screen) { screen.quit(); }

constexpr DesignFont kCaptionFont{"Arial", 9.75, 700, true};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::Button, .name = "Command2", .at = {3720, 7440}, .size = {1215, 495}, .caption = "Esci",
     .tabIndex = 1, .handler = frmMacchinari_Command2_Click},
    {.kind = ControlKind::Button, .name = "cdmRitorna", .at = {3720, 6480}, .size = {1215, 495},
     .caption = "Ritorna", .tabIndex = 0, .handler = frmMacchinari_cdmRitorna_Click},
    {.kind = ControlKind::Label, .name = "Label4", .at = {3480, 600}, .size = {4695, 3735},
     .captionText = "frmMacchinari.Label4.caption", .backColour = OleColour{0x0080C0FF},
     .font = DesignFont{"Arial", 9, 400}},
    {.kind = ControlKind::Label, .name = "Label3", .at = {4320, 120}, .size = {3135, 375},
     .caption = "Meccanica Olearia", .backColour = OleColour{0x0000FF00}, .font = kCaptionFont,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label2", .at = {8640, 720}, .size = {1695, 255},
     .caption = "Strettoio idraulico", .backColour = OleColour{0x0080FF80}, .font = kCaptionFont,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Label, .name = "Label1", .at = {5760, 4680}, .size = {2535, 375},
     .caption = "Immagazzinamento", .backColour = OleColour{0x00C0FFC0}, .font = kCaptionFont,
     .alignment = Alignment::Centre},
    {.kind = ControlKind::Image, .name = "Image4", .at = {5640, 4440}, .size = {6000, 4170}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {8520, 600}, .size = {3000, 3750}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {240, 4680}, .size = {3000, 3750}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {240, 600}, .size = {3000, 3750}, .hasPicture = true},
};

}  // namespace

namespace screens {

constexpr ScreenDefinition frmMacchinari{
    .id = ScreenId::frmMacchinari,
    .caption = "Macchinari per la lavorazione delle olive",
    .backColour = {0x0080FFFF},
    .designClientSize = {8370, 5550},
    .controls = kControls,
};

}  // namespace screens
// clang-format on
