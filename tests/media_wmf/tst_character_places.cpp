// Where each character of a page's reading text lies, from the characters
// the page draws in whatever order: lines top to bottom, characters left to
// right, blanks between their neighbours, a line break at its line's end.

#include "media/CharacterPlaces.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<DrawnCharacter>)
Q_DECLARE_METATYPE(std::vector<QRectF>)

namespace {

// A character 5 pixels wide on a line 10 high whose top is `top`.
DrawnCharacter at(qreal left, qreal top, const char* text = "x") {
  return {QString::fromUtf8(text), QRectF(left, top, 5, 10)};
}

QRectF box(qreal left, qreal top, qreal width = 5) { return {left, top, width, 10}; }

}  // namespace

class CharacterPlacesTest : public QObject {
  Q_OBJECT

 private slots:
  void eachCharacterTakesItsDrawnPlace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<DrawnCharacter>>("drawn");
    QTest::addColumn<std::vector<QRectF>>("places");
    QTest::newRow("the lower line drawn first, a drawn blank left out")
        << "ab c\nde"
        << std::vector{at(0, 20, "d"), at(5, 20, "e"), at(13, 0, "c"), at(10, 0, " "), at(0, 0, "a"), at(5, 1, "b")}
        << std::vector{box(0, 0),
                       box(5, 1),
                       QRectF(QPointF(10, 0), QPointF(13, 11)),
                       box(13, 0),
                       box(18, 0, 0).adjusted(0, 0, 0, 1),
                       box(0, 20),
                       box(5, 20)};
    QTest::newRow("fewer characters drawn than read: spread along the line")
        << "abcd" << std::vector{at(0, 0), at(5, 0)} << std::vector{box(0, 0), box(0, 0), box(5, 0), box(5, 0)};
    QTest::newRow("nothing drawn: empty places, one per character")
        << "ab\nc" << std::vector<DrawnCharacter>{} << std::vector<QRectF>(4);
  }

  void eachCharacterTakesItsDrawnPlace() {
    QFETCH(QString, text);
    QFETCH(std::vector<DrawnCharacter>, drawn);
    QFETCH(std::vector<QRectF>, places);
    const std::vector<QRectF> found = placesInReadingText(text, drawn);
    QCOMPARE(found.size(), static_cast<std::size_t>(text.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
      QVERIFY2(found[i] == places[i], qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                                     .arg(i)
                                                     .arg(found[i].x())
                                                     .arg(found[i].y())
                                                     .arg(found[i].width())
                                                     .arg(found[i].height())));
    }
  }
};

QTEST_MAIN(CharacterPlacesTest)
#include "tst_character_places.moc"
