// olio-chart: compiles one chart description into an enhanced metafile.
//
//   olio-chart IN.chart OUT.emf
//
// On a fault in the chart it prints "IN.chart:LINE: what is wrong" and
// exits with 1, writing nothing.

#include "tools/charts/ChartCompiler.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: olio-chart IN.chart OUT.emf\n");
    return 2;
  }
  const auto emf = compileChart(arguments[1]);
  if (!emf) {
    std::fprintf(stderr, "%s\n", emf.error().message.c_str());
    return 1;
  }
  QFile out(arguments[2]);
  const auto size = static_cast<qint64>(emf->size());
  if (!out.open(QIODevice::WriteOnly) || out.write(reinterpret_cast<const char*>(emf->data()), size) != size) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
    return 1;
  }
  return 0;
}
