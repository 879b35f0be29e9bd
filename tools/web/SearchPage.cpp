#include "tools/web/SearchPage.h"

QString searchPageDocument() {
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"it\" data-view=\"lettura\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
             "<title>Cerca nel libro</title>\n<link rel=\"stylesheet\" href=\"olio.css\">\n"
             "<script src=\"lettura.js\"></script>\n<script src=\"cerca-indice.js\" defer></script>\n"
             "<script src=\"cerca.js\" defer></script>\n</head>\n<body class=\"search-page\">\n"
             "<main class=\"reading\">\n<h1>Cerca nel libro</h1>\n"
             "<form class=\"search-form\" role=\"search\" action=\"cerca.html\" method=\"get\">\n"
             "<label for=\"parole\">Parole da cercare</label>\n"
             "<input type=\"search\" id=\"parole\" name=\"q\" autocomplete=\"off\">\n"
             "<button type=\"submit\" class=\"big\">Cerca</button>\n</form>\n"
             "<p id=\"esito\" role=\"status\"></p>\n<ol id=\"risultati\"></ol>\n"
             "<p class=\"action\"><a class=\"big\" href=\"index.html\">Torna alla pagina iniziale</a></p>\n"
             "</main>\n</body>\n</html>\n");
}
