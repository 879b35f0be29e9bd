// The work-group screen: each pupil's box, "Ritorna" (hide first) and Alt+E.
// The teacher's and head's labels (the hand, and nothing done), the
// background's arrow and the keyboard order are in tst_every_screen.

#include "app/Screen.h"
#include "tests/support/ProgramFixture.h"

#include <QTest>

namespace {

const QString kS = "Studente della classe 3 sez.A della Scuola Media dell'Istituto Comprensivo di Valdessa.";
const QString kF = "Studentessa della classe 3 sez.A della Scuola Media dell'Istituto Comprensivo di Valdessa.";

}  // namespace

class WorkGroupTest : public ProgramFixture {
  Q_OBJECT

 private:
  ScreenWindow& group() { return registry_->screen(ScreenId::frmGruppoLavoro).window(); }

 private slots:
  void init() {
    startProgram();
    open(ScreenId::frmGruppoLavoro);
  }
  void cleanup() { registry_.reset(); }

  void eachPupilOpensTheirBox_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* boys[][2] = {
        {"lblBertani", "Bertani Marco"}, {"lblFornari", "Fornari Enzo"}, {"lblQuarella", "Quarella Marco"}};
    const char* girls[][2] = {{"lblDurelli", "Durelli Nadia"},       {"lblGiordi", "Giordi Chiara"},
                              {"lblMarrese", "Marrese Elena"},       {"lblNoventa", "Noventa Sara"},
                              {"lblOrsetti", "Orsetti Giulia"},      {"lblPavani", "Pavani Irene"},
                              {"lblRenzetti", "Renzetti Marta"},     {"lblTurati", "Turati Paola"},
                              {"lblVentrellaI", "Ventrella Ilaria"}, {"lblZanotti", "Zanotti Laura"}};
    for (const auto& boy : boys) QTest::newRow(boy[0]) << boy[0] << boy[1] << kS;
    for (const auto& girl : girls) QTest::newRow(girl[0]) << girl[0] << girl[1] << kF;
  }

  void eachPupilOpensTheirBox() {
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QPoint point = group().controlRect(label.toStdString()).center();
    moveTo(&group().clientArea(), point);
    QCOMPARE(group().clientArea().cursor().shape(), Qt::PointingHandCursor);
    clickAt(&group().clientArea(), point);
    QCOMPARE(information_.shown.size(), std::size_t{1});
    QCOMPARE(information_.shown[0].title, name);
    QCOMPARE(information_.shown[0].prompt, text);
    QCOMPARE(group().labelCaption(label.toStdString()), name);
  }

  void ritornaHidesFirstThenShowsTheTitle() {
    clickAt(&group().clientArea(), group().controlRect("Command2").center());
    QVERIFY(!group().isVisible());
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
  }

  void altEQuits() {
    QTest::keyClick(&group(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(lifetime_.ends, 1);
  }
};

QTEST_MAIN(WorkGroupTest)
#include "tst_work_group.moc"
