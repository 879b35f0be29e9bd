// The soak: long use in one process, with the real screens, the real picture
// library, the real message box, the real FluidSynth (into the silent
// output) and the real PDF printing. Reports resident memory after a warm-up
// round and at the end.
//
//   olio-soak          10,000 navigations, 200 information boxes, 500 loops
//                      of the anthem, 50 "Stampa tutte le pagine" into PDF
//   olio-soak --short  a few hundred steps of the same, for the test suite
//                      (run under the sanitizers, LeakSanitizer checks it)
//   olio-soak --plan=N,B,A,P   other counts of the four steps
//
// Exits 1 when something does not happen as it should (a handler quits, the
// anthem stops looping, a print fails).

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "media/midi/FluidSynthSequencer.h"
#include "print/QtPrinterService.h"
#include "screens/Screens.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <map>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

struct Counts {
  int navigations = 0;
  int boxes = 0;
  int anthemLoops = 0;
  int prints = 0;
};

struct Plan {
  int navigations;
  int boxes;
  int anthemLoops;
  int prints;
};

constexpr Plan kFull{10000, 200, 500, 50};
constexpr Plan kShort{300, 10, 5, 2};

long residentKiB() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// A quit from a handler would end the soak early: reported as a fault.
struct WatchedLifetime final : ProgramLifetime {
  int errors = 0;
  int ends = 0;
  void reportPlatformError(const QString& message) override {
    ++errors;
    std::fprintf(stderr, "platform error: %s\n", qPrintable(message));
  }
  void endProgram() override { ++ends; }
};

// The real message box, closed by the "user" as soon as it is open.
struct ClosedBoxes final : InformationBox {
  MessageBoxInformation real;
  int& shown;
  QString lastPrompt;  // only the last: keeping them all would grow the memory measured
  explicit ClosedBoxes(int& counter) : shown(counter) {}
  void show(QWidget* owner, const QString& title, const QString& prompt) override {
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    real.show(owner, title, prompt);
    ++shown;
    lastPrompt = prompt;
  }
};

// The real sequencer into the silent output, counting the plays the title
// screen's loop asks for.
class CountedPlayer final : public MediaPlayer {
 public:
  explicit CountedPlayer(int& plays) : plays_(plays), real_(SoundSetup{.output = SoundSetup::Output::Silent}) {
    real_.onDone = [this](int code) {
      if (onDone) onDone(code);
    };
  }
  void setDeviceType(const QString& type) override { real_.setDeviceType(type); }
  void setFileName(const QString& name) override { real_.setFileName(name); }
  void setFrom(std::int32_t position) override { real_.setFrom(position); }
  void command(MediaCommand command) override {
    if (command == MediaCommand::Play) ++plays_;
    real_.command(command);
  }
  std::int32_t mode() const override { return real_.mode(); }
  std::int32_t position() const override { return real_.position(); }
  std::int32_t length() const override { return real_.length(); }

 private:
  int& plays_;
  FluidSynthSequencer real_;
};

