// The program: no arguments, no configuration; it opens on the title screen
// and ends when a handler quits.

#include "app/AfterFirstPaint.h"
#include "app/FrontWindow.h"
#include "app/ProgramFonts.h"
#include "app/Screen.h"
#include "app/QtProgramLifetime.h"
#include "app/ScreenRegistry.h"
#include "app/SingleInstance.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "media/midi/FluidSynthSequencer.h"
#include "print/QtPrinterService.h"
#include "screens/Screens.h"
#include "ui/ClientArea.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  useProgramFonts();
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("Olio"));
  application.setDesktopFileName(QStringLiteral("it.valdessa.Olio"));

  // A second start shows the open window instead of a second anthem.
  const QString instanceFolder = singleInstanceFolder();
  SingleInstance instance(instanceFolder, singleInstanceName(instanceFolder));
  if (instance.claim() == SingleInstance::Claim::AlreadyRuns && instance.askRunningCopyToShow()) return 0;
  QObject::connect(&instance, &SingleInstance::showRequested, &bringProgramWindowToFront);
  // Windows are hidden and shown by navigation; only a quit ends the program.
  application.setQuitOnLastWindowClosed(false);

  // The anthem opens once the title screen is drawn (or after two seconds).
  AfterFirstPaint titleOnView(2000);
  const auto openAfterTitle = [&titleOnView](std::function<void()> open) { titleOnView.run(std::move(open)); };

  const EmbeddedPictureLibrary pictures(builtInItems());
  MessageBoxInformation information;
  QtProgramLifetime lifetime;
  QtPrinterService printer;
  const PlatformServices services{
      .pictures = pictures,
      .information = information,
      .lifetime = lifetime,
      .makeMediaPlayer = [&] { return std::make_unique<FluidSynthSequencer>(SoundSetup{}, openAfterTitle); },
      .programFolder = [] { return QCoreApplication::applicationDirPath(); },
      .printer = &printer,
  };
  ScreenRegistry registry(screenCatalogue(), services);
  registry.start();
  if (registry.isShown(ScreenId::frmTitolo)) {
    titleOnView.watch(registry.screen(ScreenId::frmTitolo).window().clientArea());
  }
  return application.exec();
}
