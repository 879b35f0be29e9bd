#pragma once
// The printer service on Qt Print Support: the default printer of the system
// (CUPS), no dialog, no choice of printer, paper or copies. Each page is drawn
// on the printer when it is added, from the screen model, scaled to the
// printable area with its proportions kept, so text stays text; the job goes
// to the printer when the document ends. With no printer at all, the document
// is saved as a PDF file in the user's documents folder, all or nothing.

#include "print/PrinterService.h"

#include <QPainter>
#include <QSize>

#include <memory>

class PdfDocumentFile;
class QPagedPaintDevice;
class QPrinter;

class QtPrinterService final : public PrinterService {
 public:
  // Whether the system has any printer at all.
  using PrinterCheck = std::function<bool()>;
  static bool systemHasPrinter();

  explicit QtPrinterService(PrinterCheck hasPrinter = systemHasPrinter);
  // Writes every document to this PDF file instead of a printer.
  explicit QtPrinterService(QString pdfFile);
  ~QtPrinterService() override;

  void addPage(std::string_view name, QSize size, const std::function<void(QPainter&)>& paint) override;
  PrintOutcome endDocument() override;

 private:
  void beginDocument();
  void fail(const QString& why);
  bool failed() const;

  PrinterCheck hasPrinter_;
  QString pdfFile_;
  bool open_ = false;                     // a document has begun and not ended
  std::unique_ptr<QPrinter> printer_;     // the document on the printer,
  std::unique_ptr<PdfDocumentFile> pdf_;  // or the document saved as a PDF file
  QPagedPaintDevice* device_ = nullptr;   // whichever of the two takes the pages
  QPainter painter_;
  PrintOutcome outcome_;
  int pages_ = 0;
};
