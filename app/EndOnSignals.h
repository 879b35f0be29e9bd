#pragma once
// The signals that ask a program to end (SIGTERM and SIGHUP from a desktop's
// log-out, SIGINT from a terminal's Ctrl+C) turned into a call on the
// user-interface thread, so that the program ends as its own quit does: the
// music stopped, the one-copy lock and socket removed, status 0.
//
// The handler only writes a byte into a pipe; the event loop reads it. A
// signal the program was started with ignored (nohup) stays ignored.

#include <QObject>

#include <functional>

class QSocketNotifier;

class EndOnSignals final : public QObject {
  Q_OBJECT

 public:
  // One at a time; `end` runs once for each signal received.
  explicit EndOnSignals(std::function<void()> end);
  // Gives the signals back their default action.
  ~EndOnSignals() override;
  EndOnSignals(const EndOnSignals&) = delete;
  EndOnSignals& operator=(const EndOnSignals&) = delete;

 private:
  void received();

  std::function<void()> end_;
  QSocketNotifier* notifier_ = nullptr;
};
