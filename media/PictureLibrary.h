#pragma once
// Where screens get their pictures, cursors and window icons: the items built
// into the program, by name ("frmTitolo.Image1.Picture", "frmTitolo.Icon").
// A name without an item gives nothing; the screen then shows no picture.

#include "media/Picture.h"

#include <QCursor>
#include <QIcon>
#include <QString>

#include <optional>
#include <string_view>

class PictureLibrary {
 public:
  virtual ~PictureLibrary() = default;
  virtual SharedPicture picture(std::string_view itemName) const = 0;
  virtual std::optional<QCursor> cursor(std::string_view itemName) const = 0;
  virtual QIcon icon(std::string_view itemName) const = 0;
  // What the named picture shows, in a few Italian words, for a screen
  // reader; empty where nobody wrote it down.
  virtual QString description(std::string_view) const { return {}; }
};

// A library with no items, for screens whose pictures are not built in.
class EmptyPictureLibrary final : public PictureLibrary {
 public:
  SharedPicture picture(std::string_view) const override { return nullptr; }
  std::optional<QCursor> cursor(std::string_view) const override { return std::nullopt; }
  QIcon icon(std::string_view) const override { return {}; }
};
