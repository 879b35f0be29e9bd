#include "ui/InformationBox.h"

#include "ui/ScreenWindow.h"

#include <QMessageBox>
#include <QWidget>

void MessageBoxInformation::show(QWidget* owner, const QString& title, const QString& prompt) {
  QMessageBox box(QMessageBox::Information, title, prompt, QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("informationBox"));
  // Application-modal: no screen of the program takes input meanwhile.
  box.setWindowModality(Qt::ApplicationModal);
  // With one button, OK is also the Escape button.
  box.setEscapeButton(QMessageBox::Ok);
  // The reading keys work in the box too: it is what the reader sees, and
  // while it is open it takes every key.
  if (auto* screen = qobject_cast<ScreenWindow*>(owner)) screen->addReadingShortcuts(box);
  box.exec();
  // Back to the screen as it was, its focus where it was.
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
}
