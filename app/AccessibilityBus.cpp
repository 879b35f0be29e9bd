#include "app/AccessibilityBus.h"

#include <QByteArray>

void joinAccessibilityBusWheneverItRuns() {
  constexpr const char* kAlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
  if (!qEnvironmentVariableIsSet(kAlwaysOn)) qputenv(kAlwaysOn, QByteArrayLiteral("1"));
}
