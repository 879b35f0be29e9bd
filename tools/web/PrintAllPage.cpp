#include "tools/web/PrintAllPage.h"

#include "tools/web/HtmlText.h"
#include "tools/web/PageHead.h"

QString printAllDocument(const std::vector<PrintSheet>& sheets, const QString& themeColour) {
  QString body;
  int number = 0;
  for (const PrintSheet& sheet : sheets) {
    // Numbered: two screens may share a caption, and each sheet's name must
    // tell it from the others.
    body += QStringLiteral("<section class=\"sheet\" aria-label=\"Pagina %1: %2\">\n%3</section>\n")
                .arg(++number)
                .arg(escapeHtml(sheet.caption), sheet.box);
  }
  const PageHead head{.title = pageTitle(QStringLiteral("Stampa tutte le pagine"), {}),
                      .description = QStringLiteral("Le pagine del libro da stampare, una per foglio."),
                      .preloadImage = {},
                      .preloadSrcset = {},
                      .themeColour = themeColour,
                      .scripts = {}};
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"it\">\n%2<body class=\"print-all\">\n"
             "<main class=\"sheets\">\n%1</main>\n"
             "<nav class=\"menu\" aria-label=\"Menu\"><details><summary>File</summary><ul>"
             "<li><button type=\"button\" data-print>Stampa</button></li>"
             "<li><a href=\"index.html\">Ritorna</a></li></ul></details></nav>\n</body>\n</html>\n")
      .arg(body, headHtml(head));
}
