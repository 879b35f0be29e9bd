#include "print/PagePrinting.h"

#include "print/PrinterService.h"
#include "ui/ClientAreaRenderer.h"
#include "ui/ScreenWindow.h"

void printScreenAsPage(PrinterService& printer, const ScreenWindow& window) {
  printer.addPage(screenName(window.definition().id), pageSize(window),
                  [&window](QPainter& page) { paintClientArea(page, window); });
}

std::optional<QString> printOutcomeMessage(const PrintOutcome& outcome) {
  switch (outcome.kind) {
    case PrintOutcome::Kind::Printed: return std::nullopt;
    case PrintOutcome::Kind::SavedAsPdf:
      return QStringLiteral(
                 "Non c'è nessuna stampante installata: le pagine sono state salvate "
                 "nel documento %1")
          .arg(outcome.detail);
    case PrintOutcome::Kind::Failed:
      return QStringLiteral(
                 "La stampa non è riuscita (%1). Nessuna pagina è stata stampata. "
                 "Controllare la stampante e ripetere la stampa.")
          .arg(outcome.detail);
    case PrintOutcome::Kind::NotSaved:
      return QStringLiteral(
                 "La stampa non è riuscita: non c'è nessuna stampante installata e il "
                 "documento PDF non è stato salvato (%1). Liberare spazio sul disco o "
                 "rendere scrivibile la cartella Documenti, poi ripetere la stampa.")
          .arg(outcome.detail);
  }
  return std::nullopt;
}
