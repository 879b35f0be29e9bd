#include "print/CupsSubmission.h"

#include <cups/cups.h>

#include <QLibrary>

// The CUPS library is not linked: it and its own libraries (GnuTLS, Kerberos,
// Avahi and theirs) would be loaded at every start, before the first screen is
// drawn. Qt's printing loads it when it prints to a CUPS printer; the outcome
// lies in that same instance, found here by its name.
std::optional<QString> cupsRefusedLastJob() {
  static QLibrary cups(QStringLiteral("cups"), 2);
  const auto lastError = reinterpret_cast<decltype(&::cupsLastError)>(cups.resolve("cupsLastError"));
  const auto lastErrorString = reinterpret_cast<decltype(&::cupsLastErrorString)>(cups.resolve("cupsLastErrorString"));
  if (lastError == nullptr || lastErrorString == nullptr) return std::nullopt;  // nothing went to CUPS
  if (lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return std::nullopt;
  return QString::fromUtf8(lastErrorString());
}
