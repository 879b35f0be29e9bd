#pragma once
// Small pieces of HTML and CSS text: escaping, colours, file names.

#include "ui/ScreenId.h"

#include <QColor>
#include <QString>

#include <string_view>

// Text for element content and attribute values.
QString escapeHtml(const QString& text);

// "#rrggbb".
QString cssColour(const QColor& colour);

// The screen's name as files know it: its identifier, ASCII.
QString fileStem(ScreenId id);
// "frmX.html", and "index.html" for the title screen.
QString pageFile(ScreenId id);

QString fromUtf8(std::string_view text);
