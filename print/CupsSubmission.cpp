#include "print/CupsSubmission.h"

#include <cups/cups.h>

std::optional<QString> cupsRefusedLastJob() {
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return std::nullopt;
  return QString::fromUtf8(cupsLastErrorString());
}
