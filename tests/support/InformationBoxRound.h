#pragma once
// A real information box opened by a click, twice over: it closes (Escape the
// first time, Return the second) and opens again at once. While each is open
// the test tries the screen behind, which must take no input.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

#include <array>

struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// What the two boxes showed; an empty title where none opened.
template <typename Open, typename Meanwhile>
std::array<ShownBox, 2> openBoxTwice(QObject* context, Open open, Meanwhile meanwhile) {
  std::array<ShownBox, 2> shown;
  for (int time = 0; time < 2; ++time) {
    QTimer::singleShot(0, context, [&, time] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      shown[std::size_t(time)] = {box->windowTitle(), box->text(), box->icon()};
      meanwhile();
      QTest::keyClick(box, time == 0 ? Qt::Key_Escape : Qt::Key_Return);
    });
    open();
  }
  return shown;
}

// An information box of that title whose one-line text opens with `opening`
// and has `length` characters.
inline void expectInformationBox(const ShownBox& box, const QString& title, const QString& opening, int length) {
  QCOMPARE(box.title, title);
  QCOMPARE(box.icon, QMessageBox::Information);
  QVERIFY2(box.text.startsWith(opening), qPrintable(box.text));
  QCOMPARE(box.text.size(), length);
  QVERIFY(!box.text.contains(u'\n'));
}
