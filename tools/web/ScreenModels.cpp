#include "tools/web/ScreenModels.h"

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "screens/Screens.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <cstdio>

namespace {

// A player that reports whatever mode the model maker sets.
class ScriptedPlayer final : public MediaPlayer {
 public:
  explicit ScriptedPlayer(const std::int32_t& mode) : mode_(mode) {}
  void setDeviceType(const QString&) override {}
  void setFileName(const QString&) override {}
  void setFrom(std::int32_t) override {}
  void command(MediaCommand) override {}
  std::int32_t mode() const override { return mode_; }
  std::int32_t position() const override { return 0; }
  std::int32_t length() const override { return 1; }

 private:
  const std::int32_t& mode_;
};

void collectImages(std::span<const ControlDef> controls, std::vector<const ControlDef*>& out) {
  for (const ControlDef& control : controls) {
    if (control.kind == ControlKind::Image) out.push_back(&control);
    collectImages(control.children, out);
  }
}

}  // namespace

struct ScreenModels::Services final : InformationBox, ProgramLifetime {
  std::int32_t playerMode = MediaPlayer::kModeStopped;
  void show(QWidget*, const QString&, const QString&) override {}
  void reportPlatformError(const QString& message) override {
    std::fprintf(stderr, "platform error: %s\n", qPrintable(message));
  }
  void endProgram() override {}
};

ScreenModels::ScreenModels(const PictureLibrary& pictures) : services_(std::make_unique<Services>()) {
  PlatformServices platform{
      .pictures = pictures, .information = *services_, .lifetime = *services_, .makeMediaPlayer = [this] {
        return std::make_unique<ScriptedPlayer>(services_->playerMode);
      }};
  registry_ = std::make_unique<ScreenRegistry>(screenCatalogue(), platform);
}

ScreenModels::~ScreenModels() = default;

const ScreenWindow& ScreenModels::window(ScreenId screen) {
  settle(screen);
  return registry_->screen(screen).window();
}

const std::map<std::string, ImageAnimation>& ScreenModels::animations(ScreenId screen) {
  settle(screen);
  return animations_[screen];
}

// Runs the screen's timers a few ticks while the player plays, noting each
// image's pictures, then one tick stopped. Done once per screen.
void ScreenModels::settle(ScreenId screen) {
  if (animations_.contains(screen)) return;
  auto& found = animations_[screen];
  Screen& loaded = registry_->screen(screen);
  ScreenWindow& window = loaded.window();
  std::vector<const ControlDef*> timers;
  for (const ControlDef& control : loaded.definition().controls) {
    if (control.kind == ControlKind::Timer && control.handler) timers.push_back(&control);
  }
  if (timers.empty()) return;
  std::vector<const ControlDef*> images;
  collectImages(loaded.definition().controls, images);
  std::map<std::string, SharedPicture> before;
  for (const ControlDef* image : images) {
    before[std::string(image->name)] = window.imagePicture(ImageControl{image->name});
  }

  constexpr int kTicks = 4;
  services_->playerMode = MediaPlayer::kModePlaying;
  for (int tick = 0; tick < kTicks; ++tick) {
    for (const ControlDef* timer : timers) loaded.deliver(timer->handler, 0);
    for (const ControlDef* image : images) {
      const SharedPicture now = window.imagePicture(ImageControl{image->name});
      if (now == before[std::string(image->name)]) continue;
      auto& frames = found[std::string(image->name)].frames;
      if (std::find(frames.begin(), frames.end(), now) == frames.end()) frames.push_back(now);
    }
  }
  services_->playerMode = MediaPlayer::kModeStopped;
  for (const ControlDef* timer : timers) loaded.deliver(timer->handler, 0);
  for (auto& [name, animation] : found) animation.resting = window.imagePicture(ImageControl{name});
}
