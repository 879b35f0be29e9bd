#pragma once
// Typed names of the controls a screen's handlers work on. A handler names
// its screen's check box, media player, images and labels through handles
// declared before the handlers; after the screen's control table, a
// static_assert per handle asks the table for a control of that name and
// kind:
//
//   constexpr CheckBoxControl kAnthemBox{"chk1"};
//   ...handlers...
//   constexpr ControlDef kControls[] = {...};
//   static_assert(declares(kControls, kAnthemBox));
//
// so a misspelt name, or a label passed where a check box is wanted, fails
// the build, as a misspelt handler does.

#include "ui/ScreenDefinition.h"

#include <span>
#include <string_view>

template <ControlKind Kind>
struct ControlHandle {
  std::string_view name;
};

using CheckBoxControl = ControlHandle<ControlKind::CheckBox>;
using ImageControl = ControlHandle<ControlKind::Image>;
using LabelControl = ControlHandle<ControlKind::Label>;
using MediaPlayerControl = ControlHandle<ControlKind::MediaPlayer>;

// Whether `controls`, or the controls of a frame among them, hold a control
// of the handle's kind with the handle's name.
template <ControlKind Kind>
consteval bool declares(std::span<const ControlDef> controls, ControlHandle<Kind> handle) {
  for (const ControlDef& control : controls) {
    if (control.kind == Kind && control.name == handle.name) return true;
    if (declares(control.children, handle)) return true;
  }
  return false;
}
