#pragma once
// The definitions of the 40 screens, one source each in screens/.

#include "ui/ScreenDefinition.h"
#include "ui/ScreenList.h"

namespace screens {
#define OLIO_SCREEN_DEFINITION(identifier, name) extern const ScreenDefinition identifier;
OLIO_FOR_EACH_SCREEN(OLIO_SCREEN_DEFINITION)
#undef OLIO_SCREEN_DEFINITION
}  // namespace screens

// All definitions in the screen registry's slot order.
std::span<const ScreenDefinition* const, kScreenCount> screenCatalogue();
