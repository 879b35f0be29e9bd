#pragma once
// The screen registry: one slot per screen, filled the first time the screen
// is named and kept until the program ends. It offers the navigation
// primitives every handler is built from, delivers events to handlers, and
// starts the program on the title screen.

#include "app/NavigationHistory.h"
#include "app/PlatformServices.h"
#include "ui/ScreenDefinition.h"

#include <array>
#include <memory>
#include <span>

class Screen;
class ScreenWindow;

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
  // Ends the program at once: no further handler runs, every window goes.
  void quit();
  bool hasQuit() const { return quitting_; }

  // Full screen is the program's mode, not one window's: while it is on,
  // every screen shows on the whole display, without title bar or panel.
  void toggleFullScreen();
  bool isFullScreen() const { return fullScreen_; }

  // Runs one handler to its end. A platform operation that fails inside it
  // shows the platform's error message and ends the program.
  void dispatch(const EventHandler& handler, Screen& screen, int argument);

 private:
  Screen& load(ScreenId id);
  void showInMode(ScreenWindow& window) const;
  void stepAlongHistory(ScreenId from, std::optional<ScreenId> to);

  ScreenCatalogue catalogue_;
  const PlatformServices services_;
  std::array<std::unique_ptr<Screen>, kScreenCount> slots_;
  NavigationHistory history_{ScreenId::frmTitolo};
  bool quitting_ = false;
  bool fullScreen_ = false;
};
