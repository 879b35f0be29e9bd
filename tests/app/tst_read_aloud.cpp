// Reading aloud in the program, with a voice that writes down what it is
// asked to say: F9 on a text screen, a page and a chart gives their blocks in
// reading order, each marked on the screen while it is heard; pause, resume,
// stop and speed reach the voice; another screen stops the reading; with no
// speech service a message says so and nothing else changes.

#include "app/ReadAloud.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "screens/Screens.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "tests/support/RecordingSpeech.h"
#include "ui/ClientArea.h"
#include "ui/ClientAreaRenderer.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(ScreenId)

namespace {

// Pixels of the reading mark's line colour in a rendered client area.
int markPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(0, 90, 200) ? 1 : 0;
  }
  return count;
}

}  // namespace

class ReadAloudTest : public QObject {
  Q_OBJECT

 private:
  const EmbeddedPictureLibrary pictures_{builtInItems()};
  RecordingInformation information_;
  MessageBoxInformation messageBoxes_;
  bool realBoxes_ = false;
  RecordingLifetime lifetime_;
  RecordingSpeech* speech_ = nullptr;  // owned by the registry once made
  bool speechAvailable_ = true;
  std::unique_ptr<ScreenRegistry> registry_;

  void restart() {
    registry_.reset();
    speech_ = nullptr;
    PlatformServices services{pictures_, realBoxes_ ? static_cast<InformationBox&>(messageBoxes_) : information_,
                              lifetime_};
    services.makeSpeech = [this] {
      auto speech = std::make_unique<RecordingSpeech>();
      speech->available = speechAvailable_;
      speech_ = speech.get();
      return std::unique_ptr<SpeechEngine>(std::move(speech));
    };
    registry_ = std::make_unique<ScreenRegistry>(screenCatalogue(), services);
    registry_->start();
  }

  ScreenWindow& showOnly(ScreenId id) {
    registry_->goFromTo(*registry_->shownScreen(), id);
    return registry_->screen(id).window();
  }

  // A key as the reader presses it: to the window's native window, through
  // the toolkit's shortcut handling.
  static void press(ScreenWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(window.windowHandle(), key, modifiers);
  }

  // Every block the voice is given, each said to its end in turn.
  QStringList readToTheEnd(ScreenWindow& window) {
    press(window, Qt::Key_F9);
    if (speech_ == nullptr) return {};
    for (int guard = 0; guard < 500 && registry_->reader()->isReading(); ++guard) speech_->finishOne();
    return speech_->said;
  }

 private slots:
  void init() {
    information_.shown.clear();
    speechAvailable_ = true;
    realBoxes_ = false;
    restart();
  }
  void cleanup() { registry_.reset(); }

