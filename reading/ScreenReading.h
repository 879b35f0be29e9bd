#pragma once
// The reading model of one loaded screen (ReadingModel.h). What a link or a
// button does is asked of `actions`: the program and the website each know
// it their own way (the website by running the screen's handlers against
// recording services).

#include "reading/ReadingModel.h"
#include "ui/ScreenDefinition.h"

#include <functional>

class PictureLibrary;
class ScreenWindow;

namespace reading {

using ActionLookup = std::function<ControlAction(const ControlDef&)>;

ScreenReading readScreen(const ScreenWindow& window, const PictureLibrary& pictures, const ActionLookup& actions);

// The blocks a picture gives: a page's structured text, a chart's title and
// table (with the picture), or the picture with its description. `itemName`
// is the item the picture was made from, when it is known.
std::vector<Block> readPictureItem(const SharedPicture& picture, std::string_view itemName, const QString& description);

// The id a screen control has on a page: its name, and its index in an array.
QString controlId(const ControlDef& control);

}  // namespace reading
