#include "app/Screen.h"

#include "app/ScreenRegistry.h"
#include "base/BrokenInvariant.h"
#include "media/ContentText.h"
#include "print/PagePrinting.h"
#include "print/PrinterService.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

Screen::Screen(const ScreenDefinition& definition, ScreenRegistry& registry, const PlatformServices& services)
    : definition_(definition),
      registry_(registry),
      services_(services),
      window_(std::make_unique<ScreenWindow>(definition, services.pictures, *this)) {
  for (const ControlDef& control : definition.controls) {
    if (control.kind != ControlKind::MediaPlayer) continue;
    auto player = services.makeMediaPlayer();
    // Completions come back as the control's Done event.
    player->onDone = [this, &control](int notifyCode) { deliver(control.handler, notifyCode); };
    mediaPlayers_.emplace(std::string(control.name), std::move(player));
  }
}

Screen::~Screen() = default;

void Screen::goTo(ScreenId target) { registry_.goFromTo(id(), target); }

void Screen::hideThenShow(ScreenId target) { registry_.hideThenShow(id(), target); }

void Screen::quit() { registry_.quit(); }

void Screen::showInformation(const QString& title, const QString& prompt) {
  services_.information.show(window_.get(), title, prompt);
}

void Screen::showInformationText(const QString& title, std::string_view promptText) {
  showInformation(title, contentText(promptText));
}

void Screen::setLabelCaption(LabelControl label, const QString& caption) { window_->setLabelCaption(label, caption); }

void Screen::printPage(ScreenId target) {
  if (services_.printer == nullptr) return;
  // A screen not yet loaded is loaded first (its load step runs; it stays hidden).
  const ScreenWindow& window = registry_.screen(target).window();
  printScreenAsPage(*services_.printer, window);
  // A hidden screen printed keeps none of the pixels its pictures read for
  // the page, as a screen hidden after being shown keeps none.
  if (!registry_.isShown(target)) window.releasePictureCopies();
}

void Screen::endPrintDocument() {
  if (services_.printer == nullptr) return;
  if (const auto message = printOutcomeMessage(services_.printer->endDocument())) {
    showInformation(QStringLiteral("Stampa"), *message);
  }
}

void Screen::setLabelCaptionText(LabelControl label, std::string_view captionText) {
  setLabelCaption(label, contentText(captionText));
}

int Screen::checkBoxValue(CheckBoxControl checkBox) const { return window_->checkBoxValue(checkBox); }

MediaPlayer& Screen::mediaPlayer(MediaPlayerControl control) {
  const auto found = mediaPlayers_.find(control.name);
  if (found == mediaPlayers_.end()) throw BrokenInvariant("no media player " + std::string(control.name));
  return *found->second;
}

int& Screen::keptValue(std::string_view name) {
  const auto found = keptValues_.find(name);
  if (found != keptValues_.end()) return found->second;
  return keptValues_.emplace(std::string(name), 0).first->second;
}

void Screen::deliver(const EventHandler& handler, int argument) { registry_.dispatch(handler, *this, argument); }

void Screen::closeRequested() { registry_.quit(); }

void Screen::fullScreenToggleRequested() { registry_.toggleFullScreen(); }

void Screen::backRequested() { registry_.goBack(); }

void Screen::forwardRequested() { registry_.goForward(); }

void Screen::searchRequested() { registry_.showSearch(); }

void Screen::readingRequested(ReadingRequest request) { registry_.handleReading(request); }
