// End to end through a real CUPS: "Stampa tutte le pagine" on the default
// printer, a PDF virtual printer, gives a 25-page document; CUPS stopping in
// the middle of it is reported, the program goes on, and once CUPS is back
// the next print comes out.

#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "print/QtPrinterService.h"
#include "screens/Screens.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "tests/support/TestPictures.h"
#include "ui/ScreenWindow.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace {

// Sends every page on to the real printer service, and calls `midway` once
// when the given page is added.
struct PagesWatched final : PrinterService {
  PrinterService& real;
  std::size_t atPage;
  std::function<void()> midway;
  std::size_t pages = 0;
  PagesWatched(PrinterService& printer, std::size_t page, std::function<void()> action)
      : real(printer), atPage(page), midway(std::move(action)) {}
  void addPage(std::string_view name, QSize size, const std::function<void(QPainter&)>& paint) override {
    if (++pages == atPage) midway();
    real.addPage(name, size, paint);
  }
  PrintOutcome endDocument() override { return real.endDocument(); }
};

QString output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(10000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool cupsRunning() { return output("lpstat", {"-r"}).contains("scheduler is running"); }

void stopCups() {
  for (const QString& pid : output("pgrep", {"-x", "cupsd"}).split('\n', Qt::SkipEmptyParts)) {
    ::kill(pid.toInt(), SIGTERM);
  }
  QTRY_VERIFY_WITH_TIMEOUT(output("pgrep", {"-x", "cupsd"}).isEmpty(), 10000);
}

void startCups() {
  QProcess::execute("/usr/sbin/cupsd", {});
  QTRY_VERIFY_WITH_TIMEOUT(cupsRunning(), 15000);
}

// The next PDF that appears in `folder`, with its page count once complete.
int pagesOfNextPdf(const QDir& folder, const QStringList& before) {
  QString printed;
  const bool appeared = QTest::qWaitFor(
      [&] {
        for (const QString& name : folder.entryList({"*.pdf"}, QDir::Files)) {
          if (!before.contains(name)) printed = folder.filePath(name);
        }
        return !printed.isEmpty();
      },
      60000);
  if (!appeared) return 0;
  int pages = 0;
  (void)QTest::qWaitFor(
      [&] {  // cups-pdf may still be writing
        const QRegularExpressionMatch match =
            QRegularExpression("Pages:\\s+(\\d+)\\n").match(output("pdfinfo", {printed}));
        pages = match.hasMatch() ? match.captured(1).toInt() : 0;
        return pages > 0;
      },
      30000);
  return pages;
}

// Runs the set-up script, as root or through sudo without a password. On
// success `folder` is where the printer's PDFs land and the result is
// empty; otherwise the result says why there is no printer.
QString startCupsPdfPrinter(QString& folder) {
  QStringList command{QStringLiteral("bash"), QStringLiteral(OLIO_START_CUPS_PDF)};
  if (::geteuid() != 0) {
    if (QProcess::execute(QStringLiteral("sudo"), {"-n", "true"}) != 0) {
      return QStringLiteral("setting up CUPS needs root or sudo without a password");
    }
    command.prepend(QStringLiteral("-n"));
    command.prepend(QStringLiteral("sudo"));
  }
  QProcess setUp;
  setUp.start(command.takeFirst(), command);
  if (!setUp.waitForFinished(240000) || setUp.exitStatus() != QProcess::NormalExit || setUp.exitCode() != 0) {
    return QStringLiteral("%1 failed: %2")
        .arg(OLIO_START_CUPS_PDF, QString::fromLocal8Bit(setUp.readAllStandardError()));
  }
  folder = QString::fromLocal8Bit(setUp.readAllStandardOutput()).trimmed();
  return {};
}

}  // namespace

class CupsPrintTest : public QObject {
  Q_OBJECT

  QString out_;
  TestPictureLibrary pictures_;
  RecordingInformation information_;
  RecordingLifetime lifetime_;

  std::unique_ptr<ScreenRegistry> start(PrinterService& printer) {
    PlatformServices services{pictures_, information_, lifetime_};
    services.printer = &printer;
    auto registry = std::make_unique<ScreenRegistry>(screenCatalogue(), services);
    registry->start();
    return registry;
  }

  static void choose(ScreenRegistry& registry, const char* menuItem) {
    registry.screen(ScreenId::frmTitolo).window().findChild<QAction*>(menuItem)->trigger();
  }

 private slots:
  // CUPS with a PDF printer as the default, set up by the test itself as
  // the display tests start their X servers; a printer set up by hand is
  // named in OLIO_CUPS_PDF_DIR, the folder its PDFs land in.
  void initTestCase() {
    out_ = qEnvironmentVariable("OLIO_CUPS_PDF_DIR");
    if (!out_.isEmpty()) return;
    const QString refusal = startCupsPdfPrinter(out_);
    if (!refusal.isEmpty()) QSKIP(qPrintable("no CUPS PDF printer: " + refusal));
  }

  void init() { information_ = {}; }

  void printAllOnTheDefaultPrinter() {
    const QDir folder(out_);
    const QStringList before = folder.entryList({"*.pdf"}, QDir::Files);
    QtPrinterService printer;
    const auto registry = start(printer);
    choose(*registry, "stm");
    QVERIFY2(information_.shown.empty(), information_.shown.empty() ? "" : qPrintable(information_.shown[0].prompt));
    QCOMPARE(pagesOfNextPdf(folder, before), 25);
  }

  void cupsStoppingInTheMiddleOfPrintAllIsReported() {
    if (!cupsRunning()) QSKIP("CUPS is not running");
    QtPrinterService real;
    PagesWatched printer(real, 12, [] { stopCups(); });
    const auto registry = start(printer);
    choose(*registry, "stm");
    const bool stopped = output("pgrep", {"-x", "cupsd"}).isEmpty();
    startCups();  // whatever happened, CUPS comes back for the tests after this one
    QVERIFY(stopped);
    QCOMPARE(printer.pages, std::size_t{25});
    QCOMPARE(information_.shown.size(), std::size_t{1});
    QVERIFY2(information_.shown[0].prompt.contains("non è riuscita"), qPrintable(information_.shown[0].prompt));
    QVERIFY(registry->isShown(ScreenId::frmTitolo));
    for (std::size_t slot = 1; slot < kScreenCount; ++slot) QVERIFY(!registry->isShown(ScreenId(slot)));

    // CUPS is back: the next print comes out.
    const QDir folder(out_);
    const QStringList before = folder.entryList({"*.pdf"}, QDir::Files);
    information_ = {};
    choose(*registry, "stampa");
    QVERIFY2(information_.shown.empty(), information_.shown.empty() ? "" : qPrintable(information_.shown[0].prompt));
    QCOMPARE(pagesOfNextPdf(folder, before), 1);
  }
};

QTEST_MAIN(CupsPrintTest)
#include "tst_cups_print.moc"
