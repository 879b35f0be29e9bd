#include "screens/Screens.h"

#include <array>

namespace {

constexpr std::array<const ScreenDefinition*, kScreenCount> kCatalogue{
#define OLIO_CATALOGUE_ENTRY(identifier, name) &screens::identifier,
    OLIO_FOR_EACH_SCREEN(OLIO_CATALOGUE_ENTRY)
#undef OLIO_CATALOGUE_ENTRY
};

}  // namespace

std::span<const ScreenDefinition* const, kScreenCount> screenCatalogue() { return kCatalogue; }
