/*
 * Reads the pages, charts, small pictures and descriptions from the Qt resources under
 * ":/reading/". Item names pass through asciiName to become file names, while pictures are asked
 * for by their path. A missing markup or chart gives nullopt, so the caller can try another
 * source; a missing picture or description gives an empty value.
 */
#include "reading/ReadingSources.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace reading {

namespace {

// Form D splits "à" into "a" and a combining accent, and the accent falls to the ASCII test. A
// character that does not decompose to ASCII disappears altogether.
QString asciiName(std::string_view itemName) {
  QString name = QString::fromUtf8(itemName.data(), static_cast<qsizetype>(itemName.size()))
                     .normalized(QString::NormalizationForm_D);
  QString ascii;
  for (const QChar c : name) {
    if (c.unicode() < 0x80) ascii += c;
  }
  return ascii;
}

std::optional<QByteArray> resource(const QString& path) {
  QFile file(QStringLiteral(":/reading/") + path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

std::optional<QString> text(const QString& path) {
  const auto bytes = resource(path);
  if (!bytes) return std::nullopt;
  return QString::fromUtf8(*bytes);
}

// pages/art/descriptions.tsv: "file<TAB>description", comments after '#'.
QHash<QString, QString> loadDescriptions() {
  QHash<QString, QString> found;
  const QString table = text(QStringLiteral("pages/art/descriptions.tsv")).value_or(QString());
  for (const QString& line : table.split(u'\n')) {
    if (line.startsWith(u'#')) continue;
    const QStringList fields = line.split(u'\t');
    // A line without exactly one tab is skipped. The key gets the folder in front, so that it
    // equals the source path a page's picture carries.
    if (fields.size() == 2) found.insert(QStringLiteral("pages/art/") + fields[0], fields[1].trimmed());
  }
  return found;
}

}  // namespace

std::optional<QString> pageMarkup(std::string_view itemName) {
  return text(QStringLiteral("pages/") + asciiName(itemName) + QStringLiteral(".page"));
}

std::optional<QString> chartSource(std::string_view itemName) {
  return text(QStringLiteral("charts/") + asciiName(itemName) + QStringLiteral(".chart"));
}

QByteArray artPicture(const QString& source) { return resource(source).value_or(QByteArray()); }

QString artDescription(const QString& source) {
  // The table is read once, at the first call, and kept for the rest of the run.
  static const QHash<QString, QString> descriptions = loadDescriptions();
  return descriptions.value(source);
}

}  // namespace reading
