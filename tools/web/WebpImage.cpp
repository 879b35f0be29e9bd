/*
 * Finds cwebp on the system and runs it on a temporary PNG copy of the image.
 */
#include "tools/web/WebpImage.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

QString webpEncoder() { return QStandardPaths::findExecutable(QStringLiteral("cwebp")); }

bool writeWebp(const QString& encoder, const QImage& image, const QString& path) {
  QTemporaryFile png(QStringLiteral("olio-web-XXXXXX.png"));
  // The flush hands over the last buffered bytes before the other process reads the file.
  if (!png.open() || !image.save(&png, "PNG") || !png.flush()) return false;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(encoder, {QStringLiteral("-quiet"), QStringLiteral("-q"), QStringLiteral("82"), QStringLiteral("-m"),
                          QStringLiteral("6"), QStringLiteral("-alpha_q"), QStringLiteral("100"), png.fileName(),
                          QStringLiteral("-o"), path});
  // Also false when the encoder can't start or runs longer than 60 seconds.
  return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
