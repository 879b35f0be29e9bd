#pragma once
// The two printing operations the print commands are made of.

#include <QString>

#include <optional>

class PrinterService;
class ScreenWindow;
struct PrintOutcome;

// Adds the screen of `window` as the next page, painted as it shows at this
// moment.
void printScreenAsPage(PrinterService& printer, const ScreenWindow& window);

// What the user must be told of how a document ended (no printer, a failing
// one), in Italian; nothing when it simply printed.
std::optional<QString> printOutcomeMessage(const PrintOutcome& outcome);
