#include "tools/web/PrintAllPage.h"

#include "tools/web/HtmlText.h"

QString printAllDocument(const std::vector<PrintSheet>& sheets) {
  QString body;
  int number = 0;
  for (const PrintSheet& sheet : sheets) {
    // Numbered: two screens may share a caption, and each sheet's name must
    // tell it from the others.
    body += QStringLiteral("<section class=\"sheet\" aria-label=\"Pagina %1: %2\">\n%3</section>\n")
                .arg(++number)
                .arg(escapeHtml(sheet.caption), sheet.box);
  }
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
             "<title>Stampa tutte le pagine</title>\n<link rel=\"stylesheet\" href=\"olio.css\">\n"
             "<script src=\"olio.js\" defer></script>\n</head>\n<body class=\"print-all\">\n"
             "<main class=\"sheets\">\n%1</main>\n"
             "<nav class=\"menu\" aria-label=\"Menu\"><details><summary>File</summary><ul>"
             "<li><button type=\"button\" data-print>Stampa</button></li>"
             "<li><a href=\"index.html\">Ritorna</a></li></ul></details></nav>\n</body>\n</html>\n")
      .arg(body);
}
