#include "app/DesktopServices.h"

#include "app/QtSpeechEngine.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/items/BuiltInItems.h"
#include "media/midi/FluidSynthSequencer.h"
#include "ui/ClientArea.h"
#include "ui/ProgramStyle.h"
#include "ui/ScreenWindow.h"

#include <memory>
#include <utility>

namespace {
constexpr int kAnthemWaitLimitMs = 2000;
}  // namespace

DesktopServices::DesktopServices(std::function<QString()> programFolder)
    : titleOnView_(kAnthemWaitLimitMs),
      pictures_(builtInItems(), EmbeddedPictureLibrary::ItemBytes::ProgramsOwn),
      services_{
          .pictures = pictures_,
          .information = information_,
          .lifetime = lifetime_,
          .makeMediaPlayer =
              [this] {
                return std::make_unique<FluidSynthSequencer>(
                    SoundSetup{}, [this](std::function<void()> open) { titleOnView_.run(std::move(open)); });
              },
          .programFolder = std::move(programFolder),
          .printer = &printer_,
          .makeSpeech = [] { return std::make_unique<QtSpeechEngine>(); },
      } {
  useProgramStyle();
}

void DesktopServices::openAnthemAfterTitlePaint(ScreenRegistry& registry) {
  if (registry.isShown(ScreenId::frmTitolo)) {
    titleOnView_.watch(registry.screen(ScreenId::frmTitolo).window().clientArea());
  }
}
