#pragma once
// Work held back until a window is on view: it runs once the widget watched
// has been painted for the first time, or after a time limit should that
// never happen (a window the desktop does not expose). Work handed over
// later runs at once.
//
// The program starts this way: what the first screen does not need to be
// drawn (the anthem's synthesiser, its soundfont and the sound system's
// libraries) waits until it is drawn, instead of competing with it.

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

class AfterFirstPaint final : public QObject {
 public:
  explicit AfterFirstPaint(int limitMs);

  void watch(QWidget& widget);
  void run(std::function<void()> work);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void release();

  QTimer limit_;
  bool released_ = false;
  std::vector<std::function<void()>> waiting_;
};
