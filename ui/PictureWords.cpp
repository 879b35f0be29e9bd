#include "ui/PictureWords.h"

#include "media/emf/EmfPicture.h"
#include "media/emf/EmfReadingText.h"
#include "media/wmf/WmfPicture.h"
#include "media/wmf/WmfReadingText.h"

#include <algorithm>

PictureWords readPicture(const Picture* picture) {
  if (const auto* chart = dynamic_cast<const EmfPicture*>(picture)) {
    return {QAccessible::Chart, emf::readingText(chart->document())};
  }
  if (const auto* page = dynamic_cast<const WmfPicture*>(picture)) {
    QString text = wmf::readingText(page->document());
    // A page that is only a picture is a graphic.
    if (!text.isEmpty()) return {QAccessible::Document, std::move(text)};
  }
  return {};
}

QString ReadOnlyText::text(int startOffset, int endOffset) const {
  const QString all = words();
  if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

// Every text of the book is Italian: a screen reader picks its voice by
// this attribute, whatever the desktop's language.
QString ReadOnlyText::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return QStringLiteral("language:it;");
}
