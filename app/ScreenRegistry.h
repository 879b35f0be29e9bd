#pragma once
// The screen registry: one slot per screen, filled the first time the screen
// is named and kept until the program ends. It offers the navigation
// primitives every handler is built from, delivers events to handlers, and
// starts the program on the title screen.

#include "app/NavigationHistory.h"
#include "app/PlatformServices.h"
#include "app/SpokenBlocks.h"
#include "ui/ReadingRequest.h"
#include "ui/ScreenDefinition.h"

#include <array>
#include <memory>
#include <span>

class BookIndex;
class ReadAloud;
class SpeechEngine;
class Screen;
class ScreenWindow;
class SearchWindow;
namespace reading {
struct SearchHit;
}

// The definitions of all screens, in slot order.
using ScreenCatalogue = std::span<const ScreenDefinition* const, kScreenCount>;

class ScreenRegistry {
 public:
  ScreenRegistry(ScreenCatalogue catalogue, const PlatformServices& services);
  ~ScreenRegistry();
  ScreenRegistry(const ScreenRegistry&) = delete;
  ScreenRegistry& operator=(const ScreenRegistry&) = delete;

  // Loads the title screen and shows it.
  void start();

  // The screen's one instance, loaded on first use: window and controls
  // built, timers started, load step run, before this returns.
  Screen& screen(ScreenId id);
  bool isLoaded(ScreenId id) const;
  bool isShown(ScreenId id) const;

  // Visible, maximised, in front and active; the caller goes on at once.
  void show(ScreenId id);
  // Invisible; everything the screen holds is kept and its timers run on.
  void hide(ScreenId id);
  // Show `to`, then hide `from`: one window stays visible throughout.
  void goFromTo(ScreenId from, ScreenId to);
  // Hide `from`, then show `to`.
  void hideThenShow(ScreenId from, ScreenId to);
  // Back to the screen the reader came from, or forward again after going
  // back, the way goFromTo goes; nothing where the history ends. The
  // screens' own buttons keep their designed targets: these are the
  // reader's way, not the screens'.
  void goBack();
  void goForward();

  // The book's search window, made on first use; its index is made when the
  // reader first types. A result opens its screen from the screen in view,
  // the way goFromTo goes, and marks the place found for a few seconds.
  void showSearch();
  SearchWindow* searchWindow() const { return searchWindow_.get(); }
  void openFound(const reading::SearchHit& hit);
  // Reading aloud: the screen in view, its blocks in reading order, each
  // marked on the screen while it is heard. Reading stops when another screen
  // comes into view. Without a speech service a message says so.
  void handleReading(ReadingRequest request);
  const ReadAloud* reader() const { return reader_.get(); }

  // The screen shown now (after a navigation, the only one).
  std::optional<ScreenId> shownScreen() const;
  // Ends the program at once: no further handler runs, every window goes.
  void quit();
  bool hasQuit() const { return quitting_; }

  // Full screen is the program's mode, not one window's: while it is on,
  // every screen shows on the whole display, without title bar or panel.
  void toggleFullScreen();

  // Runs one handler to its end. A platform operation that fails inside it
  // shows the platform's error message and ends the program.
  void dispatch(const EventHandler& handler, Screen& screen, int argument);

 private:
  Screen& load(ScreenId id);
  void showInMode(ScreenWindow& window) const;
  void stepAlongHistory(ScreenId from, std::optional<ScreenId> to);
  bool hasVoice(ScreenWindow& window);
  void readShownScreen();
  std::vector<SpokenBlock> blocksInView(const ScreenWindow& window) const;
  void stopReading();

  ScreenCatalogue catalogue_;
  const PlatformServices services_;
  std::array<std::unique_ptr<Screen>, kScreenCount> slots_;
  NavigationHistory history_{ScreenId::frmTitolo};
  std::unique_ptr<BookIndex> bookIndex_;
  std::unique_ptr<SearchWindow> searchWindow_;
  // After the screens, so that the voice and its marks go first.
  std::unique_ptr<SpeechEngine> speech_;
  std::unique_ptr<ReadAloud> reader_;
  std::optional<ScreenId> readScreen_;
  bool quitting_ = false;
  bool fullScreen_ = false;
};
