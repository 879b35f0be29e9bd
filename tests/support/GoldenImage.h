#pragma once
// Golden images for the players, in the manner of an image-format plugin's
// read test: a picture rendered now against the PNG kept beside the test,
// within the tolerance its row states. On failure, or with
// OLIO_GOLDEN_OUT=DIR, the actual and expected images are written out so a
// failure is something to look at; OLIO_GOLDEN_OUT also gives a new row's
// first expected image, to be looked at before it is kept.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace golden {

// How far a rendering may stray: a pixel differs when one channel is more
// than `channel` away; at most `pixelShare` of the pixels may differ.
struct Tolerance {
  int channel = 8;
  double pixelShare = 0.001;
};

struct Comparison {
  bool sameSize = false;
  double differingShare = 1.0;
  QString message;
};

inline bool differs(QRgb a, QRgb b, int channel) {
  return std::abs(qRed(a) - qRed(b)) > channel || std::abs(qGreen(a) - qGreen(b)) > channel ||
         std::abs(qBlue(a) - qBlue(b)) > channel || std::abs(qAlpha(a) - qAlpha(b)) > channel;
}

inline Comparison compare(const QImage& actual, const QImage& expected, const Tolerance& tolerance) {
  Comparison result;
  if (actual.size() != expected.size()) {
    result.message = QStringLiteral("size %1x%2, expected %3x%4")
                         .arg(actual.width())
                         .arg(actual.height())
                         .arg(expected.width())
                         .arg(expected.height());
    return result;
  }
  result.sameSize = true;
  const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
  const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
  qint64 differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lineE = reinterpret_cast<const QRgb*>(e.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) differing += differs(lineA[x], lineE[x], tolerance.channel) ? 1 : 0;
  }
  result.differingShare = a.isNull() ? 1.0 : double(differing) / (qint64(a.width()) * a.height());
  result.message = QStringLiteral("%1% of the pixels differ by more than %2 (at most %3% may)")
                       .arg(100 * result.differingShare, 0, 'f', 3)
                       .arg(tolerance.channel)
                       .arg(100 * tolerance.pixelShare, 0, 'f', 3);
  return result;
}

// Where actual and expected images go: OLIO_GOLDEN_OUT, or a folder in the
// temporary directory.
inline QString outputDir() {
  const QString chosen = qEnvironmentVariable("OLIO_GOLDEN_OUT");
  const QString dir = chosen.isEmpty() ? QDir::temp().filePath(QStringLiteral("olio-golden")) : chosen;
  QDir().mkpath(dir);
  return dir;
}

// Compares `actual` with `expectedPath`; false with a message (naming the
// written images) when it strays beyond `tolerance` or no expected image
// exists.
inline bool matches(const QImage& actual, const QString& expectedPath, const Tolerance& tolerance, QString& message) {
  const QImage expected(expectedPath);
  const Comparison comparison = expected.isNull() ? Comparison{false, 1.0, QStringLiteral("no expected image")}
                                                  : compare(actual, expected, tolerance);
  const bool ok = comparison.sameSize && comparison.differingShare <= tolerance.pixelShare;
  if (ok && qEnvironmentVariableIsEmpty("OLIO_GOLDEN_OUT")) return true;
  const QString base = QDir(outputDir()).filePath(QFileInfo(expectedPath).completeBaseName());
  actual.save(base + QStringLiteral(".actual.png"));
  if (!expected.isNull()) expected.save(base + QStringLiteral(".expected.png"));
  message = QStringLiteral("%1: %2; written %3.actual.png and .expected.png")
                .arg(QFileInfo(expectedPath).fileName(), comparison.message, base);
  return ok;
}

}  // namespace golden
