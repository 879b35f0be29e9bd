// The words of a page as a reader meets them, whatever order the page draws
// its runs in: lines top to bottom, runs left to right within a line.

#include "media/TextReadingOrder.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<PlacedText>)

namespace {

PlacedText run(qreal x, qreal y, const char* text, std::optional<qreal> endX = std::nullopt) {
  return PlacedText{QPointF(x, y), 200, QString::fromUtf8(text), endX};
}

}  // namespace

class TextReadingOrderTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTopToBottomThenLeftToRight_data() {
    QTest::addColumn<std::vector<PlacedText>>("runs");
    QTest::addColumn<QString>("text");
    QTest::newRow("drawn bottom line first")
        << std::vector{run(0, 400, "seconda riga"), run(0, 100, "prima riga")} << "prima riga\nseconda riga";
    QTest::newRow("a bold word on a slightly lower baseline shares the line")
        << std::vector{run(900, 130, "olio"), run(0, 100, "Il nostro ")} << "Il nostro olio";
    QTest::newRow("runs apart on one line get a blank")
        << std::vector{run(0, 100, "N°"), run(600, 100, "SOSTANZA"), run(2400, 100, "%")} << "N° SOSTANZA %";
    QTest::newRow("a word split where the font changes stays whole")
        << std::vector{run(0, 100, "Olea", 480.0), run(480, 100, "ceae")} << "Oleaceae";
    QTest::newRow("blank runs and empty lines say nothing")
        << std::vector{run(0, 100, "   "), run(0, 700, "testo")} << "testo";
    QTest::newRow("no runs") << std::vector<PlacedText>{} << "";
  }

  void readsTopToBottomThenLeftToRight() {
    QFETCH(std::vector<PlacedText>, runs);
    QFETCH(QString, text);
    QCOMPARE(inReadingOrder(runs), text);
  }
};

QTEST_MAIN(TextReadingOrderTest)
#include "tst_text_reading_order.moc"
