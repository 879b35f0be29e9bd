#pragma once
// Chart data to enhanced metafile: reads a .chart file (the format is in
// tools/charts/README.md) and draws it as a complete EMF file image whose
// frame is exactly the chart's frame. The same input gives the same bytes.
// Text is measured with the program's fonts, so a QGuiApplication must be
// running.

#include "media/MediaResult.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

// Errors name the file and, where there is one, the line.
MediaResult<std::vector<std::byte>> compileChart(const QString& chartPath);

// The same for chart text already in memory; `sourceName` stands for the
// file in error messages.
MediaResult<std::vector<std::byte>> compileChartText(QStringView text, const QString& sourceName);
