#pragma once
// The printer: takes pages in order and, when the document ends, releases them
// to the system's default printer as one job.

#include <QString>

#include <functional>
#include <string_view>

class QPainter;
class QSize;

// What became of a document.
struct PrintOutcome {
  enum class Kind {
    Printed,     // handed to the default printer
    SavedAsPdf,  // no printer on the system: saved as a PDF file, `detail` is its path
    Failed,      // abandoned, nothing left queued; `detail` says why
    NotSaved,    // no printer, and the PDF file could not be written: no file
                 // was left; `detail` says why
  };
  Kind kind = Kind::Printed;
  QString detail;
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // Adds the next page: `paint` draws it, `size` pixels large, from the
  // painter's origin. The page keeps what it shows at this moment.
  virtual void addPage(std::string_view name, QSize size, const std::function<void(QPainter&)>& paint) = 0;
  // Ends the document: every page added since the last end, as one job.
  virtual PrintOutcome endDocument() = 0;
};
