#pragma once
// Which of a layer's painted controls a reader meets: the ones the screen
// shows. A screen reader (PaintedLayerAccessible) and the reading model
// (reading/) read the same ones, so that a frame of the title's flag that
// the animation covers, or a label under a frame, is read by neither.

class PaintedLayer;
struct PaintedControl;

bool isSeen(const PaintedLayer& layer, const PaintedControl& control);
