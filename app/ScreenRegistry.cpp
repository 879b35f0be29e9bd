#include "app/ScreenRegistry.h"

#include "app/BookIndex.h"
#include "app/ControlPlace.h"
#include "app/ProgramLifetime.h"
#include "app/ReadAloud.h"
#include "app/Screen.h"
#include "app/SearchWindow.h"
#include "reading/ScreenReading.h"
#include "ui/ClientArea.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QMessageBox>

#include <exception>

ScreenRegistry::ScreenRegistry(ScreenCatalogue catalogue, const PlatformServices& services)
    : catalogue_(catalogue), services_(services) {}

ScreenRegistry::~ScreenRegistry() = default;  // the search window goes before the screens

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
  // Reading aloud belongs to the screen it reads: the voice must not go on
  // about a screen no longer in view, with its mark on a hidden window.
  if (readScreen_ && *readScreen_ != id) stopReading();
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
  // paints it afresh anyway (the client area keeps no surface of its own
  // between paints), and forty kept surfaces would be most of the program's
  // memory.
  // The toolkit gives the surface the window's size again before that paint.
  if (QBackingStore* surface = window.backingStore()) surface->resize(QSize(1, 1));
  // Nor copies of its pictures scaled to the display: on a large display
  // they are several times the pictures themselves.
  window.releasePictureCopies();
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

void ScreenRegistry::showSearch() {
  if (quitting_) return;
  if (!searchWindow_) {
    bookIndex_ = std::make_unique<BookIndex>(catalogue_, services_.pictures);
    searchWindow_ =
        std::make_unique<SearchWindow>([this]() -> const reading::BookSearch& { return bookIndex_->search(); },
                                       [this](const reading::SearchHit& hit) { openFound(hit); });
  }
  searchWindow_->present();
}

std::optional<ScreenId> ScreenRegistry::shownScreen() const {
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    if (isShown(ScreenId(slot))) return ScreenId(slot);
  }
  return std::nullopt;
}

void ScreenRegistry::openFound(const reading::SearchHit& hit) {
  const ScreenId from = shownScreen().value_or(history_.current());
  goFromTo(from, hit.screen);
  if (quitting_) return;
  ScreenWindow& window = screen(hit.screen).window();
  const QRect place = controlPlace(window, hit.control);
  if (!place.isEmpty()) window.clientArea().markFound(place);
}

void ScreenRegistry::handleReading(ReadingRequest request) {
  if (quitting_) return;
  switch (request) {
    case ReadingRequest::Read: readShownScreen(); break;
    case ReadingRequest::PauseOrResume:
      if (reader_) reader_->pauseOrResume();
      break;
    case ReadingRequest::Stop: stopReading(); break;
    case ReadingRequest::Faster:
      if (reader_) reader_->faster();
      break;
    case ReadingRequest::Slower:
      if (reader_) reader_->slower();
      break;
  }
}

bool ScreenRegistry::hasVoice(ScreenWindow& window) {
  // The service is asked again each time until it answers: speech-dispatcher
  // may be installed or started while the program runs.
  if (!speech_) speech_ = services_.makeSpeech();
  if (speech_ && speech_->isAvailable()) return true;
  reader_.reset();
  speech_.reset();
  services_.information.show(&window, QStringLiteral("Leggi ad alta voce"),
                             QStringLiteral("La lettura ad alta voce non è disponibile: sul computer non c'è un "
                                            "servizio di sintesi vocale con una voce italiana."));
  return false;
}

void ScreenRegistry::readShownScreen() {
  const std::optional<ScreenId> id = shownScreen();
  if (!id) return;
  ScreenWindow& window = screen(*id).window();
  if (!hasVoice(window)) return;
  if (!reader_) reader_ = std::make_unique<ReadAloud>(*speech_);
  stopReading();
  readScreen_ = *id;
  reader_->onBlock = [&window](const SpokenBlock* block) {
    window.clientArea().markReading(block != nullptr ? controlPlace(window, block->control) : QRect());
  };
  reader_->read(blocksInView(window));
}

// An open information box is what the reader has before them: its title
// and text are read. Otherwise the screen, in its reading order.
std::vector<SpokenBlock> ScreenRegistry::blocksInView(const ScreenWindow& window) const {
  if (const auto* box = qobject_cast<const QMessageBox*>(QApplication::activeModalWidget())) {
    return {{box->windowTitle(), QString()}, {box->text().simplified(), QString()}};
  }
  // What a link does is no matter to the voice: it reads the words.
  const reading::ActionLookup noActions = [](const ControlDef&) { return ControlAction{}; };
  return spokenBlocks(reading::readScreen(window, services_.pictures, noActions));
}

void ScreenRegistry::stopReading() {
  readScreen_.reset();
  if (reader_) reader_->stop();
}

void ScreenRegistry::stepAlongHistory(ScreenId from, std::optional<ScreenId> to) {
  if (!to || quitting_) return;
  show(*to);
  if (from != *to) hide(from);
}

void ScreenRegistry::quit() {
  if (quitting_) return;
  stopReading();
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
