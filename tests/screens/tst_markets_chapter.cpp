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
#include "tests/support/LinkRows.h"
#include "tests/support/OnScreen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ShowWatcher.h"

#include <QTest>

namespace {

const QString kTradeOpening = QStringLiteral(
    ". L'Europa con poco più di 580 mila tonnellate di olio d'oliva esportato, pesa per l'80% sul totale mondiale.");

// The tables keep several fields of a row to a line.
// clang-format off
// Every way into, through and out of the chapter; the animated flag is
// clicked on the sliver that imgCorrente and the check box leave uncovered.
constexpr LinkRow kMarketWays[] = {
    {ScreenId::frmTitolo, "Image1", ScreenId::frmEuropa},
    {ScreenId::frmTitolo, "Image5", ScreenId::frmItalia},
    {ScreenId::frmTitolo, "imgBandiera01", ScreenId::frmItalia, QPoint(98, 82)},
    {ScreenId::frmEuropa, "Command1", ScreenId::frmTitolo},
    {ScreenId::frmEuropa, "Label2", ScreenId::frmConsumoMondiale},
    {ScreenId::frmEuropa, "Label3", ScreenId::frmConsumoEuropa},
    {ScreenId::frmConsumoMondiale, "Command1", ScreenId::frmEuropa},
    {ScreenId::frmConsumoMondiale, "Label2", ScreenId::frmGraficoConsumoMondiale},
    {ScreenId::frmGraficoConsumoMondiale, "Command2", ScreenId::frmConsumoMondiale},
    {ScreenId::frmConsumoEuropa, "Command1", ScreenId::frmEuropa},
    {ScreenId::frmConsumoEuropa, "Label1", ScreenId::frmGraficoConsumoEuropa},
    {ScreenId::frmGraficoConsumoEuropa, "Command1", ScreenId::frmConsumoEuropa},
    {ScreenId::frmItalia, "Command1", ScreenId::frmTitolo},
    {ScreenId::frmItalia, "Label1", ScreenId::frmConsumoItalia},
    {ScreenId::frmConsumoItalia, "Command1", ScreenId::frmItalia},
    {ScreenId::frmConsumoItalia, "Label2", ScreenId::frmGraficoEsportazioniItalia},
    {ScreenId::frmGraficoEsportazioniItalia, "Command1", ScreenId::frmConsumoItalia},
};
// clang-format on

}  // namespace

class MarketsChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  void eachLinkShowsItsTargetThenHides_data() { addLinkRows(kMarketWays); }

  void eachLinkShowsItsTargetThenHides() { expectLinkRowHolds(); }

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
    chart.setLabelCaption(LabelControl{"Label1"}, "mark");  // a second load step would overwrite it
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
