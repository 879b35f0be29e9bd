#include "tools/content/ItemManifest.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int kColumnCount = 8;

MediaError lineError(const QString& fileName, int line, const QString& message) {
  return MediaError{QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(message).toStdString()};
}

std::optional<ManifestKind> kindFromName(const QString& name) {
  if (name == u"bitmap") return ManifestKind::Bitmap;
  if (name == u"wmf") return ManifestKind::PlaceableMetafile;
  if (name == u"emf") return ManifestKind::EnhancedMetafile;
  if (name == u"icon") return ManifestKind::Icon;
  if (name == u"cursor") return ManifestKind::Cursor;
  return std::nullopt;
}

// "WxH" followed by `suffix`; nothing when the text has another shape.
std::optional<QSize> sizeWithSuffix(const QString& text, QStringView suffix) {
  static const QRegularExpression shape(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})([a-z0-9]*)$"));
  const QRegularExpressionMatch match = shape.match(text);
  if (!match.hasMatch() || match.capturedView(3) != suffix) return std::nullopt;
  return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<ManifestSize> pictureSize(const QString& text) {
  using Unit = ManifestSize::Unit;
  if (auto pixels = sizeWithSuffix(text, u"px")) return ManifestSize{Unit::Pixels, *pixels};
  if (auto twips = sizeWithSuffix(text, u"tw")) return ManifestSize{Unit::Twips, *twips};
  if (auto frame = sizeWithSuffix(text, u"mm100")) return ManifestSize{Unit::HundredthsOfMillimetre, *frame};
  return std::nullopt;
}

// The size units each kind can be stated in.
bool unitFitsKind(ManifestSize::Unit unit, ManifestKind kind) {
  using Unit = ManifestSize::Unit;
  switch (kind) {
    case ManifestKind::Bitmap:
    case ManifestKind::Icon:
    case ManifestKind::Cursor: return unit == Unit::Pixels;
    case ManifestKind::PlaceableMetafile: return unit == Unit::Twips;
    case ManifestKind::EnhancedMetafile: return unit == Unit::HundredthsOfMillimetre || unit == Unit::Twips;
  }
  return false;
}

MediaResult<ManifestEntry> parseLine(const QStringList& columns, int line, const QString& fileName) {
  if (columns.size() != kColumnCount) {
    return lineError(fileName, line, QStringLiteral("%1 columns, expected %2").arg(columns.size()).arg(kColumnCount));
  }
  ManifestEntry entry;
  entry.line = line;
  entry.name = columns[0].trimmed();
  if (entry.name.count(u'.') < 1)
    return lineError(fileName, line, QStringLiteral("bad item name \"%1\"").arg(entry.name));
  const auto kind = kindFromName(columns[1].trimmed());
  if (!kind) return lineError(fileName, line, QStringLiteral("unknown kind \"%1\"").arg(columns[1]));
  entry.kind = *kind;
  const QString size = columns[2].trimmed();
  if (size == u"?") return lineError(fileName, line, QStringLiteral("size \"?\": state the picture's own size"));
  const auto stated = pictureSize(size);
  if (!stated || !unitFitsKind(stated->unit, entry.kind)) {
    return lineError(fileName, line, QStringLiteral("bad size \"%1\" for a %2").arg(size, columns[1]));
  }
  entry.size = *stated;
  if (const QString control = columns[3].trimmed(); control != u"-") {
    entry.controlTwips = sizeWithSuffix(control, u"");
    if (!entry.controlTwips) return lineError(fileName, line, QStringLiteral("bad control size \"%1\"").arg(control));
  }
  entry.image = columns[4].trimmed();
  if (entry.image.isEmpty()) return lineError(fileName, line, QStringLiteral("no image key"));
  entry.source = columns[5].trimmed();
  if (entry.source.isEmpty() || entry.source == u"-") {
    return lineError(fileName, line, QStringLiteral("no source: name the file under assets/ the item is built from"));
  }
  entry.subject = columns[6].trimmed();
  if (const QString description = columns[7].trimmed(); description != u"-") entry.description = description;
  return entry;
}

// Names are unique, and all names of one image are built from one source.
std::optional<MediaError> checkConsistency(const std::vector<ManifestEntry>& entries, const QString& fileName) {
  QHash<QString, int> lineOfName;
  QHash<QString, const ManifestEntry*> firstOfImage;
  for (const ManifestEntry& entry : entries) {
    if (lineOfName.contains(entry.name)) {
      return lineError(
          fileName, entry.line,
          QStringLiteral("%1 listed again (first on line %2)").arg(entry.name).arg(lineOfName[entry.name]));
    }
    lineOfName.insert(entry.name, entry.line);
    const ManifestEntry*& first = firstOfImage[entry.image];
    if (first == nullptr) {
      first = &entry;
    } else if (first->source != entry.source || first->kind != entry.kind) {
      return lineError(
          fileName, entry.line,
          QStringLiteral("image \"%1\" has another kind or source than on line %2").arg(entry.image).arg(first->line));
    }
  }
  return std::nullopt;
}

}  // namespace

MediaResult<std::vector<ManifestEntry>> parseManifest(const QString& text, const QString& fileName) {
  std::vector<ManifestEntry> entries;
  const QStringList lines = text.split(u'\n');
  for (int index = 0; index < lines.size(); ++index) {
    const QString line = lines[index].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    auto entry = parseLine(lines[index].split(u'\t'), index + 1, fileName);
    if (!entry) return entry.error();
    entries.push_back(std::move(entry.value()));
  }
  if (auto error = checkConsistency(entries, fileName)) return *error;
  return entries;
}

QString manifestKindName(ManifestKind kind) {
  switch (kind) {
    case ManifestKind::Bitmap: return QStringLiteral("bitmap");
    case ManifestKind::PlaceableMetafile: return QStringLiteral("wmf");
    case ManifestKind::EnhancedMetafile: return QStringLiteral("emf");
    case ManifestKind::Icon: return QStringLiteral("icon");
    case ManifestKind::Cursor: return QStringLiteral("cursor");
  }
  return {};
}
