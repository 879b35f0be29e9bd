#include "tools/web/HtmlText.h"

#include "ui/ScreenList.h"

#include <array>

QString escapeHtml(const QString& text) { return text.toHtmlEscaped(); }

QString cssColour(const QColor& colour) { return colour.name(QColor::HexRgb); }

QString fileStem(ScreenId id) {
  // The identifiers, unlike the names, are ASCII.
  constexpr std::array<const char*, kScreenCount> kStems{
#define OLIO_SCREEN_STEM(identifier, name) #identifier,
      OLIO_FOR_EACH_SCREEN(OLIO_SCREEN_STEM)
#undef OLIO_SCREEN_STEM
  };
  return QString::fromLatin1(kStems[slotOf(id)]);
}

QString pageFile(ScreenId id) {
  return id == ScreenId::frmTitolo ? QStringLiteral("index.html") : fileStem(id) + QStringLiteral(".html");
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
