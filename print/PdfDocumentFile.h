#pragma once
// A PDF document written to a file all or nothing: the pages go to a
// temporary file beside it, which takes the file's name only when every byte
// is on the disk. A folder that cannot be written or a disk that fills up
// leaves no file behind that claims to be the document.

#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include <memory>
#include <optional>

class PdfDocumentFile {
 public:
  // Opens the temporary file in the file's folder; nullopt on success, else
  // why not, in the user's words.
  std::optional<QString> open(const QString& path, const QString& title);
  // The device to paint the pages on, while open.
  QPagedPaintDevice* device() { return writer_.get(); }
  // After the painter has ended: puts the file in place, or throws it away
  // and says why.
  std::optional<QString> commit();
  // Throws the document away.
  void cancel();

 private:
  std::unique_ptr<QSaveFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
};
