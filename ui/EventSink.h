#pragma once
// Where a screen window sends what the user does: the events that have
// handlers, and the request to close the window.

#include "ui/EventHandler.h"

class EventSink {
 public:
  virtual ~EventSink() = default;
  // Runs `handler` for the window's screen; `argument` is the control-array
  // index or the media player's notification code.
  virtual void deliver(const EventHandler& handler, int argument) = 0;
  // The window's close button or the system's close command.
  virtual void closeRequested() = 0;
  // F11: full screen on or off. The program decides for all its windows.
  virtual void fullScreenToggleRequested() {}
  // Alt+Left and Alt+Right, the mouse's back and forward buttons: the
  // reader's way back through the screens seen, and forward again.
  virtual void backRequested() {}
  virtual void forwardRequested() {}
};
