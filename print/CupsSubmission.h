#pragma once
// Whether the print system took the last job handed to it. Qt's printing
// hands the finished document to CUPS when the painter ends, and does not
// say whether CUPS took it (it may have stopped since the job began); the
// CUPS library keeps the outcome of its last request on this thread.

#include <QString>

#include <optional>

// Call right after the painter on a CUPS printer has ended: nullopt when the
// job was taken, else why not.
std::optional<QString> cupsRefusedLastJob();
