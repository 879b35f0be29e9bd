#include "media/midi/FluidSynthSequencer.h"

#include "media/bytes/BoundedFileRead.h"
#include "media/midi/RenderedOutput.h"
#include "media/midi/StandardMidiFile.h"
#include "media/midi/SynthEngine.h"

#include <QCoreApplication>

#include <malloc.h>

namespace {

// How often a play is checked for having reached the end of the piece.
constexpr int kEndWatchMs = 50;

std::shared_ptr<SynthEngine> openPiece(const std::string& path, const SoundSetup& setup) {
  auto bytes = readRegularFile(path, FluidSynthSequencer::kMaxFileBytes);
  if (!bytes) return nullptr;
  auto piece = readStandardMidi(bytes.value());
  if (!piece) return nullptr;
  return SynthEngine::create(std::move(piece.value()), setup);
}

}  // namespace

// Links a worker's result back to the player that asked for it. Touched only
// on the user-interface thread, so the player can cancel by clearing it.
struct FluidSynthSequencer::OpenTicket {
  FluidSynthSequencer* owner;
};

FluidSynthSequencer::FluidSynthSequencer(SoundSetup setup, OpeningDeferral deferOpening)
    : setup_(std::move(setup)), deferOpening_(std::move(deferOpening)) {
  endWatch_.setInterval(kEndWatchMs);
  connect(&endWatch_, &QTimer::timeout, this, [this] { checkTheEnd(); });
  // A rendered output keeps no real time: the end is looked for as soon as
  // the piece has moved on, not at the watch's next tick, so that whoever
  // renders it sees the end and the report of it without waiting.
  if (setup_.rendered) {
    connect(setup_.rendered.get(), &RenderedOutput::rendered, this, [this] { checkTheEnd(); });
  }
}

FluidSynthSequencer::~FluidSynthSequencer() {
  if (ticket_) ticket_->owner = nullptr;
  if (opener_.joinable()) opener_.join();
  engine_.reset();
}

void FluidSynthSequencer::command(MediaCommand command) {
  switch (command) {
    case MediaCommand::Open: open(); break;
    case MediaCommand::Play: play(); break;
    case MediaCommand::Stop: stop(kNotifyAborted); break;
    case MediaCommand::Prev:
      if (state_ == State::Stopped) stoppedAt_ = 0;  // back to the beginning
      break;
  }
}

void FluidSynthSequencer::open() {
  if (state_ == State::Opening) return;
  endWatch_.stop();
  engine_.reset();
  if (ticket_) ticket_->owner = nullptr;
  if (opener_.joinable()) opener_.join();
  if (deviceType_ != QLatin1String("Sequencer")) {
    state_ = State::NotReady;
    return;
  }
  state_ = State::Opening;
  ticket_ = std::make_shared<OpenTicket>(OpenTicket{this});
  auto start = [ticket = ticket_] {
    if (ticket->owner != nullptr) ticket->owner->startOpening(ticket);
  };
  if (deferOpening_) {
    deferOpening_(std::move(start));
  } else {
    start();
  }
}

void FluidSynthSequencer::startOpening(const std::shared_ptr<OpenTicket>& ticket) {
  if (ticket != ticket_ || opener_.joinable()) return;  // a later open took its place
  opener_ = std::thread([ticket, path = fileName_.toStdString(), setup = setup_] {
    std::shared_ptr<SynthEngine> engine = openPiece(path, setup);
    // Reading the soundfont leaves megabytes of freed buffers in this
    // thread's heap, which the C library would otherwise keep for the
    // program's life.
    malloc_trim(0);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [ticket, engine] {
          if (ticket->owner != nullptr) ticket->owner->opened(engine);
        },
        Qt::QueuedConnection);
  });
}

void FluidSynthSequencer::opened(std::shared_ptr<SynthEngine> engine) {
  if (opener_.joinable()) opener_.join();
  ticket_.reset();
  engine_ = std::move(engine);
  state_ = engine_ ? State::Stopped : State::NotReady;
  stoppedAt_ = 0;
  if (engine_ && std::exchange(playWhenOpened_, false)) play();
}

void FluidSynthSequencer::play() {
  if (state_ == State::Opening) {
    playWhenOpened_ = true;
    return;
  }
  if (!engine_) return;
  if (state_ == State::Playing) stop(kNotifyAborted);
  engine_->playFrom(static_cast<std::uint32_t>(std::max<std::int32_t>(from_, 0)));
  state_ = State::Playing;
  endWatch_.start();
}

void FluidSynthSequencer::stop(int notifyCode) {
  playWhenOpened_ = false;
  if (state_ != State::Playing) return;
  stoppedAt_ = position();
  engine_->stop();
  endWatch_.stop();
  state_ = State::Stopped;
  notifyLater(notifyCode);
}

void FluidSynthSequencer::checkTheEnd() {
  // FluidSynth's player lets the last notes ring for a grace period before it
  // calls itself done; the piece has ended when its last tick has passed.
  if (state_ != State::Playing) return;
  if (!engine_->finished() && engine_->currentTick() < engine_->piece().lengthTicks) return;
  endWatch_.stop();
  state_ = State::Stopped;
  stoppedAt_ = length();
  notifyLater(kNotifySuccessful);
}

void FluidSynthSequencer::notifyLater(int code) {
  // As a device would: the report arrives as an event after the command.
  QMetaObject::invokeMethod(
      this,
      [this, code] {
        if (onDone) onDone(code);
      },
      Qt::QueuedConnection);
}

std::int32_t FluidSynthSequencer::mode() const {
  switch (state_) {
    case State::Playing: return kModePlaying;
    case State::Opening: return playWhenOpened_ ? kModePlaying : kModeStopped;
    case State::Stopped: return kModeStopped;
    case State::Closed:
    case State::NotReady: break;
  }
  return kModeNotReady;
}

std::int32_t FluidSynthSequencer::position() const {
  if (state_ != State::Playing) return stoppedAt_;
  return static_cast<std::int32_t>(std::min(engine_->currentTick(), engine_->piece().lengthTicks));
}

std::int32_t FluidSynthSequencer::length() const {
  return engine_ ? static_cast<std::int32_t>(engine_->piece().lengthTicks) : 0;
}
