// The program's fonts: every face a screen names comes out as its stand-in
// itself, never a fallback, as do the faces the metafiles pick by kind and the
// generic families; faces nothing draws with are not in the list at all.

#include "app/ProgramFonts.h"
#include "base/FontSubstitution.h"
#include "screens/Screens.h"
#include "ui/DesignFont.h"
#include "ui/ScreenDefinition.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <set>
#include <string>

namespace {

// Checks which family the toolkit really matches for each face, by asking QFontInfo instead of
// reading back the name requested. The faces come from walking the screen catalogue, with
// collectFaces recursing through nested controls; each is then put through substituteFace and
// toQFont. The program's fonts must be installed before the application starts, which main sees
// to.
void collectFaces(std::span<const ControlDef> controls, std::set<std::string>& faces) {
  for (const ControlDef& control : controls) {
    if (control.font) faces.insert(std::string(control.font->face));
    collectFaces(control.children, faces);
  }
}

// Starts from the standard control face, so that one is tested even if no screen names it. The set
// drops duplicates, so a face used by many controls is tested once.
std::set<std::string> facesTheScreensName() {
  std::set<std::string> faces{std::string(kStandardControlFont.face)};
  for (const ScreenDefinition* screen : screenCatalogue()) {
    if (screen->font) faces.insert(std::string(screen->font->face));
    collectFaces(screen->controls, faces);
  }
  return faces;
}

// QFont::family would only return the name asked for; QFontInfo gives the family matched, so a
// fallback shows up as a different name.
QString familyShownFor(const QString& family) {
  QFont font(family);
  font.setStyleStrategy(QFont::NoFontMerging);
  return QFontInfo(font).family();
}

}  // namespace

class ProgramFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void screensFacesAreTheirStandIns() {
    const std::set<std::string> faces = facesTheScreensName();
    // Without this, a walk that found no faces would skip the loop and pass.
    QVERIFY(faces.size() > 5);
    for (const std::string& face : faces) {
      // Only the face changes from the standard font, so a mismatch points to the face alone.
      DesignFont design = kStandardControlFont;
      design.face = face;
      const std::string_view standIn = substituteFace(face);
      QCOMPARE(QFontInfo(toQFont(design)).family(), QString::fromUtf8(standIn.data(), qsizetype(standIn.size())));
    }
  }

  void metafileAndGenericFamiliesAreThere_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fixed pitch") << "Liberation Mono"
                                 << "Liberation Mono";
    QTest::newRow("symbols") << "Standard Symbols PS"
                             << "Standard Symbols PS";
    QTest::newRow("sans-serif") << "sans-serif"
                                << "Liberation Sans";
    QTest::newRow("serif") << "serif"
                           << "Liberation Serif";
    QTest::newRow("monospace") << "monospace"
                               << "DejaVu Sans Mono";
  }

  void metafileAndGenericFamiliesAreThere() {
    QFETCH(QString, asked);
    QFETCH(QString, shown);
    QCOMPARE(familyShownFor(asked), shown);
  }

  void facesNothingDrawsWithAreLeftOut() {
    const QStringList families = QFontDatabase::families();
    // An empty family list would satisfy every absence check below, so one expected family is
    // looked for first.
    QVERIFY(families.contains(QStringLiteral("Liberation Sans")));
    for (const char* unused : {"Nimbus Roman", "URW Gothic", "DejaVu Serif", "P052"}) {
      QVERIFY2(!families.contains(QLatin1String(unused)), unused);
    }
  }
};

// Written out because QTEST_MAIN would construct the application before useProgramFonts could run.
int main(int argc, char* argv[]) {
  useProgramFonts();
  QApplication application(argc, argv);
  ProgramFontsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_program_fonts.moc"
