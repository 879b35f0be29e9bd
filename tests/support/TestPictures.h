#pragma once
// Pictures and a picture library for tests: solid rectangles of a given
// natural size, and cursors with a known hot spot.

#include "media/PictureLibrary.h"

#include <QPainter>
#include <QPixmap>

#include <map>
#include <string>

class SolidPicture final : public Picture {
 public:
  SolidPicture(QSize twips, QColor colour) : twips_(twips), colour_(colour) {}
  QSize naturalSizeTwips() const override { return twips_; }
  void draw(QPainter& painter, QPoint topLeft) const override {
    painter.fillRect(QRect(topLeft, sizeInPixels()), colour_);
  }

 private:
  QSize twips_;
  QColor colour_;
};

class TestPictureLibrary final : public PictureLibrary {
 public:
  std::map<std::string, SharedPicture, std::less<>> pictures;
  std::map<std::string, QCursor, std::less<>> cursors;

  SharedPicture picture(std::string_view name) const override {
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : found->second;
  }
  std::optional<QCursor> cursor(std::string_view name) const override {
    const auto found = cursors.find(name);
    if (found == cursors.end()) return std::nullopt;
    return found->second;
  }
  QIcon icon(std::string_view) const override { return {}; }
  std::map<std::string, QString, std::less<>> descriptions;
  QString description(std::string_view name) const override {
    const auto found = descriptions.find(name);
    return found == descriptions.end() ? QString() : found->second;
  }

  // A 32 x 32 cursor whose hot spot tells it apart.
  static QCursor markedCursor(int hotX, int hotY) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::white);
    return QCursor(pixmap, hotX, hotY);
  }
};
