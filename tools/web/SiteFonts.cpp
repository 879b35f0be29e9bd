/*
 * Collects the characters and font faces the pages use, then puts matching font files into the
 * site and returns the @font-face rules for them. Pages call useText() and use() while they are
 * made; write() must come after them, since it works from what they gathered. css() names the
 * designed face first and its substitute second, and the rules from write() bind the designed name
 * to the installed substitute's file.
 */
#include "tools/web/SiteFonts.h"

#include "base/FontSubstitution.h"
#include "tools/web/FontSubset.h"
#include "tools/web/HtmlText.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>

namespace {

// The one threshold for bold, shared by use() and css(): 600 counts as bold, 500 as regular.
bool isBold(const DesignFont& font) { return font.weight >= 600; }

// The installed face fontconfig picks for a family, weight and slant (the
// same lookup the toolkit makes when a screen draws): its file, and the
// weight and slant it really has, so that the browser makes up a bold or an
// italic where the toolkit does.
struct InstalledFace {
  // Empty when fontconfig finds no face; write() then reports the problem and goes on.
  QString file;
  int weight = 400;  // CSS
  bool italic = false;
};

InstalledFace installedFace(const QString& family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Both substitutions have to run before FcFontMatch, which expects a pattern completed by the
  // configuration's rules and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  InstalledFace face;
  // Points into the match pattern's own memory, so the name is copied into a QString before the
  // pattern is destroyed.
  FcChar8* path = nullptr;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    face.file = QString::fromUtf8(reinterpret_cast<const char*>(path));
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // Fontconfig has its own weight scale, where bold is 200; CSS needs 700.
    face.weight = FcWeightToOpenType(weight);
    face.italic = slant != FC_SLANT_ROMAN;
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return face;
}

QString formatOf(const QString& file) {
  if (file.endsWith(QLatin1String(".woff2"))) return QStringLiteral("woff2");
  if (file.endsWith(QLatin1String(".otf"))) return QStringLiteral("opentype");
  return QStringLiteral("truetype");
}

// Writes FILE.woff2 beside FILE; the compressor's chatter is not ours to show.
bool compressQuietly(const QString& compressor, const QString& file) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(compressor, {file});
  // Waits up to two minutes. A compressor that cannot start, crashes or returns an error gives
  // false, and write() keeps the uncompressed copy.
  return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

SiteFonts::SiteFonts(const QDir& siteFolder) : site_(siteFolder) {
  // Printable ASCII whatever the pages hold: a reader's own words in a form.
  for (char32_t c = 0x20; c < 0x7f; ++c) characters_.insert(c);
}

void SiteFonts::useText(const QString& text) {
  // Goes by whole code points, so a character stored as a surrogate pair counts once; control
  // characters such as line breaks are left out.
  for (const char32_t c : text.toUcs4()) {
    if (c >= 0x20) characters_.insert(c);
  }
}

QString SiteFonts::characters() const {
  std::u32string all(characters_.begin(), characters_.end());
  return QString::fromUcs4(all.data(), static_cast<qsizetype>(all.size()));
}

// Weight is reduced to bold or not, as in css(), so weights 600 and 700 of a face ask for the same
// file.
void SiteFonts::use(const DesignFont& font) { used_.emplace(std::string(font.face), isBold(font), font.italic); }

QString SiteFonts::css(const DesignFont& font) {
  const QString face = fromUtf8(font.face);
  const QString standIn = fromUtf8(substituteFace(font.face));
  // Points become CSS pixels at 96 to the inch, rounded to whole ones: 12 points give 16px, 10
  // points give 13px.
  return QStringLiteral("font-family:'%1','%2',sans-serif;font-size:%3px;font-weight:%4;font-style:%5")
      .arg(face, standIn)
      .arg(std::lround(font.points * 96.0 / 72.0))
      .arg(isBold(font) ? 700 : 400)
      .arg(font.italic ? QStringLiteral("italic") : QStringLiteral("normal"));
}

QString SiteFonts::write(QStringList& problems) {
  site_.mkpath(QStringLiteral("fonts"));
  const QString compressor = QStandardPaths::findExecutable(QStringLiteral("woff2_compress"));
  const QString subsetter = fontSubsetter();
  const QString text = characters();
  std::map<QString, QString> copied;  // installed file -> site file
  QString rules;
  for (const auto& [face, bold, italic] : used_) {
    const InstalledFace installed = installedFace(fromUtf8(substituteFace(face)), bold, italic);
    const QString source = installed.file;
    if (source.isEmpty()) {
      problems << QStringLiteral("no installed face for %1").arg(fromUtf8(face));
      continue;
    }
    // Faces that resolve to the same installed file share one site file. The entry stays empty
    // after a failure, so the next face with that source tries again.
    QString& target = copied[source];
    if (target.isEmpty() && !subsetter.isEmpty()) {
      const QString name = QStringLiteral("fonts/") + QFileInfo(source).completeBaseName() + QStringLiteral(".woff2");
      if (subsetFont(subsetter, source, site_.filePath(name), text)) {
        target = name;
      } else {
        // A failed cut skips the face; whole files are copied only when there is no subsetter.
        problems << QStringLiteral("cannot cut %1 to the site's characters").arg(source);
        continue;
      }
    }
    if (target.isEmpty()) {
      const QFileInfo info(source);
      QString copy = site_.filePath(QStringLiteral("fonts/") + info.fileName());
      // QFile::copy does not overwrite, so a file left by an earlier run has to go first.
      QFile::remove(copy);
      if (!QFile::copy(source, copy)) {
        problems << QStringLiteral("cannot copy %1").arg(source);
        continue;
      }
      if (!compressor.isEmpty() && compressQuietly(compressor, copy)) {
        const QString woff2 = site_.filePath(QStringLiteral("fonts/") + info.completeBaseName() + ".woff2");
        // The plain copy is removed only once the compressed file is really there.
        if (QFileInfo::exists(woff2)) {
          QFile::remove(copy);
          copy = woff2;
        }
      }
      target = QStringLiteral("fonts/") + QFileInfo(copy).fileName();
    }
    // Declared with the weight and slant the file has: asked for bold, a
    // face with no bold is made bolder by the browser, as by the toolkit.
    const QString rule = QStringLiteral(
                             "@font-face{font-family:'%1';src:url('%2') format('%3');font-weight:%4;font-style:%5;"
                             "font-display:swap}\n")
                             .arg(fromUtf8(face), target, formatOf(target))
                             .arg(installed.weight)
                             .arg(installed.italic ? QStringLiteral("italic") : QStringLiteral("normal"));
    // Regular and bold of a face may resolve to the same regular file; both then declare weight
    // 400 and give identical rules, of which one is kept.
    if (!rules.contains(rule)) rules += rule;
  }
  return rules;
}
