#pragma once
// The page that "Stampa tutte le pagine" opens: the screens of the print-all
// list, in its order, one to a printed sheet.

#include "ui/ScreenId.h"

#include <QString>

#include <vector>

struct PrintSheet {
  ScreenId screen;
  QString caption;
  QString box;  // the screen's box, made for printing
};

QString printAllDocument(const std::vector<PrintSheet>& sheets, const QString& themeColour);
