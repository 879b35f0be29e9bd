// The print commands: which pages, in which order, one end per command, and
// nothing changing on screen; the real print path into PDF files; no printer
// and a failing printer leave the program running.

#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "print/QtPrinterService.h"
#include "screens/Screens.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/TestPictures.h"
#include "ui/ScreenWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// clang-format off
const std::vector<std::string> kPrintAll{
    "frmTitolo",        "frmProgetto",       "frmGruppoLavoro",      "frmStoria",       "frmRacconto",
    "frmBotanica",      "frmPropagazione",   "frmTecnicaCulturale",  "frmProduzione",   "frmComposizioneOlive",
    "frmGrafici",       "frmSchedatecnica",  "frmMetodiLavorazione", "frmMacchinari",   "frmOliodoliva",
    "frmOlioinCucina",  "frmProprietàAlimentari", "frmValdessa",     "frmSport",        "frmRicettario",
    "frmRicettario1",   "frmRicettario2",    "frmRicettario3",       "frmRicettario4",  "frmRicettario5"};
// clang-format on

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A folder on a tmpfs of its own, unmounted at the end; needs root.
class TmpfsFolder {
 public:
  TmpfsFolder(const QString& path, const QString& options) : path_(path) {
    QDir().mkpath(path);
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", options, "olio-test", path});
    mounted_ = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
  }
  ~TmpfsFolder() {
    if (mounted_) QProcess::execute("umount", {path_});
  }
  bool mounted() const { return mounted_; }

