#include "print/PdfDocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString nthName(const QString& path, int n) {
  if (n == 1) return path;
  const QFileInfo info(path);
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  return QDir(info.path()).filePath(QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(n).arg(suffix));
}

QString cannotWriteIn(const QString& folder) {
  return QStringLiteral("non si può scrivere nella cartella %1").arg(QDir::toNativeSeparators(folder));
}

}  // namespace

PdfDocumentFile::~PdfDocumentFile() { cancel(); }

bool PdfDocumentFile::takeFreeName(const QString& path) {
  for (int n = 1; n <= kMaxNames; ++n) {
    const QString candidate = nthName(path, n);
    const QByteArray local = QFile::encodeName(candidate);
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    struct stat taken {};
    const bool known = ::fstat(fd, &taken) == 0;
    ::close(fd);
    name_ = candidate;
    nameDevice_ = taken.st_dev;
    nameInode_ = taken.st_ino;
    holdsName_ = true;
    if (!known) giveBackName();
    return known;
  }
  return false;
}

// Removes the empty file that held the name, if it is still the one made
// here: whatever has taken its place since is not this document's to remove.
void PdfDocumentFile::giveBackName() {
  if (!holdsName_) return;
  holdsName_ = false;
  const QByteArray local = QFile::encodeName(name_);
  struct stat now {};
  if (::lstat(local.constData(), &now) == 0 && now.st_dev == nameDevice_ && now.st_ino == nameInode_ &&
      now.st_size == 0) {
    ::unlink(local.constData());
  }
}

std::optional<QString> PdfDocumentFile::open(const QString& path, const QString& title) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!takeFreeName(QFileInfo(path).absoluteFilePath())) return cannotWriteIn(folder);
  file_ = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".olio-XXXXXX.pdf")));
  if (!file_->open()) {
    file_.reset();
    giveBackName();
    return cannotWriteIn(folder);
  }
  // A temporary file is the user's alone; the document is as any file the
  // user makes.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(file_->handle(), 0666 & ~mask);
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  // The same paper and resolution as a PDF printed through the printer
  // dialog's defaults.
  const QPrinter reference(QPrinter::HighResolution);
  writer_->setResolution(reference.resolution());
  writer_->setPageLayout(reference.pageLayout());
  writer_->setTitle(title);
  return std::nullopt;
}

std::optional<QString> PdfDocumentFile::commit() {
  writer_.reset();
  if (!file_) return QStringLiteral("il documento non è stato aperto");
  // Any failed write leaves its error on the file; the bytes must be on the
  // disk before the document takes its name.
  const bool written = file_->error() == QFileDevice::NoError && file_->flush() && ::fsync(file_->handle()) == 0;
  // rename replaces the name's own entry, the empty file made for it: it
  // neither follows a link put there since nor writes into anything.
  if (written &&
      ::rename(QFile::encodeName(file_->fileName()).constData(), QFile::encodeName(name_).constData()) == 0) {
    file_->setAutoRemove(false);
    file_.reset();
    holdsName_ = false;
    return std::nullopt;
  }
  cancel();
  return writingFailed();
}

QString PdfDocumentFile::writingFailed() const {
  return QStringLiteral("la scrittura nella cartella %1 non è riuscita, forse il disco è pieno")
      .arg(QDir::toNativeSeparators(QFileInfo(name_).absolutePath()));
}

void PdfDocumentFile::cancel() {
  writer_.reset();
  file_.reset();  // a temporary file removes itself
  giveBackName();
}
