#pragma once
// The base of the screen suites: the program's real catalogue run with test
// pictures, recording doubles for its boxes and its end, and the ways a test
// reaches a screen and clicks on it as a reader would.

#include "app/ScreenRegistry.h"
#include "print/PrinterService.h"
#include "screens/Screens.h"
#include "tests/support/InputHelpers.h"
#include "tests/support/LinkRows.h"
#include "tests/support/OnScreen.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "tests/support/TestPictures.h"
#include "tests/support/WindowEvents.h"
#include "ui/ScreenWindow.h"

#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <memory>
#include <string_view>

class ProgramFixture : public QObject {
 protected:
  TestPictureLibrary pictures_;
  RecordingInformation information_;
  RecordingLifetime lifetime_;
  std::unique_ptr<ScreenRegistry> registry_;

  // The program started afresh on its title screen, nothing recorded yet.
  // Boxes go to `information` where given (real message boxes), else are
  // recorded; print commands go to `printer` where given.
  void startProgram(InformationBox* information = nullptr, PrinterService* printer = nullptr) {
    registry_.reset();
    information_ = {};
    lifetime_ = {};
    PlatformServices services{pictures_, information != nullptr ? *information : information_, lifetime_};
    services.printer = printer;
    registry_ = std::make_unique<ScreenRegistry>(screenCatalogue(), services);
    registry_->start();
  }

  ScreenWindow& window(ScreenId id) { return registry_->screen(id).window(); }

  // `id` reached from the title screen the way a handler goes there, once the
  // window system shows it.
  ScreenWindow& open(ScreenId id) {
    if (id != ScreenId::frmTitolo) registry_->goFromTo(ScreenId::frmTitolo, id);
    ScreenWindow& shown = window(id);
    [&] { QVERIFY2(QTest::qWaitForWindowExposed(&shown), qPrintable(shown.objectName() + " not exposed")); }();
    return shown;
  }

  // A click on a window the reader sees: until the window system has shown
  // it, a just-shown window has not taken its maximised size yet.
  void click(ScreenWindow& on, std::string_view control) {
    QVERIFY2(QTest::qWaitForWindowExposed(&on), qPrintable(on.objectName() + " not exposed"));
    clickAt(&on.clientArea(), on.controlRect(control).center());
  }
  void click(ScreenWindow& on, const char* control) { click(on, std::string_view(control)); }
  void click(ScreenWindow& on, const QString& control) { click(on, control.toStdString()); }

  // A click on `control` of `from` (at `offset` design pixels from its
  // top-left, or its centre for a null offset) shows `to` before `from`
  // hides (after, where `hidesFirst`), and nothing else: no other window
  // shows or hides, no box, no end. A button shows `caption`, where given.
  void expectClickLeadsTo(ScreenId from, const QString& control, QPoint offset, ScreenId to, bool hidesFirst = false,
                          const QString& caption = {}) {
    ScreenWindow& source = open(from);
    const std::string name = control.toStdString();
    QVERIFY2(!source.controlRect(name).isEmpty(), qPrintable(control + ": no such control"));
    if (!caption.isEmpty()) {
      auto* button = qobject_cast<QPushButton*>(source.controlWidget(name));
      QVERIFY2(button != nullptr, qPrintable(control + " is no button"));
      QCOMPARE(button->text(), caption);
    }
    WindowEvents events;
    clickAt(&source.clientArea(), offset.isNull() ? source.controlRect(name).center() : onScreen(source, name, offset));
    const std::string_view target = screenName(to);
    const QString shown = "show " + QString::fromUtf8(target.data(), qsizetype(target.size()));
    const QString hidden = "hide " + source.objectName();
    QCOMPARE(events.seen, (hidesFirst ? QStringList{hidden, shown} : QStringList{shown, hidden}));
    QVERIFY(registry_->isShown(to));
    QVERIFY(!source.isVisible());
    QCOMPARE(shownCount(), 1);
    QVERIFY(information_.shown.empty());
    QCOMPARE(lifetime_.ends, 0);
  }

  // The row of a table made by addLinkRows that the test function runs.
  void expectLinkRowHolds() {
    QFETCH(ScreenId, from);
    QFETCH(QString, control);
    QFETCH(QPoint, offset);
    QFETCH(ScreenId, to);
    QFETCH(bool, hidesFirst);
    QFETCH(QString, caption);
    expectClickLeadsTo(from, control, offset, to, hidesFirst, caption);
  }

  int shownCount() const {
    int count = 0;
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) count += registry_->isShown(ScreenId(slot)) ? 1 : 0;
    return count;
  }
};
