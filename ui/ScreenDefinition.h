#pragma once
// Screen definitions: the static data a screen window is built from. Every
// screen of the program is one constant ScreenDefinition in screens/.
//
// Geometry is in twips relative to the container's client area (the window's,
// or the inside of the frame holding the control). Controls are listed front to
// back: the first listed lies on top.

#include "base/Twips.h"
#include "ui/Colour.h"
#include "ui/DesignFont.h"
#include "ui/EventHandler.h"
#include "ui/ScreenId.h"

#include <optional>
#include <span>
#include <string_view>

enum class ControlKind {
  Button,
  Label,  // a link label is a label with a custom pointer and a handler
  Image,
  Line,
  Frame,
  PictureBox,
  CheckBox,
  Timer,
  MenuItem,
  MediaPlayer,
};

enum class Alignment { Left, Centre };

inline constexpr int kNotInArray = -1;
inline constexpr int kNoTabStop = -1;

struct ControlDef {
  ControlKind kind = ControlKind::Label;
  std::string_view name{};
  int index = kNotInArray;  // member index within a control array

  TwipsPoint at{};  // left, top; a line's first end point X1,Y1
  TwipsSize size{};
  TwipsPoint lineEnd{};  // a line's second end point X2,Y2

  std::string_view caption{};  // "&" marks a button's access key; "-" a menu separator
  // A long label caption kept as a content text (assets/texts/<name>.txt):
  // when set, it is the caption instead of `caption`.
  std::string_view captionText{};
  std::optional<OleColour> backColour{};
  std::optional<OleColour> foreColour{};
  std::optional<DesignFont> font{};
  Alignment alignment = Alignment::Left;
  bool border = false;  // BorderStyle 1, single

  bool visible = true;
  // The item "<screen>.<control>.Picture" holds the control's picture.
  bool hasPicture = false;
  // MousePointer 99; the pointer shows only with a MouseIcon as well.
  bool customPointer = false;
  // The item "<screen>.<control>.MouseIcon" holds the control's cursor.
  bool hasMouseIcon = false;

  int value = 0;              // check box: 0 unticked, 1 ticked
  int intervalMs = 0;         // timer
  int tabIndex = kNoTabStop;  // keyboard order of focusable controls

  std::span<const ControlDef> children{};  // a frame's controls, a menu's items

  // The kind's one event: Click (buttons, labels, images, check box, menu
  // items), Timer (timer) or Done (media player).
  EventHandler handler{};

  constexpr bool isSeparator() const { return kind == ControlKind::MenuItem && caption == "-"; }
};

struct ScreenDefinition {
  ScreenId id = ScreenId::frmTitolo;
  std::string_view caption{};
  OleColour backColour{};
  // The designed window position is not kept: the windowing system places windows.
  TwipsSize designClientSize{};  // client area of the restored window

  bool hasBackgroundPicture = false;  // item "<screen>.Picture"
  bool customPointer = false;         // MousePointer 99 over the whole screen
  bool hasMouseIcon = false;          // item "<screen>.MouseIcon"
  std::optional<DesignFont> font{};   // screen font for controls that give none

  std::span<const ControlDef> controls{};
  std::span<const ControlDef> menu{};  // top-level menu items with their children

  ScreenHandler loadStep = nullptr;  // runs once, when the screen is first loaded
};
