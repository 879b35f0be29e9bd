// Renders screens to PNG files for review, as each would show maximised on the
// 800 x 600 desktop the program is made for: loaded, load step run, through
// the same drawing code as the windows.
//
//   olio-render-screens OUTDIR [--scale S | --size WxH] frmTitolo [frmProgetto ...]
//   olio-render-screens OUTDIR [--scale S | --size WxH] --all
//
// --scale S draws the designed area at scale S; --size WxH draws a client
// area of that size as a window shows it, scaled to fit with its bands.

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
#include <QDir>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// Nothing a load step does may open a box or end the run here.
class SilentInformation final : public InformationBox {
 public:
  void show(QWidget*, const QString&, const QString&) override {}
};

class KeepRunning final : public ProgramLifetime {
 public:
  void reportPlatformError(const QString& message) override {
    std::fprintf(stderr, "platform error: %s\n", qPrintable(message));
  }
  void endProgram() override {}
};

std::optional<ScreenId> screenNamed(const std::string& name) {
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    const auto id = static_cast<ScreenId>(slot);
    if (screenName(id) == name) return id;
  }
  return std::nullopt;
}

int usage() {
  std::fprintf(stderr, "usage: olio-render-screens OUTDIR [--scale S | --size WxH] (--all | SCREEN...)\n");
  return 2;
}

// How each screen is drawn: at scale 1, at another scale, or into a client
// area of a given size.
struct RenderSize {
  double scale = 1;
  QSize clientSize;

  QImage render(const ScreenWindow& window) const {
    if (!clientSize.isEmpty()) return renderClientArea(window, clientSize);
    return scale == 1 ? renderClientArea(window) : renderClientAreaAtScale(window, scale);
  }
};

// Reads an optional --scale or --size at `next`, moving past it.
std::optional<RenderSize> readRenderSize(const QStringList& arguments, qsizetype& next) {
  RenderSize size;
  if (next + 1 >= arguments.size()) return size;
  bool ok = true;
  if (arguments[next] == QLatin1String("--scale")) {
    size.scale = arguments[next + 1].toDouble(&ok);
    ok = ok && size.scale >= 0.1 && size.scale <= 10;
  } else if (arguments[next] == QLatin1String("--size")) {
    const QStringList parts = arguments[next + 1].split(u'x');
    bool width = false, height = false;
    if (parts.size() == 2) size.clientSize = QSize(parts[0].toInt(&width), parts[1].toInt(&height));
    ok = width && height && size.clientSize.width() > 0 && size.clientSize.height() > 0 &&
         size.clientSize.width() <= 16384 && size.clientSize.height() <= 16384;
  } else {
    return size;
  }
  next += 2;
  return ok ? std::optional(size) : std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  useProgramFonts();
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 3) return usage();

  const QDir outDir(arguments[1]);
  if (!QDir().mkpath(outDir.path())) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(outDir.path()));
    return 1;
  }
  qsizetype next = 2;
  const std::optional<RenderSize> renderSize = readRenderSize(arguments, next);
  if (!renderSize || next >= arguments.size()) return usage();
  std::vector<ScreenId> screens;
  if (arguments[next] == QLatin1String("--all")) {
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) screens.push_back(static_cast<ScreenId>(slot));
  } else {
    for (qsizetype i = next; i < arguments.size(); ++i) {
      const auto id = screenNamed(arguments[i].toStdString());
      if (!id) {
        std::fprintf(stderr, "no screen named %s\n", qPrintable(arguments[i]));
        return 1;
      }
      screens.push_back(*id);
    }
  }

  const EmbeddedPictureLibrary pictures(builtInItems());
  SilentInformation information;
  KeepRunning lifetime;
  ScreenRegistry registry(screenCatalogue(), {pictures, information, lifetime});
  for (const ScreenId id : screens) {
    const QImage image = renderSize->render(registry.screen(id).window());
    const QString name = QString::fromUtf8(screenName(id).data(), static_cast<qsizetype>(screenName(id).size()));
    const QString path = outDir.filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  return 0;
}
