#pragma once
// What a click on a control (or a menu item) does, found out by running the
// screen's own handler against recording services: the site turns each kind
// into a link, a dialog or a print command.

#include "ui/ScreenId.h"

#include <QString>

#include <vector>

struct ControlAction {
  enum class Kind {
    Nothing,      // no handler, or one that changes nothing a page can show
    GoTo,         // another screen comes up: `target`
    Information,  // an information box: `title`, `text`
    Quit,         // the program ends
    PrintThis,    // this screen alone goes to the printer
    PrintAll,     // several screens go to the printer: `pages`, in order
  };
  Kind kind = Kind::Nothing;
  ScreenId target = ScreenId::frmTitolo;
  QString title;
  QString text;
  std::vector<ScreenId> pages;
};
