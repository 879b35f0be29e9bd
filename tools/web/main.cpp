// olio-web: writes the book as a static website, plain files that open from a
// folder or from any web server.
//
//   olio-web OUTDIR [--anthem FILE.opus]
//
// Without --anthem, the anthem rendered by the build (compiled in) is copied.

#include "app/ProgramFonts.h"
#include "tools/web/SiteWriter.h"

#include <QApplication>

#include <cstdio>

namespace {

// The windows are only models here: the platform's notes about showing and
// raising them say nothing about the site.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (message.startsWith(QLatin1String("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[]) {
  // The windows are only read, never shown to anyone; and the menu bar's
  // height, which sets the area of the two screens with a menu, is the same
  // on every machine.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quietPlatformNotes);
  useProgramFonts();
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 2 && !(arguments.size() == 4 && arguments[2] == QLatin1String("--anthem"))) {
    std::fprintf(stderr, "usage: olio-web OUTDIR [--anthem FILE.opus]\n");
    return 2;
  }
  SiteOptions options{.folder = arguments[1], .anthemFile = QStringLiteral(OLIO_WEB_ANTHEM)};
  if (arguments.size() == 4) options.anthemFile = arguments[3];
  const QStringList problems = writeSite(options);
  for (const QString& problem : problems) std::fprintf(stderr, "olio-web: %s\n", qPrintable(problem));
  return problems.isEmpty() ? 0 : 1;
}
