// The markets chapter: both branches from the title screen's flags down to the
// chart screens and back (each target shown before the source hides),
// "Ritorna" on the two top screens back to the title screen, "Esci" on every
// screen, the world-trade text put in place once by the load step before the
// chart screen is first seen, the keyboard order (with "Esci" first on the
// world chart screen), the hand over the links only, and the controls that do
// nothing, among them the label hidden under frmConsumoItalia's frame and the
// empty image of the world chart screen.

#include "app/Screen.h"
#include "tests/support/OnScreen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ShowWatcher.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>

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

  void esciQuitsAtOnce_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("esci");
    using S = ScreenId;
    for (ScreenId id : {S::frmEuropa, S::frmConsumoMondiale, S::frmConsumoEuropa, S::frmGraficoConsumoEuropa,
                        S::frmItalia, S::frmConsumoItalia, S::frmGraficoEsportazioniItalia})
      QTest::newRow(screenName(id).data()) << id << "Command2";
    QTest::newRow("frmGraficoConsumoMondiale") << S::frmGraficoConsumoMondiale << "Command1";
  }

  void esciQuitsAtOnce() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, esci);
    ScreenWindow& shown = open(screen);
    QCOMPARE(static_cast<QPushButton*>(shown.controlWidget(esci.toStdString()))->text(), QString("Esci"));
    click(shown, esci);
    QCOMPARE(lifetime_.ends, 1);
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
    chart.setLabelCaption(LabelControl{"Label1"}, "mark");  // a second load step would overwrite it
    click(chart, "Command2");
    ScreenWindow& world = window(ScreenId::frmConsumoMondiale);
    QVERIFY(QTest::qWaitForWindowExposed(&world));
    click(world, "Label2");
    QVERIFY(registry_->isShown(ScreenId::frmGraficoConsumoMondiale));
    QCOMPARE(chart.labelCaption("Label1"), QString("mark"));
  }

  void keyboardOrder_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("firstCaption");
    using S = ScreenId;
    for (ScreenId id : {S::frmEuropa, S::frmConsumoMondiale, S::frmConsumoEuropa, S::frmGraficoConsumoEuropa,
                        S::frmItalia, S::frmConsumoItalia, S::frmGraficoEsportazioniItalia})
      QTest::newRow(screenName(id).data()) << id << QStringList{"Command1", "Command2"} << "Ritorna";
    QTest::newRow("frmGraficoConsumoMondiale")
        << S::frmGraficoConsumoMondiale << QStringList{"Command1", "Command2"} << "Esci";
  }

  void keyboardOrder() {
    QFETCH(ScreenId, screen);
    QFETCH(QStringList, order);
    QFETCH(QString, firstCaption);
    ScreenWindow& shown = open(screen);
    QTRY_COMPARE(QApplication::focusWidget(), shown.controlWidget(order.front().toStdString()));
    QCOMPARE(static_cast<QPushButton*>(QApplication::focusWidget())->text(), firstCaption);
    for (qsizetype i = 1; i <= order.size(); ++i) {
      tabToNextWindowedControl();
      QCOMPARE(QApplication::focusWidget(), shown.controlWidget(order[i % order.size()].toStdString()));
    }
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

  void theHandShowsOverTheLinks_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("Europa mondo") << ScreenId::frmEuropa << "Label2";
    QTest::newRow("Europa Europa") << ScreenId::frmEuropa << "Label3";
    QTest::newRow("ConsumoMondiale Grafico") << ScreenId::frmConsumoMondiale << "Label2";
    QTest::newRow("ConsumoEuropa Grafico") << ScreenId::frmConsumoEuropa << "Label1";
    QTest::newRow("Italia mercato") << ScreenId::frmItalia << "Label1";
    QTest::newRow("ConsumoItalia Grafico") << ScreenId::frmConsumoItalia << "Label2";
  }

  void theHandShowsOverTheLinks() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, control);
    ScreenWindow& shown = open(screen);
    moveTo(&shown.clientArea(), shown.controlRect(control.toStdString()).center());
    QCOMPARE(shown.clientArea().cursor().shape(), Qt::PointingHandCursor);  // test pictures: no cursor item
  }

  // Pictures, headings, the marker label over the map, the empty image, the
  // label under the frame and the backgrounds: the arrow, and a click changes
  // nothing.
  void inertControlsDoNothing_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("control");
    using S = ScreenId;
    const std::pair<ScreenId, const char*> rows[] = {
        {S::frmEuropa, "Image1"},
        {S::frmEuropa, "Label1"},
        {S::frmEuropa, ""},
        {S::frmConsumoMondiale, "Image1"},
        {S::frmConsumoMondiale, "Image2"},
        {S::frmConsumoMondiale, "Image4"},
        {S::frmConsumoMondiale, "Label1"},
        {S::frmGraficoConsumoMondiale, "Image1"},
        {S::frmGraficoConsumoMondiale, "Image2"},
        {S::frmGraficoConsumoMondiale, "Image3"},
        {S::frmGraficoConsumoMondiale, "Label1"},
        {S::frmGraficoConsumoMondiale, "Label2"},
        {S::frmConsumoEuropa, "Image1"},
        {S::frmGraficoConsumoEuropa, "Image1"},
        {S::frmItalia, "Image1"},
        {S::frmConsumoItalia, "Image1"},
        {S::frmConsumoItalia, "Image2"},
        {S::frmConsumoItalia, "Image3"},
        {S::frmConsumoItalia, "Label1"},
        {S::frmGraficoEsportazioniItalia, "Image1"},
        {S::frmGraficoEsportazioniItalia, ""},
    };
    for (const auto& [screen, control] : rows)
      QTest::addRow("%s %s", screenName(screen).data(), *control ? control : "background") << screen << control;
  }

  void inertControlsDoNothing() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, control);
    ScreenWindow& shown = open(screen);
    // Aim near a control's top-left corner, clear of what is listed above it
    // (in design pixels).
    const QRect rect = control.isEmpty() ? QRect() : shown.controlDesignRect(control.toStdString());
    QPoint point = control.isEmpty() ? QPoint(780, 40) : rect.topLeft() + QPoint(6, 6);
    point.setY(std::max(point.y(), 6));  // frmConsumoItalia's page starts above the client area
    point = onScreen(shown, point);
    moveTo(&shown.clientArea(), point);
    if (shown.clientArea().childAt(point) == nullptr)  // windowed controls keep their own arrow
      QCOMPARE(shown.clientArea().cursor().shape(), Qt::ArrowCursor);
    clickAt(&shown.clientArea(), point);
    QVERIFY(shown.isVisible());
    QCOMPARE(shownCount(), 1);
    QVERIFY(information_.shown.empty());
    QCOMPARE(lifetime_.ends, 0);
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
