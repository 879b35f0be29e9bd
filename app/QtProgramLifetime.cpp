#include "app/QtProgramLifetime.h"

#include <QCoreApplication>
#include <QMessageBox>

void QtProgramLifetime::reportPlatformError(const QString& message) {
  QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

// Queued, so that an end asked for before the event loop runs (the first
// screen failing to load) still ends the program once it starts.
void QtProgramLifetime::endProgram() {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
