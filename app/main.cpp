// The program: no arguments, no configuration; it opens on the title screen
// and ends when a handler quits.

#include "app/AccessibilityBus.h"
#include "app/DesktopServices.h"
#include "app/DisplayPlatform.h"
#include "app/FrontWindow.h"
#include "app/ProgramFonts.h"
#include "app/ScreenRegistry.h"
#include "app/SessionBus.h"
#include "app/SingleInstance.h"
#include "screens/Screens.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
  useProgramFonts();
  doWithoutAutolaunchedSessionBus();
  chooseDisplayPlatform(argc, argv);
  joinAccessibilityBusWheneverItRuns();
  QApplication application(argc, argv);
  // The book is Italian whatever the desktop's language: a screen reader
  // asks the program's locale to choose its voice.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  application.setApplicationName(QStringLiteral("Olio"));
  application.setDesktopFileName(QStringLiteral("it.valdessa.Olio"));

  // A second start shows the open window instead of a second anthem.
  // Without a private folder the program runs unguarded, at once.
  const QString instanceFolder = singleInstanceFolder();
  SingleInstance instance(instanceFolder, QString::fromLatin1(kSingleInstanceName));
  if (instance.claim() == SingleInstance::Claim::AlreadyRuns && instance.askRunningCopyToShow()) return 0;
  QObject::connect(&instance, &SingleInstance::showRequested, &bringProgramWindowToFront);
  // Windows are hidden and shown by navigation; only a quit ends the program.
  application.setQuitOnLastWindowClosed(false);

  DesktopServices desktop([] { return QCoreApplication::applicationDirPath(); });
  ScreenRegistry registry(screenCatalogue(), desktop.services());
  registry.start();
  desktop.openAnthemAfterTitlePaint(registry);
  return application.exec();
}
