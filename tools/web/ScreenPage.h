#pragma once
// One screen as HTML: a box of the designed client size holding every visible
// control at its designed place and size, in the fonts and colours the
// program draws with; links and buttons for what the controls do; a dialog
// for each information box; the page's menu.
//
// The order of the elements is the order the keyboard takes: the title
// headings, the buttons and check box in the screen's tab order, then the
// rest in reading order (so its links come top to bottom, left to right),
// then the frames with their own links, as the program's windows have it.
// Which control lies on top comes from z-index, not from the order.

#include "reading/ControlAction.h"
#include "tools/web/PageHead.h"
#include "tools/web/ScreenModels.h"
#include "ui/ScreenDefinition.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class SiteFonts;
class SitePictures;
class ScreenWindow;

// What a click on a control does, by control.
using ActionLookup = std::function<ControlAction(const ControlDef&)>;

struct ScreenPageParts {
  QString box;                // the screen's box with its controls
  QString dialogs;            // the information boxes its controls open
  QString menu;               // the menu bar
  QString reading;            // the reading view, made from the screen's reading model (ReadingView.h)
  QStringList colourChanges;  // text colours made darker or lighter to read well
};

struct ScreenPageInput {
  const ScreenWindow& window;
  const std::map<std::string, ImageAnimation>& animations;
  ActionLookup actions;
  SitePictures& pictures;
  SiteFonts& fonts;
  SharedPicture background;  // the screen's background picture, if it has one
};

enum class PageUse {
  Screen,  // the screen's own page: a <main> with ids, links and dialogs
  Print,   // one sheet of the print-all page: no ids, nothing to click
};

ScreenPageParts makeScreenPage(const ScreenPageInput& input, PageUse use);

// The whole HTML document of a screen's own page.
QString screenDocument(const ScreenWindow& window, const ScreenPageParts& parts, const PageHead& head);

// The scale that fits a box of `size` CSS pixels on a landscape A4 sheet.
double printScale(QSize size);
