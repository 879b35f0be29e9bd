#pragma once
// An enhanced metafile as a picture: parsed once, drawn as often as
// painting needs, at natural size or into any rectangle.

#include "media/Picture.h"
#include "media/emf/EmfCommands.h"

#include <QRectF>

class EmfPicture final : public Picture {
 public:
  explicit EmfPicture(emf::EmfDocument document);

  // The frame rectangle converted from hundredths of a millimetre.
  QSize naturalSizeTwips() const override;
  // The frame at natural size (15 twips per pixel) with its top-left corner
  // at `topLeft`.
  void draw(QPainter& painter, QPoint topLeft) const override;
  // The frame stretched onto `target` (painter coordinates): vector drawing,
  // crisp at any scale, on screen and on paper.
  void drawInto(QPainter& painter, const QRectF& target) const;

  const emf::EmrHeader& header() const { return document_.header; }
  const emf::EmfDocument& document() const { return document_; }

 private:
  emf::EmfDocument document_;
  QSize naturalSize_;
};
