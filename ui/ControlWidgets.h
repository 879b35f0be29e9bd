#pragma once
// The windowed controls: push button, check box, frame, picture box. They lie
// above the painted controls of their container.

#include "media/Picture.h"
#include "ui/ModelPainted.h"
#include "ui/PaintedLayer.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

// A push button that Enter presses as well as Space, as on the original
// desktop, wherever the button sits.
class ScreenButton final : public QPushButton, public ModelPainted {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  void paintModel(QPainter& painter) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// A check box drawn as on the desktop the screens were made for: a 13-pixel
// sunken box at the left, the caption just after it, on the back colour.
// The toolkit's own styles leave the caption less room than the designs give it.
class ScreenCheckBox final : public QCheckBox, public ModelPainted {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;
  void paintModel(QPainter& painter) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

// A group box: back colour, an etched border, the caption at its top-left, and
// its own painted and windowed children, cut off at its edges.
class FrameWidget final : public PaintedLayer {
  Q_OBJECT
 public:
  FrameWidget(EventSink& events, QWidget* parent, QString caption, QColor captionColour, QFont font);

 protected:
  void paintBackground(QPainter& painter) const override;

 private:
  QString caption_;
  QColor captionColour_;
  QFont captionFont_;
};

// A sunken box showing its picture at the inside's top-left, cut off at the
// inside of its border.
class PictureBoxWidget final : public QFrame, public ModelPainted {
  Q_OBJECT
 public:
  PictureBoxWidget(QWidget* parent, QColor back, SharedPicture picture);
  void paintModel(QPainter& painter) const override;
  const SharedPicture& picture() const { return picture_; }
  // The sunken border's width, inside which the picture lies.
  static constexpr int kBorderWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor back_;
  SharedPicture picture_;
};
