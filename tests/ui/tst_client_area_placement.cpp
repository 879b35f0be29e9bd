// Where the designed client area goes in the window's: one scale, as large as
// fits, never below 1; centred across on whole pixels, at the top.

#include "ui/ClientAreaPlacement.h"

#include <QTest>

class ClientAreaPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void fitting_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("the design desktop") << QSize(800, 553) << 1.0 << QPointF(0, 0);
    QTest::newRow("taller: the width decides") << QSize(1024, 740) << 1.28 << QPointF(0, 0);
    QTest::newRow("wider: the height decides, centred") << QSize(1920, 1050) << 1050.0 / 553 << QPointF(201, 0);
    QTest::newRow("wider at scale 1: centred") << QSize(1000, 553) << 1.0 << QPointF(100, 0);
    QTest::newRow("smaller: never below 1, cut off") << QSize(744, 472) << 1.0 << QPointF(0, 0);
    QTest::newRow("ultra HD") << QSize(3840, 2130) << 2130.0 / 553 << QPointF(379, 0);
  }

  void fitting() {
    QFETCH(QSize, area);
    QFETCH(double, scale);
    QFETCH(QPointF, offset);
    const ClientAreaPlacement placement = ClientAreaPlacement::fitting(area, QSize(800, 553));
    QCOMPARE(placement.scale(), scale);
    QCOMPARE(placement.offset(), offset);
    // The design's far corner stays inside whatever is not cut off.
    const QPointF corner = placement.toClient(QPointF(800, 553));
    if (scale > 1) QVERIFY(corner.x() <= area.width() + 0.5 && corner.y() <= area.height() + 0.5);
  }

  void clientAndDesignPointsMapBothWays() {
    const ClientAreaPlacement placement(1.5, QPointF(40, 0));
    QCOMPARE(placement.toClient(QPointF(100, 20)), QPointF(190, 30));
    QCOMPARE(placement.toDesign(QPointF(190, 30)), QPointF(100, 20));
    QCOMPARE(placement.toClientRounded(QRect(11, 11, 3, 3)), QRect(57, 17, 4, 4));  // edges 56.5..61, 16.5..21
    QCOMPARE(placement.toClientCovering(QRectF(11, 11, 3, 3)), QRect(56, 16, 5, 5));
  }
};

QTEST_MAIN(ClientAreaPlacementTest)
#include "tst_client_area_placement.moc"
