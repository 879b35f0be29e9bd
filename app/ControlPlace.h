#pragma once
// Where a control named by its page id ("Label3_2", as the reading model and
// the website name it) lies on its screen, in design pixels; empty where the
// screen has no such control.

#include <QRect>
#include <QString>

class ScreenWindow;

QRect controlPlace(const ScreenWindow& window, const QString& pageId);
