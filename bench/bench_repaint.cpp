// One full repaint of the heaviest screens' client areas, with their real
// built-in pictures: at the design size (scale 1, the 800 x 600 desktop) and
// filling a maximised window on a 3840 x 2160 display, in the same run. The
// ratio of the two is what scaling costs; one frame is 16.7 ms.

#include "app/ProgramFonts.h"
#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "screens/Screens.h"
#include "ui/ClientAreaRenderer.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

struct Quiet final : ProgramLifetime {
  void reportPlatformError(const QString&) override {}
  void endProgram() override {}
};

struct SilentInformation final : InformationBox {
  void show(QWidget*, const QString&, const QString&) override {}
};

// The client area of a maximised window on a 3840 x 2160 display below a
// title bar of 30 pixels.
constexpr QSize kUltraHdClient{3840, 2130};

class Book {
 public:
  Book() : registry_(screenCatalogue(), PlatformServices{pictures_, information_, lifetime_}) {}
  ScreenWindow& window(ScreenId id) { return registry_.screen(id).window(); }

 private:
  EmbeddedPictureLibrary pictures_{builtInItems()};
  SilentInformation information_;
  Quiet lifetime_;
  ScreenRegistry registry_;
};

Book& book() {
  static Book instance;
  return instance;
}

// Paints the whole client area as the window's paint event does, into a
// surface of the window's size that is made once.
void repaint(benchmark::State& state, ScreenId id, QSize client) {
  ScreenWindow& window = book().window(id);
  const QSize size = client.isEmpty() ? maximisedClientSize(window) : client;
  const ClientAreaPlacement placement = ClientAreaPlacement::fitting(size, maximisedClientSize(window));
  QImage surface(size, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter warm(&surface);  // pictures decode on their first paint
    window.clientArea().paintArea(warm, size, placement);
  }
  for (auto _ : state) {
    QPainter painter(&surface);
    window.clientArea().paintArea(painter, size, placement);
    painter.end();
    benchmark::DoNotOptimize(surface.constBits());
  }
  state.counters["scale"] = placement.scale();
  state.counters["megapixels"] = size.width() * size.height() / 1e6;
}

void registerScreen(const char* name, ScreenId id) {
  benchmark::RegisterBenchmark((std::string("BM_Repaint/") + name + "/800x600").c_str(), [id](benchmark::State& state) {
    repaint(state, id, QSize());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((std::string("BM_Repaint/") + name + "/3840x2160").c_str(),
                               [id](benchmark::State& state) { repaint(state, id, kUltraHdClient); })
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  useProgramFonts();
  QApplication application(argc, argv);
  registerScreen("frmRicettario1", ScreenId::frmRicettario1);
  registerScreen("frmConsumoMondiale", ScreenId::frmConsumoMondiale);
  registerScreen("frmEuropa", ScreenId::frmEuropa);
  registerScreen("frmComposizioneOlive", ScreenId::frmComposizioneOlive);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
