#include "app/BookIndex.h"

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "reading/ScreenReading.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

namespace {

class NoBox final : public InformationBox {
 public:
  void show(QWidget*, const QString&, const QString&) override {}
};

class NoEnd final : public ProgramLifetime {
 public:
  void reportPlatformError(const QString&) override {}
  void endProgram() override {}
};

}  // namespace

std::vector<reading::ScreenReading> readWholeBook(ScreenCatalogue catalogue, const PictureLibrary& pictures) {
  NoBox box;
  NoEnd end;
  ScreenRegistry book(catalogue, PlatformServices{pictures, box, end});
  std::vector<reading::ScreenReading> screens;
  screens.reserve(kScreenCount);
  // What a link does is no matter to a search: it looks at the words.
  const reading::ActionLookup noActions = [](const ControlDef&) { return ControlAction{}; };
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    screens.push_back(reading::readScreen(book.screen(ScreenId(slot)).window(), pictures, noActions));
  }
  return screens;
}

const reading::BookSearch& BookIndex::search() {
  if (!search_) search_ = std::make_unique<reading::BookSearch>(readWholeBook(catalogue_, pictures_));
  return *search_;
}
