#pragma once
// What every fuzz target shares: the GUI application that text, pixmaps and
// cursors need (on the offscreen platform, no display), made once; and one
// small canvas, made once, that each input is played onto. Only its pixels
// are cleared between inputs; being small, little time goes into
// rasterising, and the players' scaling, clipping and mapping code runs in
// full whatever the picture's size.

#include <QGuiApplication>
#include <QImage>

// The replay driver makes its own application, destroyed when its main()
// returns, so that LeakSanitizer sees the font database released; under
// libFuzzer, which ends with exit(), one is made here.
inline void ensureFuzzApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static const bool platformChosen = [] { return qputenv("QT_QPA_PLATFORM", "offscreen"); }();
  static QGuiApplication application(argc, argv);
  (void)platformChosen;
}

inline QImage& fuzzCanvas() {
  static QImage canvas(24, 16, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::white);
  return canvas;
}
