#pragma once
// Finds out what each control does by doing it: loads the screen in a
// registry whose services only write down what they are asked (a box, a
// printed page, the end of the program), delivers the control's handler, and
// sees which screen is up afterwards. The links and boxes of the site come
// from the screens' own handlers, never from a table of their own.

#include "reading/ControlAction.h"
#include "ui/ScreenDefinition.h"

#include <memory>

class PictureLibrary;
class ScreenRegistry;

class ActionProbe {
 public:
  explicit ActionProbe(const PictureLibrary& pictures);
  ~ActionProbe();
  ActionProbe(const ActionProbe&) = delete;
  ActionProbe& operator=(const ActionProbe&) = delete;

  // What a click on `control` of `screen` does.
  ControlAction probe(ScreenId screen, const ControlDef& control);

 private:
  struct Recorder;
  void freshRegistry();
  void showOnly(ScreenId screen);

  const PictureLibrary& pictures_;
  std::unique_ptr<Recorder> recorder_;
  std::unique_ptr<ScreenRegistry> registry_;
};
