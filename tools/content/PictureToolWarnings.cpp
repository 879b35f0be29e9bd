/*
 * Diverts chosen Qt messages into a list while a PictureToolWarnings object lives. Qt's handler is
 * a plain function without a context argument, so the list and the previous handler are kept in
 * globals, which is why two objects must not overlap.
 */
#include "tools/content/PictureToolWarnings.h"

#include <QtGlobal>

#include <cstring>

namespace {

QStringList* gKept = nullptr;
QtMessageHandler gPrevious = nullptr;

bool fromPictureReader(const char* category) {
  // Compares prefixes, so subcategories such as "qt.svg.draw" match too.
  return category != nullptr &&
         (std::strncmp(category, "qt.svg", 6) == 0 || std::strncmp(category, "qt.gui.imageio", 14) == 0);
}

void keepPictureWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (gKept != nullptr && type != QtDebugMsg && type != QtInfoMsg && fromPictureReader(context.category)) {
    gKept->append(QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), message));
    return;
  }
  if (gPrevious != nullptr) gPrevious(type, context, message);
}

}  // namespace

PictureToolWarnings::PictureToolWarnings() {
  gKept = new QStringList;
  gPrevious = qInstallMessageHandler(keepPictureWarnings);
}

PictureToolWarnings::~PictureToolWarnings() {
  // The old handler returns first, so no message is sent to a deleted list.
  qInstallMessageHandler(gPrevious);
  delete gKept;
  gKept = nullptr;
}

QStringList PictureToolWarnings::take() {
  QStringList warnings;
  warnings.swap(*gKept);
  return warnings;
}
