#pragma once
// What every fuzz target shares: the GUI application that text, pixmaps and
// cursors need (on the offscreen platform, no display), made once; and the
// surfaces each input is played onto, made once. Every input is played onto
// a null device, which runs the players' own logic in full and leaves out
// only the rasterising; a fixed share of inputs, chosen by their bytes so
// that a crash replays, is also played onto a small raster canvas, so that
// what the players hand Qt's rasteriser (huge coordinates, extreme font
// stretches, degenerate bitmaps) is still drawn. Being small, the canvas
// takes little time to rasterise onto, and the players' scaling, clipping
// and mapping code runs in full whatever the picture's size.

#include "NullPaintDevice.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

// Qt's warnings about fuzzed fonts and images ("OpenType support missing",
// odd sizes) come by the hundred thousand in a long run: formatted and
// written, they cost time and bury the fuzzer's own report.
inline void dropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The replay driver makes its own application, destroyed when its main()
// returns, so that LeakSanitizer sees the font database released; under
// libFuzzer, which ends with exit(), one is made here, and Qt's messages
// are dropped.
inline void makeFuzzApplication() {
  qInstallMessageHandler(dropQtMessages);
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static const bool platformChosen = [] { return qputenv("QT_QPA_PLATFORM", "offscreen"); }();
  static QGuiApplication application(argc, argv);
  (void)platformChosen;
}

// Qt ages its font cache from a timer. Without an event loop the timer never
// runs and the cache only grows, by a font engine for nearly every input (a
// gigabyte over a few million): now and then it gets its turn.
inline void letQtAgeItsCaches() {
  static unsigned inputs = 0;
  if (++inputs % 1024 == 0) QCoreApplication::processEvents();
}

inline void ensureFuzzApplication() {
  if (QGuiApplication::instance() == nullptr) makeFuzzApplication();
  letQtAgeItsCaches();
}

inline constexpr int kFuzzCanvasWidth = 24;
inline constexpr int kFuzzCanvasHeight = 16;

inline QImage& fuzzCanvas() {
  static QImage canvas(kFuzzCanvasWidth, kFuzzCanvasHeight, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::white);
  return canvas;
}

// Set by the replay driver: kept cases and seeds are few, and each is
// rasterised and played every way.
inline bool& rasteriseEveryInput() {
  static bool every = false;
  return every;
}

// The choices below depend on the input's bytes alone, so that a crash
// replays.
inline std::uint32_t inputHash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

// One input in kRasterShare is rasterised.
inline bool rasterisesInput(std::uint32_t hash) {
  constexpr std::uint32_t kRasterShare = 8;
  return rasteriseEveryInput() || hash % kRasterShare == 0;
}

// Calls play(painter) with a painter on the null device, then on the raster
// canvas when the input is one of those rasterised.
template <typename Play>
void playOnFuzzSurfaces(std::uint32_t hash, Play play) {
  static NullPaintDevice nullDevice(kFuzzCanvasWidth, kFuzzCanvasHeight);
  {
    QPainter painter(&nullDevice);
    play(painter);
  }
  if (rasterisesInput(hash)) {
    QPainter painter(&fuzzCanvas());
    play(painter);
  }
}

template <typename Play>
void playOnFuzzSurfaces(const std::uint8_t* data, std::size_t size, Play play) {
  playOnFuzzSurfaces(inputHash(data, size), play);
}

// A picture is played at its natural size or stretched into the surface, one
// way for each input, chosen by a bit of its hash. The two ways differ only
// in the mapping set up before the records play, every record is played
// either way, and the mutations of an input soon take the other: playing
// both would cost twice the time for little the fuzzer does not find anyway.
template <typename Natural, typename Stretched>
void playOneWayOnFuzzSurfaces(const std::uint8_t* data, std::size_t size, Natural natural, Stretched stretched) {
  const std::uint32_t hash = inputHash(data, size);
  const bool everyWay = rasteriseEveryInput();
  const bool stretch = ((hash >> 3) & 1) != 0;
  playOnFuzzSurfaces(hash, [&](QPainter& painter) {
    if (everyWay || !stretch) natural(painter);
    if (everyWay || stretch) stretched(painter);
  });
}
