#pragma once
// Watches one move between screens: the first top-level window that shows
// other than `source`, whether `source` was still visible at that moment (the
// target is shown before the source hides), and what a label of the shown
// screen said then. It watches from construction to destruction.

#include "ui/ScreenWindow.h"

#include <QApplication>
#include <QEvent>
#include <QString>
#include <QWidget>

#include <string>

class ShowWatcher final : public QObject {
 public:
  explicit ShowWatcher(const QWidget* source, std::string label = {}) : source_(source), label_(std::move(label)) {
    qApp->installEventFilter(this);
  }
  ~ShowWatcher() override { qApp->removeEventFilter(this); }
  ShowWatcher(const ShowWatcher&) = delete;
  ShowWatcher& operator=(const ShowWatcher&) = delete;

  QString shown;  // the shown window's object name: its screen's name
  bool sourceVisibleWhenShown = false;
  QString labelWhenShown;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Show || widget == nullptr || !widget->isWindow() || widget == source_ ||
        !shown.isEmpty()) {
      return false;
    }
    shown = widget->objectName();
    sourceVisibleWhenShown = source_->isVisible();
    if (auto* window = qobject_cast<ScreenWindow*>(widget); window != nullptr && !label_.empty())
      labelWhenShown = window->labelCaption(label_);
    return false;
  }

 private:
  const QWidget* source_;
  std::string label_;
};
