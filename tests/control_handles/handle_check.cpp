// One handle checked against a control table, as a screen source checks its
// handlers' handles. The build defines one OLIO_HANDLE_... to pick the handle:
// the first two name a control the table has and must compile, the others
// must fail the build at the static_assert.

#include "ui/ControlHandle.h"

namespace {

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kFrameControls[] = {
    {.kind = ControlKind::Image, .name = "imgInside"},
};

constexpr ControlDef kControls[] = {
    {.kind = ControlKind::CheckBox, .name = "chk1"},
    {.kind = ControlKind::Label, .name = "Label1"},
    {.kind = ControlKind::Frame, .name = "Frame1", .children = kFrameControls},
};
// clang-format on

#if defined(OLIO_HANDLE_RIGHT_NAME)
constexpr LabelControl kHandle{"Label1"};
#elif defined(OLIO_HANDLE_INSIDE_A_FRAME)
constexpr ImageControl kHandle{"imgInside"};
#elif defined(OLIO_HANDLE_MISSPELT_NAME)
constexpr LabelControl kHandle{"Lable1"};
#elif defined(OLIO_HANDLE_WRONG_KIND)
constexpr CheckBoxControl kHandle{"Label1"};
#elif defined(OLIO_HANDLE_FRAME_AS_IMAGE)
constexpr ImageControl kHandle{"Frame1"};
#endif

static_assert(declares(kControls, kHandle));

}  // namespace
