#pragma once
// The three-dimensional pie: a tilted disc whose top is an ellipse of
// slices (polygon fans from the centre), with a darker rim band along its
// front, and a label beside each slice; slices too thin for their label
// carry it out to a column at the side on a leader line.

#include "reading/charts/ChartData.h"
#include "tools/charts/ChartCanvas.h"

void drawPie3d(const ChartData& data, ChartCanvas& canvas);
