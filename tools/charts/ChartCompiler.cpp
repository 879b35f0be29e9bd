#include "tools/charts/ChartCompiler.h"

#include "reading/charts/ChartLimits.h"
#include "reading/charts/ChartParser.h"
#include "tools/charts/ChartCanvas.h"
#include "tools/charts/ColumnChart.h"
#include "tools/charts/PieChart.h"

#include <QFile>
#include <QStringDecoder>

MediaResult<std::vector<std::byte>> compileChartText(QStringView text, const QString& sourceName) {
  const auto data = parseChart(text, sourceName);
  if (!data) return data.error();
  ChartCanvas canvas(data->frameHundredthsMm);
  switch (data->kind) {
    case ChartKind::Pie3d: drawPie3d(data.value(), canvas); break;
    case ChartKind::Columns3d: drawColumns3d(data.value(), canvas); break;
  }
  return canvas.finish();
}

MediaResult<std::vector<std::byte>> compileChart(const QString& chartPath) {
  QFile file(chartPath);
  if (!file.open(QIODevice::ReadOnly)) {
    return MediaError{QStringLiteral("%1: cannot read: %2").arg(chartPath, file.errorString()).toStdString()};
  }
  if (file.size() > chart_limits::kMaxFileBytes) {
    return MediaError{
        QStringLiteral("%1: larger than %2 bytes").arg(chartPath).arg(chart_limits::kMaxFileBytes).toStdString()};
  }
  const QByteArray bytes = file.read(chart_limits::kMaxFileBytes + 1);
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return MediaError{QStringLiteral("%1: not UTF-8 text").arg(chartPath).toStdString()};
  return compileChartText(text, chartPath);
}
