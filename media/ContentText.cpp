#include "media/ContentText.h"

#include <QFile>

// The texts live in a static library; registering them by hand makes sure
// their resource is linked in. (Q_INIT_RESOURCE must not sit in a namespace.)
static void registerTexts() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(content_texts);
    return true;
  }();
  (void)registered;
}

QString contentText(std::string_view name) {
  registerTexts();
  QFile file(QStringLiteral(":/texts/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
             QStringLiteral(".txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  // Editors end files with a newline; texts hold no line breaks of their own.
  while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
  return text;
}
