#pragma once
// The words of a chart, for whoever cannot see it: its text runs (title,
// labels, values) in reading order.

#include "media/emf/EmfCommands.h"

#include <QString>

namespace emf {

// One line of text per line of the chart; empty for a metafile without words.
QString readingText(const EmfDocument& document);

}  // namespace emf
