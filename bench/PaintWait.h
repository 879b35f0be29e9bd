#pragma once
// Waiting, in the benchmarks, for a widget's next paint to be done: what a
// user sees is a screen drawn, not a window merely asked to show.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

class PaintWait final : public QObject {
 public:
  explicit PaintWait(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
  ~PaintWait() override { widget_.removeEventFilter(this); }
  PaintWait(const PaintWait&) = delete;
  PaintWait& operator=(const PaintWait&) = delete;

  // Runs events until the widget has painted once more; false after
  // `timeoutMs` without a paint.
  bool wait(int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!painted_ && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return std::exchange(painted_, false);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  QWidget& widget_;
  bool painted_ = false;
};