 private:
  QString path_;
  bool mounted_ = false;
};

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT

 private:
  TestPictureLibrary pictures_;
  RecordingInformation information_;
  RecordingLifetime lifetime_;
  std::unique_ptr<PrinterService> printer_;
  std::unique_ptr<ScreenRegistry> registry_;

  void startWith(std::unique_ptr<PrinterService> printer) {
    printer_ = std::move(printer);
    PlatformServices services{pictures_, information_, lifetime_};
    services.printer = printer_.get();
    registry_ = std::make_unique<ScreenRegistry>(screenCatalogue(), services);
    registry_->start();
  }

  void choose(const char* menuItem) {
    registry_->screen(ScreenId::frmTitolo).window().findChild<QAction*>(menuItem)->trigger();
  }

  RecordingPrinter& recorder() { return static_cast<RecordingPrinter&>(*printer_); }

 private slots:
  void init() {
    information_ = {};
    lifetime_ = {};
  }
  void cleanup() { registry_.reset(); }

  void stampaPrintsTheTitleScreenAlone() {
    startWith(std::make_unique<RecordingPrinter>());
    choose("stampa");
    QCOMPARE(recorder().pages, std::vector<std::string>{"frmTitolo"});
    QCOMPARE(recorder().ends, 1);
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
    for (std::size_t slot = 1; slot < kScreenCount; ++slot) QVERIFY(!registry_->isLoaded(ScreenId(slot)));
  }

  void printAllPrintsTheListAndChangesNothingOnScreen() {
    startWith(std::make_unique<RecordingPrinter>());
    registry_->goFromTo(ScreenId::frmTitolo, ScreenId::frmProgetto);
    registry_->goFromTo(ScreenId::frmProgetto, ScreenId::frmTitolo);
    Screen* visited = &registry_->screen(ScreenId::frmProgetto);
    choose("stm");
    QCOMPARE(recorder().pages, kPrintAll);
    QCOMPARE(recorder().ends, 1);
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
    QCOMPARE(&registry_->screen(ScreenId::frmProgetto), visited);  // not loaded again
    const std::set<std::string> printed(kPrintAll.begin(), kPrintAll.end());
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      const ScreenId id(static_cast<ScreenId>(slot));
      const bool listed = printed.contains(std::string(screenName(id)));
      QCOMPARE(registry_->isLoaded(id), listed);  // the fifteen others stay unloaded
      if (id != ScreenId::frmTitolo) QVERIFY(!registry_->isShown(id));
    }
  }

  void printAllIntoAPdfKeepsTextAsText() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pagine.pdf");
    startWith(std::make_unique<QtPrinterService>(pdf));
    choose("stm");
    QVERIFY(information_.shown.size() == 1 && information_.shown[0].prompt.contains(pdf));
    QVERIFY(QFile::exists(pdf));
    QVERIFY(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+25\\n")));
    const QString text = run("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    QVERIFY2(text.contains("PROGETTO SORGENTA") && text.contains("Il Gruppo di Lavoro"), qPrintable(text));
  }

  void withNoPrinterTheDocumentGoesToTheDocumentsFolder() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    startWith(std::make_unique<QtPrinterService>([] { return false; }));
    choose("stampa");
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(information_.shown.size(), std::size_t{1});
    const QStringList saved = QDir(home.filePath("Documents")).entryList({"*.pdf"});
    QCOMPARE(saved.size(), 1);
    QVERIFY(information_.shown[0].prompt.contains(saved[0]));
    QCOMPARE(lifetime_.ends, 0);
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
  }

  // With no printer the document goes to the documents folder. When it
  // cannot be saved there the user is told so and what to do, and no file is
  // left that claims to be the document.
  void aDocumentThatCannotBeSavedIsReported_data() {
    QTest::addColumn<QString>("options");  // of the tmpfs mounted as the documents folder
    QTest::addColumn<QString>("why");
    QTest::newRow("documents folder read-only") << "ro"
                                                << "non si può scrivere nella cartella";
    QTest::newRow("disk full") << "size=24k"
                               << "forse il disco è pieno";
  }

  void aDocumentThatCannotBeSavedIsReported() {
    QFETCH(QString, options);
    QFETCH(QString, why);
    QTemporaryDir home;
    const QString documents = home.filePath("Documents");
    const TmpfsFolder folder(documents, options);
    if (!folder.mounted()) QSKIP("mounting a small tmpfs as the documents folder needs root");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    startWith(std::make_unique<QtPrinterService>([] { return false; }));
    choose("stm");
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(information_.shown.size(), std::size_t{1});
    const QString& prompt = information_.shown[0].prompt;
    QVERIFY2(prompt.contains("non è riuscita") && prompt.contains("non è stato salvato") && prompt.contains(why) &&
                 prompt.contains("ripetere la stampa"),
             qPrintable(prompt));
    QCOMPARE(QDir(documents).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(lifetime_.ends, 0);
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
  }

  // What already lies at the document's name, a file or a link, stays as it
  // is, and what a link points to is never written: the document takes the
  // next free name. Two prints to one name (two in the same second, in the
  // documents folder) give two files.
  void aPdfTakesAFreeNameAndReplacesNothing_data() {
    QTest::addColumn<QStringList>("there");  // "file NAME", "link NAME", "dangling NAME"
    QTest::addColumn<int>("prints");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("a free name") << QStringList{} << 1 << QStringList{"pagine.pdf"};
    QTest::newRow("a file there") << QStringList{"file pagine.pdf"} << 1 << QStringList{"pagine (2).pdf"};
    QTest::newRow("a link there to another file")
        << QStringList{"link pagine.pdf"} << 1 << QStringList{"pagine (2).pdf"};
    QTest::newRow("a link there to nothing yet")
        << QStringList{"dangling pagine.pdf"} << 1 << QStringList{"pagine (2).pdf"};
    QTest::newRow("the second name taken too")
        << QStringList{"file pagine.pdf", "link pagine (2).pdf"} << 1 << QStringList{"pagine (3).pdf"};
    QTest::newRow("two prints to one name") << QStringList{} << 2 << QStringList{"pagine.pdf", "pagine (2).pdf"};
  }

  void aPdfTakesAFreeNameAndReplacesNothing() {
    QFETCH(QStringList, there);
    QFETCH(int, prints);
    QFETCH(QStringList, saved);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QByteArray victimBytes("the user's own file, not to be touched");
    const QString victim = elsewhere.filePath("victim.txt");
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write(victimBytes) == victimBytes.size());
    victimFile.close();
    for (const QString& entry : there) {
      const QString kind = entry.section(' ', 0, 0);
      const QString name = folder.filePath(entry.section(' ', 1));
      if (kind == "file") {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(victimBytes) == victimBytes.size());
      } else {
        QVERIFY(QFile::link(kind == "link" ? victim : elsewhere.filePath("not-yet.pdf"), name));
      }
    }
    for (int i = 0; i < prints; ++i) {
      startWith(std::make_unique<QtPrinterService>(folder.filePath("pagine.pdf")));
      choose("stampa");
      registry_.reset();
    }
    QCOMPARE(information_.shown.size(), std::size_t(prints));
    for (const QString& name : saved) {
      const QString path = folder.filePath(name);
      QVERIFY2(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink(), qPrintable(name));
      QVERIFY2(run("pdfinfo", {path}).contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(name));
      QVERIFY2(information_.shown.back().prompt.contains(folder.filePath(saved.back())), qPrintable(name));
    }
    // What was there is as it was.
    QFile victimAfter(victim);
    QVERIFY(victimAfter.open(QIODevice::ReadOnly));
    QCOMPARE(victimAfter.readAll(), victimBytes);
    QVERIFY(!QFileInfo::exists(elsewhere.filePath("not-yet.pdf")));
    for (const QString& entry : there) {
      const QFileInfo info(folder.filePath(entry.section(' ', 1)));
      QCOMPARE(info.isSymLink(), !entry.startsWith("file"));
      if (!info.isSymLink()) QCOMPARE(info.size(), qint64(victimBytes.size()));
    }
    // Nothing else: no temporary file left behind.
    QCOMPARE(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
        qsizetype(there.size() + saved.size()));
  }

  void aFailingPrinterLeavesTheProgramRunning() {
    startWith(std::make_unique<QtPrinterService>(QStringLiteral("/nonexistent-folder/pagine.pdf")));
    choose("stm");
    QCOMPARE(information_.shown.size(), std::size_t{1});
    QVERIFY(information_.shown[0].prompt.contains("non è riuscita"));
    QCOMPARE(lifetime_.ends, 0);
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
  }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
