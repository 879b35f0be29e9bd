#include "ui/ControlWidgets.h"

#include <QKeyEvent>
#include <QPainter>

void ScreenButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// The client area draws every control at its scale; the widget only stands
// for the control.
void ScreenButton::paintEvent(QPaintEvent*) {}

// The classic raised button: face, a two-step bevel (sunken while pressed),
// the caption centred with its access key underlined, a dotted focus mark.
void ScreenButton::paintModel(QPainter& painter) const {
  painter.save();
  const QRect face = designRect();
  painter.fillRect(face, palette().color(QPalette::Button));
  const bool sunken = isDown();
  const QColor light(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
  const auto bevel = [&](QRect r, QColor topLeft, QColor bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  };
  if (sunken) {
    bevel(face.adjusted(0, 0, -1, -1), dark, dark);
    bevel(face.adjusted(1, 1, -2, -2), shadow, shadow);
  } else {
    bevel(face.adjusted(0, 0, -1, -1), light, dark);
    bevel(face.adjusted(1, 1, -2, -2), palette().color(QPalette::Button), shadow);
  }
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::ButtonText));
  const QRect caption = face.translated(sunken ? QPoint(1, 1) : QPoint(0, 0));
  painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
  if (hasFocus()) {
    painter.setPen(QPen(dark, 1, Qt::DotLine));
    painter.drawRect(face.adjusted(4, 4, -5, -5));
  }
  painter.restore();
}

void ScreenCheckBox::paintEvent(QPaintEvent*) {}

void ScreenCheckBox::paintModel(QPainter& painter) const {
  painter.save();
  const QRect whole = designRect();
  painter.fillRect(whole, palette().color(QPalette::Window));
  constexpr int kBox = 13;
  const QRect box(0, (whole.height() - kBox) / 2, kBox, kBox);
  painter.fillRect(box, Qt::white);
  // Sunken edge: dark above and left, light below and right.
  painter.setPen(QColor(128, 128, 128));
  painter.drawLine(box.topLeft(), box.topRight());
  painter.drawLine(box.topLeft(), box.bottomLeft());
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(box.bottomLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomRight());
  painter.setPen(Qt::black);
  painter.drawRect(box.adjusted(1, 1, -2, -2));
  if (isChecked()) {
    const QPoint tick[] = {box.topLeft() + QPoint(3, 6), box.topLeft() + QPoint(5, 8), box.topLeft() + QPoint(9, 4)};
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPolyline(tick, 3);
  }
  const QRect caption = whole.adjusted(kBox + 2, 0, 0, 0);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
  if (hasFocus()) {
    const QRect textRect = painter.boundingRect(caption, Qt::AlignLeft | Qt::AlignVCenter, text());
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(textRect.adjusted(-1, 0, 0, -1));
  }
  painter.restore();
}

FrameWidget::FrameWidget(EventSink& events, QWidget* parent, QString caption, QColor captionColour, QFont font)
    : PaintedLayer(events, parent),
      caption_(std::move(caption)),
      captionColour_(std::move(captionColour)),
      captionFont_(std::move(font)) {}

void FrameWidget::paintBackground(QPainter& painter) const {
  painter.fillRect(designRect(), fill());
  const QFontMetrics metrics(captionFont_);
  const int borderTop = metrics.height() / 2;
  const QRect border = designRect().adjusted(0, borderTop, -2, -2);
  // Etched: a dark line with a light one beside it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(border);
  painter.setPen(QColor(255, 255, 255));
  painter.drawRect(border.translated(1, 1));
  if (caption_.isEmpty()) return;
  painter.save();
  const QRect captionRect(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
  painter.fillRect(captionRect, fill());
  painter.setFont(captionFont_);
  painter.setPen(captionColour_);
  painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
  painter.restore();
}

PictureBoxWidget::PictureBoxWidget(QWidget* parent, QColor back, SharedPicture picture)
    : QFrame(parent), back_(std::move(back)), picture_(std::move(picture)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBorderWidth);
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {}

void PictureBoxWidget::paintModel(QPainter& painter) const {
  painter.save();
  const QRect inside = designRect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
  painter.fillRect(inside, back_);
  if (picture_) {
    // The picture is cut at the border; the border itself is drawn outside
    // that cut.
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    picture_->draw(painter, inside.topLeft());
    painter.restore();
  }
  // The sunken border: shadow and dark above and left, light and face below
  // and right.
  const QRect outer = designRect();
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  const auto edge = [&](QRect r, QColor topLeft, QColor bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  };
  edge(outer, QColor(128, 128, 128), QColor(255, 255, 255));
  edge(inner, QColor(0, 0, 0), QColor(192, 192, 192));
  painter.restore();
}
