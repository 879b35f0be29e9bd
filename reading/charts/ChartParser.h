#pragma once
// Reading the .chart text format (tools/charts/README.md): one "key: value"
// line per setting, lists separated by "|", comment lines starting with "#".
// Every fault is an error naming the file and the line:
// "olio.chart:12: 'sliec' is not a chart key".

#include "media/MediaResult.h"
#include "reading/charts/ChartData.h"

#include <QString>
#include <QStringView>

// `sourceName` is what error messages call the text (usually its path).
MediaResult<ChartData> parseChart(QStringView text, const QString& sourceName);
