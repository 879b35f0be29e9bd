/*
 * Builds the search page as one fixed HTML document, with only the head filled in from the theme
 * colour. The form and the empty result elements are plain markup, left for the page's scripts to
 * work on.
 */
#include "tools/web/SearchPage.h"

#include "tools/web/PageHead.h"

QString searchPageDocument(const QString& themeColour) {
  // The index is listed ahead of cerca.js, which looks the words up in it.
  const PageHead head{
      .title = pageTitle(QStringLiteral("Cerca nel libro"), {}),
      .description = QStringLiteral(
          "Cerca una o pi\u00f9 parole in tutte le pagine del libro sull'olio d'oliva: la pianta, la produzione, "
          "la qualit\u00e0, l'alimentazione, le ricette."),
      .preloadImage = {},
      .preloadSrcset = {},
      .themeColour = themeColour,
      .scripts = {QStringLiteral("cerca-indice.js"), QStringLiteral("cerca.js")}};
  // The form submits by GET to the page itself, so the query travels in the address as q. A
  // percent sign followed by a digit added to this markup would be taken as a placeholder by
  // arg().
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"it\" data-view=\"lettura\">\n%1<body class=\"search-page\">\n"
             "<main class=\"reading\">\n<h1>Cerca nel libro</h1>\n"
             "<form class=\"search-form\" role=\"search\" action=\"cerca.html\" method=\"get\">\n"
             "<label for=\"parole\">Parole da cercare</label>\n"
             "<input type=\"search\" id=\"parole\" name=\"q\" autocomplete=\"off\">\n"
             "<button type=\"submit\" class=\"big\">Cerca</button>\n</form>\n"
             "<p id=\"esito\" role=\"status\"></p>\n<ol id=\"risultati\"></ol>\n"
             "<p class=\"action\"><a class=\"big\" href=\"index.html\">Torna alla pagina iniziale</a></p>\n"
             "</main>\n</body>\n</html>\n")
      .arg(headHtml(head));
}
