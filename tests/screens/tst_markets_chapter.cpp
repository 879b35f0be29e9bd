// The markets chapter: both branches from the title screen's flags down to the
// chart screens and back (each target shown before the source hides),
// "Ritorna" on the two top screens back to the title screen, the world-trade
// text put in place once by the load step before the chart screen is first
// seen, Enter on the world chart screen (where "Esci" comes first), and what
// shows through the label hidden under frmConsumoItalia's frame and the empty
// image of the world chart screen. What every screen does alike (inert
// clicks, the hand over links, the keyboard order, "Esci") is in
// tst_every_screen.

#include "app/Screen.h"
#include "tests/support/OnScreen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ShowWatcher.h"

#include <QTest>

Q_DECLARE_METATYPE(ScreenId)

namespace {

const QString kTradeOpening = QStringLiteral(
    ". L'Europa con poco più di 580 mila tonnellate di olio d'oliva esportato, pesa per l'80% sul totale mondiale.");

}  // namespace

class MarketsChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  // Every way into, through and out of the chapter. The point is an offset in
  // design pixels from the control's top-left, null for its centre; the
  // animated flag is clicked on the sliver that imgCorrente and the check box
  // leave uncovered.
  void eachLinkShowsItsTargetThenHides_data() {
    QTest::addColumn<ScreenId>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<ScreenId>("to");
    using S = ScreenId;
    QTest::newRow("title European flag") << S::frmTitolo << "Image1" << QPoint() << S::frmEuropa;
    QTest::newRow("title Italian flag photograph") << S::frmTitolo << "Image5" << QPoint() << S::frmItalia;
    QTest::newRow("title animated flag") << S::frmTitolo << "imgBandiera01" << QPoint(98, 82) << S::frmItalia;
    QTest::newRow("Europa Ritorna") << S::frmEuropa << "Command1" << QPoint() << S::frmTitolo;
    QTest::newRow("Europa mercato nel mondo") << S::frmEuropa << "Label2" << QPoint() << S::frmConsumoMondiale;
    QTest::newRow("Europa mercato nell'Europa") << S::frmEuropa << "Label3" << QPoint() << S::frmConsumoEuropa;
    QTest::newRow("ConsumoMondiale Ritorna") << S::frmConsumoMondiale << "Command1" << QPoint() << S::frmEuropa;
    QTest::newRow("ConsumoMondiale Grafico")
        << S::frmConsumoMondiale << "Label2" << QPoint() << S::frmGraficoConsumoMondiale;
    QTest::newRow("GraficoConsumoMondiale Ritorna")
        << S::frmGraficoConsumoMondiale << "Command2" << QPoint() << S::frmConsumoMondiale;
    QTest::newRow("ConsumoEuropa Ritorna") << S::frmConsumoEuropa << "Command1" << QPoint() << S::frmEuropa;
    QTest::newRow("ConsumoEuropa Grafico")
        << S::frmConsumoEuropa << "Label1" << QPoint() << S::frmGraficoConsumoEuropa;
    QTest::newRow("GraficoConsumoEuropa Ritorna")
        << S::frmGraficoConsumoEuropa << "Command1" << QPoint() << S::frmConsumoEuropa;
    QTest::newRow("Italia Ritorna") << S::frmItalia << "Command1" << QPoint() << S::frmTitolo;
    QTest::newRow("Italia mercato in Italia") << S::frmItalia << "Label1" << QPoint() << S::frmConsumoItalia;
    QTest::newRow("ConsumoItalia Ritorna") << S::frmConsumoItalia << "Command1" << QPoint() << S::frmItalia;
    QTest::newRow("ConsumoItalia Grafico")
        << S::frmConsumoItalia << "Label2" << QPoint() << S::frmGraficoEsportazioniItalia;
    QTest::newRow("GraficoEsportazioniItalia Ritorna")
        << S::frmGraficoEsportazioniItalia << "Command1" << QPoint() << S::frmConsumoItalia;
  }

  void eachLinkShowsItsTargetThenHides() {
    QFETCH(ScreenId, from);
    QFETCH(QString, control);
    QFETCH(QPoint, point);
    QFETCH(ScreenId, to);
    ScreenWindow& source = open(from);
    ShowWatcher watcher(&source);
    const QRect rect = source.controlRect(control.toStdString());
    clickAt(&source.clientArea(), point.isNull() ? rect.center() : onScreen(source, control.toStdString(), point));
    QCOMPARE(watcher.shown, QString::fromUtf8(screenName(to)));
    QVERIFY(watcher.sourceVisibleWhenShown);
    QVERIFY(registry_->isShown(to));
    QVERIFY(!source.isVisible());
    QCOMPARE(shownCount(), 1);
  }

  // The trade text is in the label the first time the chart screen shows.
  void theTradeTextIsThereFromTheFirstView() {
    ScreenWindow& source = open(ScreenId::frmConsumoMondiale);
    ShowWatcher watcher(&source, "Label1");
    click(source, "Label2");
    QCOMPARE(watcher.shown, QString("frmGraficoConsumoMondiale"));
    const QString text = watcher.labelWhenShown;
    QCOMPARE(text.size(), 677);
    QVERIFY(text.startsWith(kTradeOpening));
    QVERIFY(text.endsWith(u' '));
    QVERIFY(!text.endsWith(QStringLiteral("  ")));
    QVERIFY(!text.contains(u'\n'));
  }

  void theTradeTextIsSetOnlyOnce() {
    ScreenWindow& chart = open(ScreenId::frmGraficoConsumoMondiale);
    chart.setLabelCaption("Label1", "mark");  // a second load step would overwrite it
    click(chart, "Command2");
    ScreenWindow& world = window(ScreenId::frmConsumoMondiale);
    QVERIFY(QTest::qWaitForWindowExposed(&world));
    click(world, "Label2");
    QVERIFY(registry_->isShown(ScreenId::frmGraficoConsumoMondiale));
    QCOMPARE(chart.labelCaption("Label1"), QString("mark"));
  }

  // On the world chart screen "Esci" is the right-hand button: the reader who
  // presses Enter at once leaves.
  void enterOnTheWorldChartQuits() {
    ScreenWindow& chart = open(ScreenId::frmGraficoConsumoMondiale);
    QVERIFY(chart.controlRect("Command2").left() < chart.controlRect("Command1").left());
    QTRY_COMPARE(QApplication::focusWidget(), chart.controlWidget("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(lifetime_.ends, 1);
  }

  // What is drawn where nothing of one's own should show: the frame's green
  // over the label "Label1", and the screen's brown through the picture-less
  // image (its neighbour Image3 has no picture in this library either).
  void hiddenAndEmptyControlsShowNothing_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("seen");
    QTest::newRow("label under the frame") << ScreenId::frmConsumoItalia << "Label1" << QColor(0, 192, 0);
    QTest::newRow("empty image") << ScreenId::frmGraficoConsumoMondiale << "Image1" << QColor(128, 64, 0);
  }

  void hiddenAndEmptyControlsShowNothing() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, control);
    QFETCH(QColor, seen);
    ScreenWindow& shown = open(screen);
    const QImage image = shown.clientArea().grab().toImage();
    const QRect rect = shown.controlDesignRect(control.toStdString());
    for (const QPoint point : {rect.topLeft() + QPoint(2, 2), rect.center(), rect.bottomRight() - QPoint(2, 2)})
      QCOMPARE(QColor(image.pixel(onScreen(shown, point))), seen);
  }
};

QTEST_MAIN(MarketsChapterTest)
#include "tst_markets_chapter.moc"