// A short piece: one note of 40 ticks at 480 ticks a quarter (about 40 ms).
QByteArray shortPiece() {
  const char track[] = {0x00, char(0x90), 0x48, 0x60, 0x28, char(0x80), 0x48, 0x00, 0x00, char(0xFF), 0x2F, 0x00};
  QByteArray file("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14);
  file += QByteArray("MTrk\0\0\0", 7) + char(sizeof track) + QByteArray(track, sizeof track);
  return file;
}

// The controls a user can click on a screen: every one with a handler but
// "Esci", which ends the program, and the anthem's check box.
void clickable(std::span<const ControlDef> controls, std::vector<const ControlDef*>& out) {
  for (const ControlDef& control : controls) {
    clickable(control.children, out);
    const bool clickKind = control.kind == ControlKind::Button || control.kind == ControlKind::Label ||
                           control.kind == ControlKind::Image || control.kind == ControlKind::PictureBox;
    const bool quits = QString::fromUtf8(control.caption.data(), qsizetype(control.caption.size()))
                           .contains(QLatin1String("esci"), Qt::CaseInsensitive);
    if (clickKind && control.handler && !quits) out.push_back(&control);
  }
}

class Soak {
 public:
  Soak(const Plan& plan, const QString& folder)
      : plan_(plan),
        pictures_(builtInItems()),
        boxes_(counts_.boxes),
        printer_(QDir(folder).filePath("pagine.pdf")),
        services_{.pictures = pictures_,
                  .information = boxes_,
                  .lifetime = lifetime_,
                  .makeMediaPlayer = [this] { return std::make_unique<CountedPlayer>(counts_.anthemLoops); },
                  .programFolder = [folder] { return folder; },
                  .printer = &printer_},
        registry_(screenCatalogue(), services_) {}

  bool run() {
    registry_.start();
    // Warm-up: every screen shown once (screens stay loaded once named), then
    // every kind of step, so that caches and pools are full.
    for (std::size_t slot = 1; slot < kScreenCount; ++slot) {
      registry_.goFromTo(shown(), ScreenId(slot));
      QCoreApplication::processEvents();
    }
    registry_.goFromTo(shown(), ScreenId::frmTitolo);
    if (!round(std::max(plan_.navigations / 10, 100), 10, 2)) return false;
    const long warm = residentKiB();
    if (!round(plan_.navigations, plan_.boxes, plan_.prints) || !anthemLooped()) return false;
    const long end = residentKiB();
    std::printf("navigations %d, information boxes %d, anthem plays %d, prints %d\n", counts_.navigations,
                counts_.boxes, counts_.anthemLoops, counts_.prints);
    std::printf("resident memory: after warm-up %ld KiB, at the end %ld KiB, growth %ld KiB\n", warm, end, end - warm);
    return !registry_.hasQuit() && lifetime_.errors == 0;
  }

 private:
  ScreenId shown() const {
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      if (registry_.isShown(ScreenId(slot))) return ScreenId(slot);
    }
    return ScreenId::frmTitolo;
  }

  // One click on a control of the shown screen, chosen at random.
  void randomClick() {
    Screen& screen = registry_.screen(shown());
    std::vector<const ControlDef*> controls;
    clickable(screen.definition().controls, controls);
    if (controls.empty()) return;
    const ControlDef& control = *controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random_)];
    screen.deliver(control.handler, control.index == kNotInArray ? 0 : control.index);
    QCoreApplication::processEvents();
  }

  bool navigate(int steps) {
    for (int done = 0; done < steps;) {
      const ScreenId before = shown();
      randomClick();
      if (registry_.hasQuit()) {
        std::fprintf(stderr, "a handler quit on %s\n", screenName(before).data());
        return false;
      }
      if (shown() != before) {
        ++done;
        ++counts_.navigations;
      }
    }
    return true;
  }

  bool openBoxes(int count) {
    // The title screen's "?" and "La Scuola e il territorio" open boxes.
    const int target = counts_.boxes + count;
    Screen& title = registry_.screen(ScreenId::frmTitolo);
    std::vector<const ControlDef*> controls;
    clickable(title.definition().controls, controls);
    while (counts_.boxes < target) {
      const int before = counts_.boxes;
      for (const ControlDef* control : controls) {
        if (counts_.boxes >= target) break;
        if (!boxOpener(title, *control)) continue;
        title.deliver(control->handler, 0);
        QCoreApplication::processEvents();
      }
      if (counts_.boxes == before) {
        std::fprintf(stderr, "no information box opens on the title screen\n");
        return false;
      }
    }
    return true;
  }

  // Whether a control of the title screen opens a box, found out once by
  // clicking it (a link goes elsewhere, and the soak comes back).
  bool boxOpener(Screen& title, const ControlDef& control) {
    if (const auto known = openers_.find(&control); known != openers_.end()) return known->second;
    const int before = counts_.boxes;
    const ScreenId from = shown();
    title.deliver(control.handler, 0);
    QCoreApplication::processEvents();
    const bool opens = counts_.boxes != before;
    if (shown() != from) registry_.goFromTo(shown(), from);
    openers_[&control] = opens;
    return opens;
  }

  bool printAll(int count) {
    for (int i = 0; i < count; ++i) {
      const int boxesBefore = counts_.boxes;
      registry_.screen(ScreenId::frmTitolo).window().findChild<QAction*>("stm")->trigger();
      QCoreApplication::processEvents();
      // Into a PDF file the document ends with a box naming the file.
      if (counts_.boxes != boxesBefore + 1 || !boxes_.lastPrompt.contains("salvate")) {
        std::fprintf(stderr, "print %d failed: %s\n", i + 1, qPrintable(boxes_.lastPrompt));
        return false;
      }
      --counts_.boxes;  // not one of the boxes the soak opens
      ++counts_.prints;
    }
    return true;
  }

  bool round(int navigations, int boxes, int prints) {
    const int chunk = 10;  // the steps interleave, as in use
    for (int step = 0; step < std::max({navigations, boxes, prints}); step += chunk) {
      if (step > 0 && step % 2000 == 0) std::printf("  after %d steps: %ld KiB\n", step, residentKiB());
      if (step < navigations && !navigate(std::min(chunk, navigations - step))) return false;
      if (step < boxes && !openBoxes(std::min(chunk, boxes - step))) return false;
      if (step < prints && !printAll(std::min(chunk, prints - step))) return false;
    }
    return true;
  }

  // Waits until the anthem has looped as often as planned.
  bool anthemLooped() {
    QElapsedTimer waited;
    waited.start();
    while (counts_.anthemLoops < plan_.anthemLoops) {
      if (waited.elapsed() > 600000) {
        std::fprintf(stderr, "the anthem stopped looping after %d plays\n", counts_.anthemLoops);
        return false;
      }
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
  }

  Plan plan_;
  Counts counts_;
  std::mt19937 random_{20261214};
  const EmbeddedPictureLibrary pictures_;
  ClosedBoxes boxes_;
  WatchedLifetime lifetime_;
  QtPrinterService printer_;
  const PlatformServices services_;
  ScreenRegistry registry_;
  std::map<const ControlDef*, bool> openers_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Plan plan = application.arguments().contains("--short") ? kShort : kFull;
  // --plan=NAVIGATIONS,BOXES,ANTHEM_LOOPS,PRINTS: to tell which step makes
  // memory grow. Without anthem loops there is no anthem file at all.
  for (const QString& argument : application.arguments()) {
    if (!argument.startsWith("--plan=")) continue;
    const QStringList counts = argument.mid(7).split(',');
    if (counts.size() != 4) return 2;
    plan = Plan{counts[0].toInt(), counts[1].toInt(), counts[2].toInt(), counts[3].toInt()};
  }
  QTemporaryDir folder;
  if (plan.anthemLoops > 0) {
    QFile anthem(QDir(folder.path()).filePath("ITALIA.MID"));
    if (!anthem.open(QIODevice::WriteOnly) || anthem.write(shortPiece()) < 0) return 1;
  }
  Soak soak(plan, folder.path());
  return soak.run() ? 0 : 1;
}
