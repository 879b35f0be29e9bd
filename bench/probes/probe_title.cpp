// Starts exactly as the program does (app/main.cpp: the same DesktopServices,
// the anthem on FluidSynth with the soundfont, the program's fonts) and
// reports the title screen's first paint.
//   probe_title                reports the first paint
//   probe_title --memory       reports resident memory with the title screen
//                              shown and the anthem playing
//   probe_title --memory-all   the same after every screen has been shown once
//   probe_title --memory-ten   the same after the first ten screens
//   probe_title --memory-print the same after "Stampa tutte le pagine" from the
//                              title screen (with no printer, into a PDF file in
//                              the documents folder; the box saying so closed)
//
// The anthem is read from OLIO_ANTHEM_FOLDER, where the build writes it.

#include "FirstPaintSignal.h"
#include "ResidentMemory.h"

#include "app/DesktopServices.h"
#include "app/FrontWindow.h"
#include "app/ProgramFonts.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "app/SingleInstance.h"
#include "screens/Screens.h"
#include "ui/ScreenWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

// Runs the event loop for a while: the windows shown paint, the anthem plays.
void runEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Waits until the anthem has really begun (its player is open and moving).
void waitForTheAnthem(Screen& title) {
  QElapsedTimer clock;
  clock.start();
  while (title.mediaPlayer(MediaPlayerControl{"Multimedia"}).position() < 96 && clock.elapsed() < 10000) runEvents(20);
  runEvents(200);
}

// Shows the first `count` screens once, as a visitor going through them
// would, and comes back to the title screen.
void visitScreens(ScreenRegistry& registry, std::size_t count) {
  ScreenId current = ScreenId::frmTitolo;
  for (std::size_t slot = 1; slot < count; ++slot) {
    const auto next = static_cast<ScreenId>(slot);
    registry.goFromTo(current, next);
    runEvents(50);
    current = next;
  }
  registry.goFromTo(current, ScreenId::frmTitolo);
  runEvents(200);
}

// Chooses "Stampa tutte le pagine" in the title screen's menu, as a user
// would, and closes the box that tells where the document went.
void printAllPages(ScreenRegistry& registry) {
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  closer.start(50);
  auto* printAll = registry.screen(ScreenId::frmTitolo).window().findChild<QAction*>(QStringLiteral("stm"));
  if (printAll != nullptr) printAll->trigger();
  runEvents(500);
}

}  // namespace

int main(int argc, char* argv[]) {
  useProgramFonts();
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("Olio"));
  application.setDesktopFileName(QStringLiteral("it.valdessa.Olio"));
  const QStringList arguments = QCoreApplication::arguments();
  const bool memory = arguments.contains(QStringLiteral("--memory"));
  const bool memoryAll = arguments.contains(QStringLiteral("--memory-all"));
  const bool memoryTen = arguments.contains(QStringLiteral("--memory-ten"));
  const bool memoryPrint = arguments.contains(QStringLiteral("--memory-print"));

  // Without a private folder the program runs unguarded, at once.
  const QString instanceFolder = singleInstanceFolder();
  SingleInstance instance(instanceFolder, QString::fromLatin1(kSingleInstanceName));
  if (instance.claim() == SingleInstance::Claim::AlreadyRuns) return 1;  // never the benchmark's own doing
  QObject::connect(&instance, &SingleInstance::showRequested, &bringProgramWindowToFront);
  application.setQuitOnLastWindowClosed(false);

  DesktopServices desktop([] { return QStringLiteral(OLIO_ANTHEM_FOLDER); });
  ScreenRegistry registry(screenCatalogue(), desktop.services());

  std::function<void()> afterFirstPaint;
  if (memory || memoryAll || memoryTen || memoryPrint) {
    afterFirstPaint = [&registry, memoryAll, memoryTen, memoryPrint] {
      waitForTheAnthem(registry.screen(ScreenId::frmTitolo));
      if (memoryAll) visitScreens(registry, kScreenCount);
      if (memoryTen) visitScreens(registry, 10);
      if (memoryPrint) printAllPages(registry);
      reportResidentMemoryAndEnd();
    };
  }
  FirstPaintSignal signal(afterFirstPaint);
  registry.screen(ScreenId::frmTitolo).window().clientArea().installEventFilter(&signal);
  registry.start();
  desktop.openAnthemAfterTitlePaint(registry);
  return application.exec();
}
