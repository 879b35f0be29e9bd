#include "print/QtPrinterService.h"

#include "print/CupsSubmission.h"
#include "print/PdfDocumentFile.h"

#include <QDateTime>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

const QString kDocumentName = QStringLiteral("Olio di oliva");

// Where a document goes when the system has no printer.
QString pdfInDocuments() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  QDir().mkpath(folder);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
  return QDir(folder).filePath(QStringLiteral("Olio di oliva - stampa %1.pdf").arg(stamp));
}

// Scales a page into the printable area, proportions kept, centred across
// and at the top.
void placePage(QPainter& painter, const QRectF& paper, QSize page) {
  const qreal scale = std::min(paper.width() / page.width(), paper.height() / page.height());
  painter.translate((paper.width() - page.width() * scale) / 2, 0);
  painter.scale(scale, scale);
}

}  // namespace

bool QtPrinterService::systemHasPrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

QtPrinterService::QtPrinterService(PrinterCheck hasPrinter) : hasPrinter_(std::move(hasPrinter)) {}

QtPrinterService::QtPrinterService(QString pdfFile) : hasPrinter_(systemHasPrinter), pdfFile_(std::move(pdfFile)) {}

QtPrinterService::~QtPrinterService() {
  if (open_) fail(QString());
}

void QtPrinterService::beginDocument() {
  open_ = true;
  outcome_ = {};
  pages_ = 0;
  if (!pdfFile_.isEmpty() || !hasPrinter_()) {
    const QString file = pdfFile_.isEmpty() ? pdfInDocuments() : pdfFile_;
    pdf_ = std::make_unique<PdfDocumentFile>();
    if (const auto why = pdf_->open(file, kDocumentName)) {
      fail(*why);
      return;
    }
    device_ = pdf_->device();
    outcome_ = {PrintOutcome::Kind::SavedAsPdf, pdf_->fileName()};
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(kDocumentName);
    device_ = printer_.get();
  }
  if (!painter_.begin(device_)) fail(QStringLiteral("la stampante non risponde"));
}

bool QtPrinterService::failed() const {
  return outcome_.kind == PrintOutcome::Kind::Failed || outcome_.kind == PrintOutcome::Kind::NotSaved;
}

void QtPrinterService::fail(const QString& why) {
  // Abandon the job: nothing half-printed stays queued, no half-written file
  // stays on the disk.
  if (painter_.isActive()) painter_.end();
  if (printer_) printer_->abort();
  if (pdf_) pdf_->cancel();
  outcome_ = {pdf_ ? PrintOutcome::Kind::NotSaved : PrintOutcome::Kind::Failed, why};
}

void QtPrinterService::addPage(std::string_view, QSize size, const std::function<void(QPainter&)>& paint) {
  if (!open_) beginDocument();
  if (failed()) return;
  if (pages_ > 0 && !device_->newPage()) {
    fail(pdf_ ? pdf_->writingFailed() : QStringLiteral("la stampante ha interrotto il lavoro"));
    return;
  }
  ++pages_;
  painter_.save();
  placePage(painter_, device_->pageLayout().paintRectPixels(device_->logicalDpiX()), size);
  paint(painter_);
  painter_.restore();
}

PrintOutcome QtPrinterService::endDocument() {
  if (!open_) return {};
  if (!failed()) {
    const bool ended = painter_.end();
    if (pdf_) {
      if (const auto why =
              ended ? pdf_->commit() : std::optional(QStringLiteral("il documento non si è potuto chiudere")))
        fail(*why);
    } else if (!ended || printer_->printerState() == QPrinter::Error) {
      fail(QStringLiteral("la stampante ha segnalato un errore"));
    } else if (const auto why = cupsRefusedLastJob()) {
      fail(QStringLiteral("il servizio di stampa non ha accettato il lavoro: %1").arg(*why));
    }
  }
  open_ = false;
  device_ = nullptr;
  printer_.reset();
  pdf_.reset();
  return std::exchange(outcome_, {});
}
