#include "app/ScreenRegistry.h"

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "ui/ScreenWindow.h"

#include <QBackingStore>

#include <exception>

ScreenRegistry::ScreenRegistry(ScreenCatalogue catalogue, const PlatformServices& services)
    : catalogue_(catalogue), services_(services) {}

ScreenRegistry::~ScreenRegistry() = default;

void ScreenRegistry::start() {
  // Loading the first screen is a platform operation outside any handler: a
  // failure there (a picture that cannot be decoded) ends the program the
  // same way as one inside a handler.
  try {
    show(ScreenId::frmTitolo);
  } catch (const std::exception& error) {
    services_.lifetime.reportPlatformError(QString::fromUtf8(error.what()));
    quit();
  }
}

Screen& ScreenRegistry::screen(ScreenId id) {
  std::unique_ptr<Screen>& slot = slots_[slotOf(id)];
  return slot ? *slot : load(id);
}

Screen& ScreenRegistry::load(ScreenId id) {
  std::unique_ptr<Screen>& slot = slots_[slotOf(id)];
  const ScreenDefinition& definition = *catalogue_[slotOf(id)];
  slot = std::make_unique<Screen>(definition, *this, services_);
  slot->window().startTimers();
  if (definition.loadStep != nullptr) dispatch(EventHandler(definition.loadStep), *slot, 0);
  return *slot;
}

bool ScreenRegistry::isLoaded(ScreenId id) const { return slots_[slotOf(id)] != nullptr; }

bool ScreenRegistry::isShown(ScreenId id) const {
  const auto& slot = slots_[slotOf(id)];
  return slot != nullptr && slot->window().isVisible();
}

void ScreenRegistry::show(ScreenId id) {
  if (quitting_) return;
  ScreenWindow& window = screen(id).window();
  if (quitting_) return;  // the load step may have ended the program
  if (!window.isVisible()) showInMode(window);
  window.raise();
  window.activateWindow();
}

void ScreenRegistry::showInMode(ScreenWindow& window) const {
  if (fullScreen_) {
    window.showFullScreen();
  } else {
    window.showMaximized();
  }
}

void ScreenRegistry::toggleFullScreen() {
  fullScreen_ = !fullScreen_;
  for (const auto& slot : slots_) {
    if (slot && slot->window().isVisible()) showInMode(slot->window());
  }
}

void ScreenRegistry::hide(ScreenId id) {
  if (quitting_) return;
  ScreenWindow& window = screen(id).window();
  window.hide();
  // A hidden screen keeps no picture of the whole window: its next show
  // paints it afresh anyway (the client area drops its own surface on
  // hiding), and forty kept surfaces would be most of the program's memory.
  // The toolkit gives the surface the window's size again before that paint.
  if (QBackingStore* surface = window.backingStore()) surface->resize(QSize(1, 1));
}

void ScreenRegistry::goFromTo(ScreenId from, ScreenId to) {
  show(to);
  if (from != to) hide(from);
  history_.visited(to);
}

void ScreenRegistry::hideThenShow(ScreenId from, ScreenId to) {
  hide(from);
  show(to);
  history_.visited(to);
}

void ScreenRegistry::goBack() {
  const ScreenId from = history_.current();
  stepAlongHistory(from, history_.back());
}

void ScreenRegistry::goForward() {
  const ScreenId from = history_.current();
  stepAlongHistory(from, history_.forward());
}

void ScreenRegistry::stepAlongHistory(ScreenId from, std::optional<ScreenId> to) {
  if (!to || quitting_) return;
  show(*to);
  if (from != *to) hide(from);
}

void ScreenRegistry::quit() {
  if (quitting_) return;
  quitting_ = true;
  for (const auto& slot : slots_) {
    if (slot) slot->window().hide();
  }
  services_.lifetime.endProgram();
}

void ScreenRegistry::dispatch(const EventHandler& handler, Screen& screen, int argument) {
  if (quitting_ || !handler) return;
  try {
    handler(screen, argument);
  } catch (const std::exception& error) {
    services_.lifetime.reportPlatformError(QString::fromUtf8(error.what()));
    quit();
  }
}
