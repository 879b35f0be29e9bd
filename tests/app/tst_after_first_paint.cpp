// Work held back until the first screen is on view: the anthem's opening
// waits for the title screen's first paint (or a time limit), and a player
// whose opening is held back opens and plays once it is let go.

#include "app/AfterFirstPaint.h"
#include "media/midi/FluidSynthSequencer.h"
#include "tests/anthem/MidiBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

constexpr int kPatience = 60000;

// Keeps the opening it is handed instead of running it.
struct HeldOpening {
  std::vector<std::function<void()>> held;
  FluidSynthSequencer::OpeningDeferral deferral() {
    return [this](std::function<void()> open) { held.push_back(std::move(open)); };
  }
};

}  // namespace

class AfterFirstPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void holdsWorkUntilTheWatchedWidgetHasPainted() {
    QWidget widget;
    AfterFirstPaint gate(kPatience);
    gate.watch(widget);
    int ran = 0;
    gate.run([&] { ++ran; });
    QCoreApplication::processEvents();
    QCOMPARE(ran, 0);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_COMPARE(ran, 1);
    gate.run([&] { ++ran; });  // later work runs at once
    QCOMPARE(ran, 2);
  }

  void letsWorkGoAtItsLimitWithoutAPaint() {
    AfterFirstPaint gate(50);
    int ran = 0;
    gate.run([&] { ++ran; });
    QCOMPARE(ran, 0);
    QTRY_COMPARE(ran, 1);
  }

  void aHeldBackPlayerOpensAndPlaysWhenLetGo() {
    QTemporaryDir folder;
    QFile file(folder.filePath("tune.mid"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(shortTune(4)) > 0);
    file.close();
    HeldOpening opening;
    FluidSynthSequencer player({SoundSetup::Output::Silent}, opening.deferral());
    player.setDeviceType("Sequencer");
    player.setFileName(file.fileName());
    player.command(MediaCommand::Open);
    player.command(MediaCommand::Play);
    QCOMPARE(opening.held.size(), std::size_t{1});
    QTest::qWait(100);
    QCOMPARE(player.length(), 0);  // nothing read while held back
    opening.held.front()();
    QTRY_COMPARE_WITH_TIMEOUT(player.length(), 4 * 480, kPatience);
    QCOMPARE(player.mode(), MediaPlayer::kModePlaying);
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > 0, kPatience);
  }

  // A player gone before its opening is let go: the opening does nothing.
  void anOpeningOutlivingItsPlayerDoesNothing() {
    HeldOpening opening;
    {
      FluidSynthSequencer player({SoundSetup::Output::Silent}, opening.deferral());
      player.setDeviceType("Sequencer");
      player.setFileName(QStringLiteral("/nonexistent/tune.mid"));
      player.command(MediaCommand::Open);
    }
    QCOMPARE(opening.held.size(), std::size_t{1});
    opening.held.front()();
  }
};

QTEST_MAIN(AfterFirstPaintTest)
#include "tst_after_first_paint.moc"
