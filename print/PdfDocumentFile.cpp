#include "print/PdfDocumentFile.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

std::optional<QString> PdfDocumentFile::open(const QString& path, const QString& title) {
  const QString folder = QFileInfo(path).absolutePath();
  file_ = std::make_unique<QSaveFile>(path);
  if (!file_->open(QIODevice::WriteOnly)) {
    file_.reset();
    return QStringLiteral("non si può scrivere nella cartella %1").arg(QDir::toNativeSeparators(folder));
  }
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
  const bool written = file_->commit();  // false after any failed write: the temporary file is removed
  const QString folder = QFileInfo(file_->fileName()).absolutePath();
  file_.reset();
  if (written) return std::nullopt;
  return QStringLiteral("la scrittura nella cartella %1 non è riuscita, forse il disco è pieno")
      .arg(QDir::toNativeSeparators(folder));
}

void PdfDocumentFile::cancel() {
  writer_.reset();
  if (file_) file_->cancelWriting();
  file_.reset();  // an uncommitted save file removes its temporary file
}
