#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(int limitMs) {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] { release(); });
  limit_.start(limitMs);
}

void AfterFirstPaint::watch(QWidget& widget) { widget.installEventFilter(this); }

void AfterFirstPaint::run(std::function<void()> work) {
  if (released_) {
    work();
    return;
  }
  waiting_.push_back(std::move(work));
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // Once the paint has been shown, not in the middle of it.
    QTimer::singleShot(0, this, [this] { release(); });
  }
  return false;
}

void AfterFirstPaint::release() {
  if (released_) return;
  released_ = true;
  limit_.stop();
  for (auto& work : std::exchange(waiting_, {})) work();
}