  // The beginnings of every block said, in order: the screen's heading, its
  // labels or the paragraphs of its page, a chart's title with its values.
  void theBlocksAreReadInReadingOrder_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QStringList>("beginnings");
    QTest::newRow("text screen") << ScreenId::frmBotanica
                                 << QStringList{"L'OLIVO", "L'olivo è una pianta", "Il genere Olea", "Scheda tecnica"};
    QTest::newRow("page screen") << ScreenId::frmStoria << QStringList{"LA STORIA",    "L'ulivo affonda le sue radici",
                                                                       "I Romani",     "Con la caduta dell'Impero",
                                                                       "Nel Seicento", "Oggi si calcola"};
    QTest::newRow("chart screen") << ScreenId::frmGrafici
                                  << QStringList{"Grafici", "Composizione dell'olio. Voce: Valore. oleina: 77,79 %",
                                                 "Composizione dell'oliva. Voce: Percento. Acqua: 40 %"};
  }
  void theBlocksAreReadInReadingOrder() {
    QFETCH(ScreenId, screen);
    QFETCH(QStringList, beginnings);
    const QStringList said = readToTheEnd(showOnly(screen));
    QCOMPARE(said.size(), beginnings.size());
    for (qsizetype i = 0; i < said.size(); ++i) {
      QVERIFY2(said[i].startsWith(beginnings[i]), qPrintable(QString::number(i) + u' ' + said[i].left(80)));
    }
    // Lines broken to fit their label are said as one sentence.
    for (const QString& text : said) QVERIFY2(!text.contains(u'\n'), qPrintable(text.left(80)));
  }

  // The block heard is marked in the model's painting, so a render shows
  // it; the mark moves with the voice and goes when the reading ends.
  void theBlockHeardIsMarkedInThePainting() {
    ScreenWindow& storia = showOnly(ScreenId::frmStoria);
    ClientArea& area = storia.clientArea();
    const int before = markPixels(renderClientArea(storia));
    press(storia, Qt::Key_F9);
    const QRect heading = area.readingMark();
    QVERIFY(!heading.isNull());
    QVERIFY(markPixels(renderClientArea(storia)) > before + 100);
    speech_->finishOne();
    QVERIFY(!area.readingMark().isNull());
    QVERIFY(area.readingMark() != heading);
    while (registry_->reader()->isReading()) speech_->finishOne();
    QVERIFY(area.readingMark().isNull());
    QCOMPARE(markPixels(renderClientArea(storia)), before);
  }

  // Ctrl+F9 holds and goes on, Shift+F9 stops, Ctrl+Plus and Ctrl+Minus
  // change the speed within the voice's range.
  void pauseResumeStopAndSpeedReachTheVoice() {
    ScreenWindow& storia = showOnly(ScreenId::frmStoria);
    press(storia, Qt::Key_F9);
    speech_->finishOne();
    const QString second = speech_->said.back();
    // Paused, the voice is silenced and the block stays marked; a late end
    // of the stopped text does not move on. Going on says the block again.
    const int stops = speech_->stops;
    press(storia, Qt::Key_F9, Qt::ControlModifier);
    QCOMPARE(speech_->stops, stops + 1);
    QVERIFY(!storia.clientArea().readingMark().isNull());
    speech_->finishOne();
    QCOMPARE(speech_->said.size(), 2);
    press(storia, Qt::Key_F9, Qt::ControlModifier);
    QCOMPARE(speech_->said, (QStringList{speech_->said.front(), second, second}));
    press(storia, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(speech_->rate > 0);
    for (int i = 0; i < 20; ++i) press(storia, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(speech_->rate, -1.0);
    press(storia, Qt::Key_F9, Qt::ShiftModifier);
    QVERIFY(!registry_->reader()->isReading());
    QVERIFY(storia.clientArea().readingMark().isNull());
    const qsizetype said = speech_->said.size();
    speech_->finishOne();  // a voice that ends late says nothing more
    QCOMPARE(speech_->said.size(), said);
  }

  // Reading belongs to the screen in view: going to another stops it.
  void anotherScreenStopsTheReading() {
    ScreenWindow& storia = showOnly(ScreenId::frmStoria);
    press(storia, Qt::Key_F9);
    QVERIFY(registry_->reader()->isReading());
    showOnly(ScreenId::frmBotanica);
    QVERIFY(!registry_->reader()->isReading());
    QVERIFY(storia.clientArea().readingMark().isNull());
  }

  // The File menus offer the reading items after the search, the last of
  // the program's own; the first one reads.
  void theFileMenusOfferTheReadingItems() {
    ScreenWindow& title = registry_->screen(ScreenId::frmTitolo).window();
    QMenu* file = title.menuBar()->actions().front()->menu();
    QStringList after;
    bool searchSeen = false;
    for (QAction* item : file->actions()) {
      if (searchSeen) after << item->text() + u'\t' + item->shortcut().toString();
      searchSeen = searchSeen || item->objectName() == QStringLiteral("cercaNelLibro");
    }
    QCOMPARE(after,
             (QStringList{"Leggi ad alta voce\tF9", "Pausa o ripresa della lettura\tCtrl+F9",
                          "Ferma la lettura\tShift+F9", "Lettura più veloce\tCtrl++", "Lettura più lenta\tCtrl+-"}));
    file->actions()[file->actions().indexOf(title.findChild<QAction*>(QStringLiteral("leggiAdAltaVoce")))]->trigger();
    QVERIFY(speech_ != nullptr && !speech_->said.isEmpty());
  }

  // While an information box is open, F9 in it reads the box: its title,
  // then its text.
  void anOpenBoxIsReadInstead() {
    realBoxes_ = true;
    restart();
    Screen& title = registry_->screen(ScreenId::frmTitolo);
    QStringList said;
    QString boxText;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      boxText = box->text().simplified();
      if (QTest::qWaitForWindowExposed(box)) QTest::keyClick(box->windowHandle(), Qt::Key_F9);
      if (speech_ == nullptr) return;
      for (int guard = 0; guard < 10 && registry_->reader()->isReading(); ++guard) speech_->finishOne();
      said = speech_->said;
      box->done(QMessageBox::Ok);
    });
    title.showInformationText(QStringLiteral("INFORMAZIONE PRELIMINARI"), "frmTitolo.Label3.prompt");
    QVERIFY(!boxText.isEmpty());
    QCOMPARE(said, (QStringList{"INFORMAZIONE PRELIMINARI", boxText}));
  }

  // Without a speech service an Italian message says so, from the screen in
  // view; the screen stays as it was and nothing is marked.
  void withoutASpeechServiceAMessageSaysSo() {
    speechAvailable_ = false;
    ScreenWindow& storia = showOnly(ScreenId::frmStoria);
    press(storia, Qt::Key_F9);
    QCOMPARE(information_.shown.size(), 1u);
    QCOMPARE(information_.shown[0].owner, &storia);
    QCOMPARE(information_.shown[0].title, QString("Leggi ad alta voce"));
    QVERIFY(information_.shown[0].prompt.contains(QStringLiteral("sintesi vocale")));
    QVERIFY(registry_->reader() == nullptr);
    QVERIFY(registry_->isShown(ScreenId::frmStoria));
    QVERIFY(storia.clientArea().readingMark().isNull());
    // The other keys have nothing to act on.
    press(storia, Qt::Key_F9, Qt::ControlModifier);
    press(storia, Qt::Key_F9, Qt::ShiftModifier);
    QCOMPARE(information_.shown.size(), 1u);
  }
};

QTEST_MAIN(ReadAloudTest)
#include "tst_read_aloud.moc"
