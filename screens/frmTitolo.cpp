// frmTitolo: the start-up screen. Two title bands, three photographs, the
// flag in the top-left corner, and the ways into the presentation.

#include "app/Screen.h"
#include "media/MediaPlayer.h"
#include "screens/Screens.h"
#include "ui/ScreenWindow.h"

namespace {

// The controls the handlers work on; each is checked against the table below.
constexpr MediaPlayerControl kAnthemPlayer{"Multimedia"};
// Load, click and loop handlers each read this box before touching the player, so its value alone
// decides whether the anthem may sound.
constexpr CheckBoxControl kAnthemBox{"chk1"};
// Has no picture of its own in the table. The timer fills it on its first tick with one of the
// three pictures held by the image controls below.
constexpr ImageControl kCornerImage{"imgCorrente"};
constexpr ImageControl kMapImage{"imgCartina"};
constexpr ImageControl kFlagImage1{"imgBandiera01"};
constexpr ImageControl kFlagImage2{"imgBandiera02"};

// The anthem: the media player Multimedia plays ITALIA.MID from the program's
// folder, looping while "Inno Nazionale" is ticked.

void frmTitolo_Form_Load(Screen& screen) {
  // The device type and the file name are set before Open, and Play comes after Open. Keep that
  // order: the player has to know what to open before it can play it.
  MediaPlayer& anthem = screen.mediaPlayer(kAnthemPlayer);
  anthem.setDeviceType("Sequencer");
  QString path = screen.programFolder();
  if (!path.endsWith(u'/')) path += u'/';  // a folder at the root already ends in one
  anthem.setFileName(path + "ITALIA.MID");
  anthem.command(MediaCommand::Open);
  // The table gives the box the value 1, so the anthem starts with the screen unless that initial
  // value is changed. The file is opened either way, so a later tick only has to play.
  if (screen.checkBoxValue(kAnthemBox) == 1) {
    // The same start position is set before each of the three Play commands: here, on a tick and
    // in the loop. Change all three together, or the repeats begin elsewhere than the first play.
    anthem.setFrom(3);
    anthem.command(MediaCommand::Play);
  }
}

// Unticking stops the music and ticking plays it from position 3 again, not from where it stopped.
// A value other than 0 or 1 would leave the player as it is.
void frmTitolo_chk1_Click(Screen& screen) {
  MediaPlayer& anthem = screen.mediaPlayer(kAnthemPlayer);
  if (screen.checkBoxValue(kAnthemBox) == 0) anthem.command(MediaCommand::Stop);
  if (screen.checkBoxValue(kAnthemBox) == 1) {
    anthem.setFrom(3);
    anthem.command(MediaCommand::Play);
  }
}

// The loop: a play that reached the end while the box is ticked starts again.
void frmTitolo_Multimedia_Done(Screen& screen, int /*notifyCode*/) {
  // Unticking also sends Stop, and a completion reported after that must not start the music
  // again. The box is therefore read before the player.
  if (screen.checkBoxValue(kAnthemBox) != 1) return;
  MediaPlayer& anthem = screen.mediaPlayer(kAnthemPlayer);
  // Equal position and length mean that the tune ran out. A play that ended anywhere short of the
  // end is not repeated.
  if (anthem.position() == anthem.length()) {
    anthem.command(MediaCommand::Prev);
    anthem.setFrom(3);
    anthem.command(MediaCommand::Play);
  }
}

// The flag: two frames alternate while the anthem plays; the map of Italy
// stands in the corner while it is stopped. Only hands over pictures already
// decoded.
void frmTitolo_Timer1_Timer(Screen& screen) {
  ScreenWindow& window = screen.window();
  // Returning here leaves the toggle untouched, so when the anthem resumes the flag goes on with
  // the frame that was due next. The map's own control is hidden in the table and serves only as
  // the store of its picture.
  if (screen.mediaPlayer(kAnthemPlayer).mode() == MediaPlayer::kModeStopped) {
    window.setImagePicture(kCornerImage, window.imagePicture(kMapImage));
    return;
  }
  // A reference into the screen's kept values, so the assignments below last until the next tick.
  // From 0 the first frame is shown and 1 is stored; from 1 the second is shown and 0 is stored.
  // At 300 ms a tick, the full wave takes 600 ms.
  int& toggle = screen.keptValue("flag");
  if (toggle == 0) {
    window.setImagePicture(kCornerImage, window.imagePicture(kFlagImage1));
    toggle = 1;
  } else {
    window.setImagePicture(kCornerImage, window.imagePicture(kFlagImage2));
    toggle = 0;
  }
}

// "AVANTI" opens the botany chapter directly; the concept map is reached through the "Il Progetto"
// label instead.
void frmTitolo_Command1_Click(Screen& screen) { screen.goTo(ScreenId::frmBotanica); }
void frmTitolo_Command2_Click(Screen& screen) { screen.quit(); }
// The menu item "Esci" and the "ESCI" button have separate handlers with the same effect, so a
// change to how the program is left has to be made in both.
void frmTitolo_Esci_Click(Screen& screen) { screen.quit(); }
void frmTitolo_Image1_Click(Screen& screen) { screen.goTo(ScreenId::frmEuropa); }
void frmTitolo_Image5_Click(Screen& screen) { screen.goTo(ScreenId::frmItalia); }
void frmTitolo_imgBandiera01_Click(Screen& screen) { screen.goTo(ScreenId::frmItalia); }
void frmTitolo_Label4_Click(Screen& screen) { screen.goTo(ScreenId::frmGruppoLavoro); }
void frmTitolo_Label5_Click(Screen& screen) { screen.goTo(ScreenId::frmProgetto); }

// The first argument is the title of the box, the second a key naming the text to show. The screen
// stays open behind the box, and the accessibility test expects exactly this title.
void frmTitolo_Label3_Click(Screen& screen) {
  screen.showInformationText("INFORMAZIONE PRELIMINARI", "frmTitolo.Label3.prompt");
}

void frmTitolo_Label6_Click(Screen& screen) {
  screen.showInformationText("LA SCUOLA E TERRITORIO", "frmTitolo.Label6.prompt");
}

// Printing: this screen alone, or the fixed list of 25 screens.

// clang-format off
constexpr ScreenId kPrintAllList[] = {
    ScreenId::frmTitolo,
    ScreenId::frmProgetto,
    ScreenId::frmGruppoLavoro,
    ScreenId::frmStoria,
    ScreenId::frmRacconto,
    ScreenId::frmBotanica,
    ScreenId::frmPropagazione,
    ScreenId::frmTecnicaCulturale,
    ScreenId::frmProduzione,
    ScreenId::frmComposizioneOlive,
    ScreenId::frmGrafici,
    ScreenId::frmSchedatecnica,
    ScreenId::frmMetodiLavorazione,
    ScreenId::frmMacchinari,
    ScreenId::frmOliodoliva,
    ScreenId::frmOlioinCucina,
    ScreenId::frmProprietaAlimentari,
    ScreenId::frmValdessa,
    ScreenId::frmSport,
    ScreenId::frmRicettario,
    ScreenId::frmRicettario1,
    ScreenId::frmRicettario2,
    ScreenId::frmRicettario3,
    ScreenId::frmRicettario4,
    ScreenId::frmRicettario5,
};
// clang-format on

void frmTitolo_Stampa_Click(Screen& screen) {
  // Prints one page and then ends the document, the same two steps that the whole-book command
  // takes with more pages.
  screen.printPage(ScreenId::frmTitolo);
  screen.endPrintDocument();
}

void frmTitolo_stm_Click(Screen& screen) {
  // Pages are printed in the order of the list. The document is ended once, after the loop, so the
  // 25 pages belong together. A new screen is not printed until it is added to the list.
  for (const ScreenId page : kPrintAllList) screen.printPage(page);
  screen.endPrintDocument();
}

// OLE colours hold blue, green and red from the high byte to the low one, the reverse of the usual
// web notation. 0x000080FF is thus red 255, green 128, blue 0, and 0x00FF0000 below is pure blue.
constexpr OleColour kOrange{0x000080FF};
constexpr OleColour kBlue{0x00FF0000};
// Shared by the three labels along the bottom that work as links, so they keep one look; weight
// 700 is bold.
constexpr DesignFont kLinkFont{"Technical", 14.25, 700};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kFileMenuItems[] = {
    {.kind = ControlKind::MenuItem, .name = "stampa", .caption = "Stampa", .handler = frmTitolo_Stampa_Click},
    {.kind = ControlKind::MenuItem, .name = "separazione", .caption = "-"},
    {.kind = ControlKind::MenuItem, .name = "stm", .caption = "Stampa tutte le pagine",
     .handler = frmTitolo_stm_Click},
    {.kind = ControlKind::MenuItem, .name = "sep1", .index = 3, .caption = "-"},
    {.kind = ControlKind::MenuItem, .name = "Esci", .caption = "Esci", .handler = frmTitolo_Esci_Click},
};

// The items hang below the single "File" entry as its children, so their table has to be defined
// before this one.
constexpr ControlDef kMenu[] = {
    {.kind = ControlKind::MenuItem, .name = "File", .caption = "File", .children = kFileMenuItems},
};

// Where controls overlap, the one listed earlier lies on top. imgCorrente therefore has to stay
// above imgBandiera02 in this list: both start at (120, 120), and its 1695 by 1215 covers the
// other's 1545 by 1080. The focus order comes from tabIndex, not from the list: Command1,
// Command2, chk1.
constexpr ControlDef kControls[] = {
    {.kind = ControlKind::MediaPlayer, .name = "Multimedia", .at = {3840, 2040}, .size = {3615, 495},
     .visible = false, .handler = frmTitolo_Multimedia_Done},
    {.kind = ControlKind::CheckBox, .name = "chk1", .at = {120, 1320}, .size = {1575, 615},
     .caption = "Inno Nazionale", .backColour = kOrange, .foreColour = OleColour{0x00000000},
     .font = DesignFont{"Script MT Bold", 12, 700}, .value = 1, .tabIndex = 2, .handler = frmTitolo_chk1_Click},
    {.kind = ControlKind::Timer, .name = "Timer1", .intervalMs = 300, .handler = frmTitolo_Timer1_Timer},
    {.kind = ControlKind::Button, .name = "Command2", .at = {480, 4920}, .size = {1215, 495}, .caption = "ESCI",
     .tabIndex = 1, .handler = frmTitolo_Command2_Click},
    {.kind = ControlKind::Button, .name = "Command1", .at = {480, 4200}, .size = {1215, 495},
     .caption = "AVANTI", .tabIndex = 0, .handler = frmTitolo_Command1_Click},
    {.kind = ControlKind::Image, .name = "Image5", .at = {480, 3480}, .size = {1095, 570}, .hasPicture = true,
     .customPointer = true, .hasMouseIcon = true, .handler = frmTitolo_Image5_Click},
    {.kind = ControlKind::Label, .name = "Label3", .at = {840, 5760}, .size = {495, 375}, .caption = "?",
     .backColour = OleColour{0x0000FFFF}, .foreColour = kBlue, .font = DesignFont{"Arial", 15.75, 700},
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmTitolo_Label3_Click},
    {.kind = ControlKind::Image, .name = "Image4", .at = {8760, 2040}, .size = {2415, 1980}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image3", .at = {8760, 4080}, .size = {2505, 2175}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image2", .at = {2280, 2040}, .size = {6375, 4215}, .hasPicture = true},
    {.kind = ControlKind::Image, .name = "Image1", .at = {360, 2040}, .size = {1470, 1305}, .hasPicture = true,
     .customPointer = true, .hasMouseIcon = true, .handler = frmTitolo_Image1_Click},
    {.kind = ControlKind::Image, .name = "imgCorrente", .at = {120, 120}, .size = {1695, 1215}},
    {.kind = ControlKind::Image, .name = "imgBandiera01", .at = {240, 120}, .size = {1485, 1275},
     .hasPicture = true, .handler = frmTitolo_imgBandiera01_Click},
    {.kind = ControlKind::Image, .name = "imgBandiera02", .at = {120, 120}, .size = {1545, 1080},
     .hasPicture = true},
    {.kind = ControlKind::Image, .name = "imgCartina", .at = {840, 480}, .size = {480, 480}, .visible = false,
     .hasPicture = true},
    {.kind = ControlKind::Label, .name = "Label4", .at = {7920, 6480}, .size = {2535, 615},
     .caption = "Il Gruppo di Lavoro", .backColour = OleColour{0x008080FF}, .foreColour = kBlue,
     .font = kLinkFont, .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmTitolo_Label4_Click},
    {.kind = ControlKind::Label, .name = "Label6", .at = {480, 6360}, .size = {2175, 735},
     .caption = "La Scuola e il territorio", .backColour = OleColour{0x0000C0C0}, .foreColour = kBlue,
     .font = kLinkFont, .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmTitolo_Label6_Click},
    {.kind = ControlKind::Label, .name = "Label5", .at = {4440, 6480}, .size = {2175, 615},
     .caption = "Il Progetto", .backColour = OleColour{0x0080C0FF}, .foreColour = kBlue, .font = kLinkFont,
     .alignment = Alignment::Centre, .customPointer = true, .hasMouseIcon = true,
     .handler = frmTitolo_Label5_Click},
    {.kind = ControlKind::Label, .name = "Label2", .at = {2280, 720}, .size = {8895, 1215},
     .caption = "OLIO DI OLIVA E SUA DERIVAZIONE", .backColour = OleColour{0x0000C000},
     .font = DesignFont{"Times New Roman", 26.25, 700}, .alignment = Alignment::Centre, .border = true},
    {.kind = ControlKind::Label, .name = "Label1", .at = {2280, 0}, .size = {8895, 735},
     .caption = "PROGETTO SORGENTA ", .backColour = OleColour{0x0000FFFF}, .font = DesignFont{"Arial", 24, 700},
     .alignment = Alignment::Centre, .border = true},
};

// The handlers look controls up by name. These checks stop the build when a name above and the
// table no longer agree, so a renamed control cannot turn into a failed lookup while the program
// runs.
static_assert(declares(kControls, kAnthemPlayer));
static_assert(declares(kControls, kAnthemBox));
static_assert(declares(kControls, kCornerImage));
static_assert(declares(kControls, kMapImage));
static_assert(declares(kControls, kFlagImage1));
static_assert(declares(kControls, kFlagImage2));

}  // namespace

namespace screens {

// The only definition here with a menu and a load step; the load step is what opens the anthem.
// The caption's double blank and its closing " -" are compared literally by the accessibility
// test, so edit both together.
constexpr ScreenDefinition frmTitolo{
    .id = ScreenId::frmTitolo,
    .caption = "Istituto Comprensivo di Valdessa -  Progetto Sorgenta - Olio e sua derivazione -",
    .backColour = kOrange,
    .designClientSize = {11505, 7275},
    .hasMouseIcon = true,
    .controls = kControls,
    .menu = kMenu,
    .loadStep = frmTitolo_Form_Load,
};

}  // namespace screens
// clang-format on
