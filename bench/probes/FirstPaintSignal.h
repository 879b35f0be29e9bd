#pragma once
// Tells the benchmark that a widget has been painted for the first time: one
// byte on standard output once the paint is done, then the probe ends at once
// (its teardown is no part of start-up). A probe measuring memory instead
// hands the moment to `afterFirstPaint` and reports when that is done.

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

class FirstPaintSignal final : public QObject {
 public:
  FirstPaintSignal() = default;
  explicit FirstPaintSignal(std::function<void()> afterFirstPaint) : afterFirstPaint_(std::move(afterFirstPaint)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !signalled_) {
      signalled_ = true;
      QTimer::singleShot(0, [this] {  // after the paint has finished
        if (afterFirstPaint_) {
          afterFirstPaint_();
          return;
        }
        std::fputc('p', stdout);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  std::function<void()> afterFirstPaint_;
  bool signalled_ = false;
};
