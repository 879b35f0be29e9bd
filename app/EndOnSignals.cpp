#include "app/EndOnSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr std::array kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's ends, read by the event loop and written by the handler.
int signalPipe[2] = {-1, -1};

extern "C" void writeToPipe(int) {
  const int saved = errno;  // the interrupted code may be about to read it
  const char byte = 1;
  // A full pipe already holds a wake-up; nothing is lost.
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

// The signals this program handles: not those it was started with ignored
// (as nohup does for SIGHUP), which stay ignored.
std::array<bool, kEndingSignals.size()> handled{};

void setHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

bool startedIgnored(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

EndOnSignals::EndOnSignals(std::function<void()> end) : end_(std::move(end)) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the default actions stay
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndOnSignals::received);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    handled[i] = !startedIgnored(kEndingSignals[i]);
    if (handled[i]) setHandler(kEndingSignals[i], &writeToPipe);
  }
}

EndOnSignals::~EndOnSignals() {
  if (notifier_ == nullptr) return;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (std::exchange(handled[i], false)) setHandler(kEndingSignals[i], SIG_DFL);
  }
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void EndOnSignals::received() {
  char bytes[16];
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  if (end_) end_();
}
