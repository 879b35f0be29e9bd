#include "print/PagePrinting.h"

#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "print/PrinterService.h"
#include "ui/ClientAreaRenderer.h"
#include "ui/ScreenWindow.h"

void printScreenAsPage(ScreenRegistry& registry, PrinterService& printer, ScreenId target) {
  const ScreenWindow& window = registry.screen(target).window();
  printer.addPage(screenName(target), pageSize(window), [&window](QPainter& page) { paintClientArea(page, window); });
}

void endPrintDocument(PrinterService& printer, Screen& caller) {
  const PrintOutcome outcome = printer.endDocument();
  switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
      break;
    case PrintOutcome::Kind::SavedAsPdf:
      caller.showInformation(QStringLiteral("Stampa"),
                             QStringLiteral("Non c'è nessuna stampante installata: le pagine sono state salvate "
                                            "nel documento %1")
                                 .arg(outcome.detail));
      break;
    case PrintOutcome::Kind::Failed:
      caller.showInformation(QStringLiteral("Stampa"),
                             QStringLiteral("La stampa non è riuscita (%1). Nessuna pagina è stata stampata. "
                                            "Controllare la stampante e ripetere la stampa.")
                                 .arg(outcome.detail));
      break;
    case PrintOutcome::Kind::NotSaved:
      caller.showInformation(QStringLiteral("Stampa"),
                             QStringLiteral("La stampa non è riuscita: non c'è nessuna stampante installata e il "
                                            "documento PDF non è stato salvato (%1). Liberare spazio sul disco o "
                                            "rendere scrivibile la cartella Documenti, poi ripetere la stampa.")
                                 .arg(outcome.detail));
      break;
  }
}
