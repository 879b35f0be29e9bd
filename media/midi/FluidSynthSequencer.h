#pragma once
// The media player as a MIDI sequencer on FluidSynth. Its time unit is the
// MIDI tick of the piece: a start position of 3 is three ticks (a few
// milliseconds) into the piece. Opening reads and checks the file on a worker
// thread, so the interface never waits for a slow, huge or strange file; a
// file that cannot be played leaves the player "not ready" (mode 524), silent.
//
// The program may hold the work of opening back (loading FluidSynth, the
// soundfont and the audio output) until its first screen is on view: the
// player is "opening" meanwhile and a Play waits for the end of it, as it
// waits for a slow open.

#include "media/MediaPlayer.h"
#include "media/midi/SoundSetup.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>

class SynthEngine;

class FluidSynthSequencer final : public QObject, public MediaPlayer {
  Q_OBJECT

 public:
  // Hands the work of opening on to run now or later, on this thread.
  using OpeningDeferral = std::function<void(std::function<void()> open)>;

  explicit FluidSynthSequencer(SoundSetup setup = {}, OpeningDeferral deferOpening = {});
  ~FluidSynthSequencer() override;

  void setDeviceType(const QString& deviceType) override { deviceType_ = deviceType; }
  void setFileName(const QString& fileName) override { fileName_ = fileName; }
  void setFrom(std::int32_t position) override { from_ = position; }
  void command(MediaCommand command) override;

  std::int32_t mode() const override;
  std::int32_t position() const override;
  std::int32_t length() const override;

  // The largest file the player reads.
  static constexpr std::size_t kMaxFileBytes = 8u << 20;

 private:
  enum class State { Closed, Opening, NotReady, Stopped, Playing };
  struct OpenTicket;

  void open();
  void startOpening(const std::shared_ptr<OpenTicket>& ticket);
  void opened(std::shared_ptr<SynthEngine> engine);
  void play();
  void stop(int notifyCode);
  void checkTheEnd();
  void notifyLater(int code);

  SoundSetup setup_;
  OpeningDeferral deferOpening_;
  QString deviceType_;
  QString fileName_;
  std::int32_t from_ = 0;
  State state_ = State::Closed;
  bool playWhenOpened_ = false;
  std::int32_t stoppedAt_ = 0;
  std::shared_ptr<SynthEngine> engine_;
  std::shared_ptr<OpenTicket> ticket_;
  std::thread opener_;
  QTimer endWatch_;
};
