// The yardstick: a bare main window, maximised, and its first paint.
//   probe_bare            reports the first paint
//   probe_bare --memory   reports resident memory once it has painted

#include "FirstPaintSignal.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const bool memory = QCoreApplication::arguments().contains(QStringLiteral("--memory"));
  QMainWindow window;
  FirstPaintSignal signal(memory ? std::function<void()>(reportResidentMemoryAndEnd) : nullptr);
  auto* central = new QWidget(&window);
  central->installEventFilter(&signal);
  window.setCentralWidget(central);
  window.showMaximized();
  return application.exec();
}
