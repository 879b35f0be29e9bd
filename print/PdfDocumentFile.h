#pragma once
// A PDF document written to a file all or nothing, under a name of its own.
//
// Opening takes the first free name of the series "name.pdf", "name (2).pdf",
// "name (3).pdf"... by creating it, empty, with O_EXCL and O_NOFOLLOW: what
// is already there, a file or a link, is never written through or replaced.
// The pages go to a temporary file beside it, which takes the name's place
// only when every byte is on the disk. A folder that cannot be written or a
// disk that fills up leaves nothing behind, neither the temporary file nor
// the name taken.

#include <QPdfWriter>
#include <QString>
#include <QTemporaryFile>

#include <sys/types.h>

#include <memory>
#include <optional>

class PdfDocumentFile {
 public:
  // The names tried before giving up: a folder holding that many documents
  // of one second is not one to write into.
  static constexpr int kMaxNames = 100;

  PdfDocumentFile() = default;
  ~PdfDocumentFile();
  PdfDocumentFile(const PdfDocumentFile&) = delete;
  PdfDocumentFile& operator=(const PdfDocumentFile&) = delete;

  // Takes a free name for `path` and opens the temporary file in its folder;
  // nullopt on success, else why not, in the user's words.
  std::optional<QString> open(const QString& path, const QString& title);
  // The name taken, while open and after the commit.
  QString fileName() const { return name_; }
  // The device to paint the pages on, while open.
  QPagedPaintDevice* device() { return writer_.get(); }
  // After the painter has ended: puts the file in place, or throws it away
  // and says why.
  std::optional<QString> commit();
  // Throws the document away.
  void cancel();
  // Why the pages could not be written, in the user's words.
  QString writingFailed() const;

 private:
  bool takeFreeName(const QString& path);
  void giveBackName();

  QString name_;
  dev_t nameDevice_ = 0;
  ino_t nameInode_ = 0;
  bool holdsName_ = false;
  std::unique_ptr<QTemporaryFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
};
