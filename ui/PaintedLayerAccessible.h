#pragma once
// What a screen reader finds in a layer of painted controls. The painted
// controls are no widgets, so the layer's accessible interface stands for
// them: it lists its windowed controls and its painted ones together, in
// reading order, each painted one as a PaintedControlAccessible.

#include <QAccessibleWidget>

#include <map>
#include <vector>

class PaintedLayer;
struct PaintedControl;

class PaintedLayerAccessible final : public QAccessibleWidget {
 public:
  explicit PaintedLayerAccessible(PaintedLayer* layer);
  ~PaintedLayerAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // The interface of one of the layer's painted controls, made on first use
  // and kept as long as the layer's.
  QAccessibleInterface* interfaceFor(const PaintedControl& control) const;

 private:
  PaintedLayer* layer() const;
  std::vector<QAccessibleInterface*> children() const;
  bool isShown(const PaintedControl& control) const;

  mutable std::map<const PaintedControl*, QAccessible::Id> painted_;
};

// Makes painted layers, their controls and picture boxes known to the
// accessibility framework; the first call does it, later calls nothing.
void installScreenAccessibility();

// Tells a screen reader that a label of `layer` has a new caption.
void announceNameChange(PaintedLayer& layer, const PaintedControl& label);
