// Label captions: broken at spaces to the width, aligned line by line, cut
// off at the bottom edge.

#include "ui/LabelPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

class LabelPainterTest : public QObject {
  Q_OBJECT

 private:
  QFont font_ = toQFont(DesignFont{"Arial", 12, 400});

  int widthOf(const QString& text) const { return QFontMetrics(font_).horizontalAdvance(text); }

  static int lowestInkRow(const QImage& image, QRgb background) {
    for (int y = image.height() - 1; y >= 0; --y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != background) return y;
      }
    }
    return -1;
  }

 private slots:
  void wrapsAtSpaces_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widthFrom");  // the width is this text's width
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits on one line") << "olio di oliva"
                                      << "olio di oliva" << QStringList{"olio di oliva"};
    QTest::newRow("breaks before the word that overflows") << "olio di oliva"
                                                           << "olio di" << QStringList{"olio di", "oliva"};
    QTest::newRow("one word a line") << "olio di oliva"
                                     << "oliva" << QStringList{"olio", "di", "oliva"};
    QTest::newRow("a word wider than the line is broken between letters")
        << "extravergine"
        << "extra" << QStringList{"extra", "vergi", "ne"};
    QTest::newRow("empty caption") << ""
                                   << "x" << QStringList{};
  }

  void wrapsAtSpaces() {
    QFETCH(QString, caption);
    QFETCH(QString, widthFrom);
    QFETCH(QStringList, lines);
    const QStringList wrapped = wrapCaption(caption, QFontMetrics(font_), widthOf(widthFrom));
    if (caption == "extravergine") {
      // Letter widths vary by face: check the rule, not the exact split.
      QVERIFY(wrapped.size() >= 2);
      QCOMPARE(wrapped.join(QString()), caption);
      for (const QString& line : wrapped) QVERIFY(widthOf(line) <= widthOf(widthFrom));
      return;
    }
    QCOMPARE(wrapped, lines);
  }

  void cutsOffAtTheBottomEdge() {
    // Room for two lines of a six-line caption: nothing is drawn below it.
    const QFontMetrics metrics(font_);
    const QRect rect(10, 10, widthOf("olio olio"), metrics.height() * 2 + 3);
    const QRgb page = qRgb(255, 255, 255);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(page);
    QPainter painter(&image);
    drawLabel(painter, rect, LabelLook{Qt::yellow, Qt::blue, font_, Alignment::Left, false},
              "olio olio olio olio olio olio olio olio olio olio olio olio");
    painter.end();
    QCOMPARE(lowestInkRow(image, page), rect.bottom());
    QCOMPARE(QColor(image.pixel(rect.left(), rect.bottom())), QColor(Qt::yellow));
  }

  void centresEachLine() {
    const QRect rect(0, 0, 200, 60);
    QImage image(rect.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    drawLabel(painter, rect, LabelLook{Qt::white, Qt::black, font_, Alignment::Centre, false}, "olio");
    painter.end();
    int left = rect.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    QVERIFY(right > left);
    QVERIFY(std::abs((left + right) / 2 - rect.width() / 2) <= 2);
  }
};

QTEST_MAIN(LabelPainterTest)
#include "tst_label_painter.moc"
