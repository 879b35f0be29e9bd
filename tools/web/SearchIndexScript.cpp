/*
 * Flattens the screens' reading models into one compact JSON array and assigns it to a window
 * property. The screens, their blocks and the blocks' texts are walked in order, and stems()
 * reduces each text to the words a query is compared with.
 */
#include "tools/web/SearchIndexScript.h"

#include "reading/SearchRule.h"
#include "tools/web/HtmlText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Stems keep the text's order and repeats; a text without search words gives an empty string.
QString stems(const QString& text) {
  QStringList found;
  for (const reading::SearchWord& word : reading::searchWords(text)) found << word.stem;
  return found.join(u' ');
}

}  // namespace

QByteArray searchIndexScript(const std::vector<reading::ScreenReading>& screens, const std::vector<QString>& titles) {
  QJsonArray pages;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const reading::ScreenReading& screen = screens[i];
    QJsonArray passages;
    for (const reading::Block& block : screen.blocks) {
      // A block with three texts gives three passages, which share its control.
      for (const QString& text : reading::blockTexts(block)) {
        passages.append(QJsonObject{
            {QStringLiteral("c"), block.control}, {QStringLiteral("x"), text}, {QStringLiteral("s"), stems(text)}});
      }
    }
    // Titles may run short: with three screens and two titles, the third screen falls back on its
    // own title.
    pages.append(QJsonObject{{QStringLiteral("f"), pageFile(screen.screen)},
                             {QStringLiteral("t"), i < titles.size() ? titles[i] : screen.title},
                             {QStringLiteral("p"), passages}});
  }
  return "// The book's search index, written by olio-web.\nwindow.olioIndice = " +
         QJsonDocument(pages).toJson(QJsonDocument::Compact) + ";\n";
}
