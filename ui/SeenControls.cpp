#include "ui/SeenControls.h"

#include "media/bitmaps/BitmapPicture.h"
#include "ui/ModelPainted.h"
#include "ui/PaintedLayer.h"

namespace {

// Labels are always opaque, and so is a bitmap without an alpha channel;
// icons and metafiles let what lies beneath show through.
bool isOpaque(const PaintedControl& control) {
  if (control.definition->kind == ControlKind::Label) return true;
  const auto* bitmap = dynamic_cast<const BitmapPicture*>(control.picture.get());
  return bitmap != nullptr && !bitmap->image().hasAlphaChannel();
}

// A picture whose middle lies under an opaque painted control above it
// shows at most an edge: the title screen's stock frames of the flag lie
// under the animated one.
bool liesUnderAnotherPicture(const PaintedLayer& layer, const PaintedControl& control) {
  for (const PaintedControl& above : layer.controls()) {
    if (&above == &control) return false;
    if (above.visible && isOpaque(above) && above.rect.contains(control.rect.center())) return true;
  }
  return false;
}

}  // namespace

// Lines say nothing, an image without a picture shows nothing, a picture
// under another is not seen, and a label under a windowed control is never
// seen; every other visible control counts. A link always counts: the
// keyboard reaches it.
bool isSeen(const PaintedLayer& layer, const PaintedControl& control) {
  if (!control.visible || control.definition->kind == ControlKind::Line) return false;
  if (!control.isLink()) {
    if (control.definition->kind == ControlKind::Label && control.caption.isEmpty()) return false;
    if (control.definition->kind == ControlKind::Image && !control.picture) return false;
    if (control.definition->kind == ControlKind::Image && liesUnderAnotherPicture(layer, control)) return false;
  }
  for (const QObject* child : layer.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    const auto* windowed = dynamic_cast<const ModelPainted*>(child);
    if (widget != nullptr && windowed != nullptr && widget->isVisibleTo(&layer) &&
        windowed->designGeometry().contains(control.rect)) {
      return false;
    }
  }
  return true;
}
