#include "tools/web/FontSubset.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

QString fontSubsetter() { return QStandardPaths::findExecutable(QStringLiteral("pyftsubset")); }

bool subsetFont(const QString& subsetter, const QString& source, const QString& target, const QString& characters) {
  QTemporaryFile text;
  if (!text.open() || text.write(characters.toUtf8()) < 0 || !text.flush()) return false;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  // Hinting instructions are most of a face's bytes; browsers on the screens
  // the book is read on draw without them.
  process.start(subsetter, {source, QStringLiteral("--text-file=") + text.fileName(), QStringLiteral("--flavor=woff2"),
                            QStringLiteral("--layout-features=*"), QStringLiteral("--no-hinting"),
                            QStringLiteral("--output-file=") + target});
  return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
