#pragma once
// A screen's title headings: the plain labels (not links, not long texts) in
// the top third of the screen set in the largest type there, and any nearly
// as large. Screens have no markup for a title; this is the one rule the
// website and the reading model use to find one.

#include "ui/PaintedLayer.h"

#include <deque>
#include <set>

std::set<const PaintedControl*> titleLabels(const std::deque<PaintedControl>& controls, int areaHeight);
