#pragma once
// Records "show X" and "hide X" for the program's top-level windows, in the
// order they happen, from construction to destruction.

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

class WindowEvents final : public QObject {
 public:
  WindowEvents() { qApp->installEventFilter(this); }
  ~WindowEvents() override { qApp->removeEventFilter(this); }
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;

  QStringList seen;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow()) return false;
    if (event->type() == QEvent::Show) seen << "show " + widget->objectName();
    if (event->type() == QEvent::Hide) seen << "hide " + widget->objectName();
    return false;
  }
};
