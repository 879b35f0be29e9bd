#pragma once
// The three-dimensional column chart: a box of back wall, side wall and
// floor seen from the front and a little above and to the right, a value
// scale with gridlines on the walls, and per category one column per
// series (clustered when there are several), each a box with a front, a
// lighter top and a darker right side in the series colour.

#include "reading/charts/ChartData.h"
#include "tools/charts/ChartCanvas.h"

void drawColumns3d(const ChartData& data, ChartCanvas& canvas);
