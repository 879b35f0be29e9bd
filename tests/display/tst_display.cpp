// What the window system shows: every screen of the book, loaded with its
// real pictures and shown maximised, is taken back from the display and
// compared pixel for pixel with the model drawn at the same size. The same
// suite runs on the offscreen platform and on real X servers of several
// sizes (tests/display/run-on-x.sh): the design fills the window by one
// scale, labels keep their line breaks, pages stay sharp, F11 switches full
// screen and a resized window scales again.

#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "screens/Screens.h"
#include "tests/support/RecordingLifetime.h"
#include "ui/ClientAreaRenderer.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

struct SilentInformation final : InformationBox {
  void show(QWidget*, const QString&, const QString&) override {}
};

// What the display holds of the client area, in device pixels. The
// offscreen platform's grab knows no pixel ratio; there Qt's own rendering
// of the widget stands for the display.
QImage fromDisplay(ScreenWindow& window) {
  const QWidget& client = window.clientArea();
  if (QGuiApplication::platformName() == QLatin1String("offscreen") && window.devicePixelRatio() != 1) {
    return window.clientArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  const QPoint at = client.mapTo(&window, QPoint(0, 0));
  QPixmap pixels = window.screen()->grabWindow(window.winId(), at.x(), at.y(), client.width(), client.height());
  return pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

// Waits until the window manager has placed the window and the display shows
// the same picture twice in a row.
QImage settled(ScreenWindow& window) {
  QImage last;
  for (int attempt = 0; attempt < 40; ++attempt) {
    QTest::qWait(attempt == 0 ? 30 : 60);
    QImage now = fromDisplay(window);
    if (!last.isNull() && now == last) return now;
    last = std::move(now);
  }
  return last;
}

// The model drawn as the window shows it now.
QImage modelOf(const ScreenWindow& window) {
  const qreal ratio = window.devicePixelRatio();
  return renderClientArea(window, window.clientArea().size(), ratio).convertToFormat(QImage::Format_RGB32);
}

// Two pixels are the same when no channel differs by more than this. The
// glyph cache may smooth the edge of a large scaled letter a few levels
// differently depending on what it drew before (a5 6f 00 against a6 72 00
// was seen); a missing line, picture or table differs by far more.
constexpr int kSmoothingLevels = 12;

bool samePixel(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kSmoothingLevels && std::abs(qGreen(a) - qGreen(b)) <= kSmoothingLevels &&
         std::abs(qBlue(a) - qBlue(b)) <= kSmoothingLevels;
}

// How many pixels of a whole window may differ all the same: on the largest
// displays, the edge of a very large scaled heading has been seen drawn a
// shade differently on screen than in the model (871 pixels of 8.2 million,
// in one heading). A lost table row or page line differs in 1-7 % of the
// area, far above this.
int glyphNoiseAllowance(const QImage& area) { return area.width() * area.height() / 5000; }

// Pixels that differ, outside `ignored` (device pixels).
int differingPixels(const QImage& a, const QImage& b, const QList<QRect>& ignored) {
  if (a.size() != b.size()) {
    qWarning("sizes differ: %dx%d against %dx%d", a.width(), a.height(), b.width(), b.height());
    return a.width() * a.height();
  }
  QRect where;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (samePixel(rowA[x], rowB[x])) continue;
      const bool skip = std::any_of(ignored.begin(), ignored.end(), [&](const QRect& r) { return r.contains(x, y); });
      if (!skip) {
        ++differing;
        where |= QRect(x, y, 1, 1);
      }
    }
  }
  if (differing > 0) {
    qWarning("differing pixels within %d,%d %dx%d: %08x against %08x", where.x(), where.y(), where.width(),
             where.height(), a.pixel(where.topLeft()), b.pixel(where.topLeft()));
  }
  return differing;
}

// Pixels in which the display differs from the model. On a busy machine the
// window system may show a window a moment late (the screen before still
// over part of it), so a difference is looked at again before it counts.
int differingFromModel(ScreenWindow& window, const QList<QRect>& ignored) {
  int differing = 0;
  for (int look = 0; look < 4; ++look) {
    const QImage shown = settled(window);
    differing = differingPixels(shown, modelOf(window), ignored);
    if (differing == 0) break;
    QTest::qWait(250);
  }
  return differing;
}

QRect deviceRect(const QRect& logical, qreal ratio) {
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

int distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// What a label shows on each of its text lines: for the middle of each
// line's band (the font's line height, scaled; the middle, so that the
// descenders of the line above do not count), how far right the text's ink
// reaches, in design pixels; -1 for a band without ink. Ink is a pixel much
// nearer the text colour than the back colour.
QList<double> inkPerLine(const QImage& image, const QRect& label, const QColor& ink, const QColor& back,
                         double lineHeight, double scale) {
  QList<double> lines;
  const int count = int(std::floor(label.height() / (lineHeight * scale)));
  for (int line = 0; line < count; ++line) {
    double right = -1;
    const int top = label.top() + int(std::round((line + 0.25) * lineHeight * scale));
    const int bottom = label.top() + int(std::round((line + 0.75) * lineHeight * scale));
    for (int y = top; y < bottom && y <= label.bottom(); ++y) {
      for (int x = label.right(); x > label.left() + right * scale; --x) {
        const QColor c(image.pixel(x, y));
        if (2 * distance(c, ink) < distance(c, back)) {
          right = std::max(right, (x - label.left()) / scale);
          break;
        }
      }
    }
    lines.append(right);
  }
  return lines;
}

// How sharp edges are: the share of neighbouring pixels, across and down,
// whose grey levels differ by more than 100 of 255. Text drawn at the
// display's resolution has such hard steps at every stroke; a picture scaled
// up from fewer pixels spreads each step over several pixels and has few.
double sharpness(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  int hard = 0;
  for (int y = 0; y + 1 < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    const uchar* below = grey.constScanLine(y + 1);
    for (int x = 0; x + 1 < grey.width(); ++x) {
      hard += (std::abs(row[x] - row[x + 1]) > 100) + (std::abs(row[x] - below[x]) > 100);
    }
  }
  return 1000.0 * hard / (double(grey.width()) * grey.height());
}

}  // namespace

class DisplayTest : public QObject {
  Q_OBJECT

 private:
  EmbeddedPictureLibrary pictures_{builtInItems()};
  SilentInformation information_;
  RecordingLifetime lifetime_;
  std::unique_ptr<ScreenRegistry> registry_;
  ScreenId current_ = ScreenId::frmTitolo;

  // Shows `id` the way navigation does, in place of the screen shown before.
  ScreenWindow& showOnly(ScreenId id) {
    registry_->goFromTo(current_, id);
    current_ = id;
    ScreenWindow& window = registry_->screen(id).window();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&window)); }();
    return window;
  }

  // What may differ between two looks: with a pixel ratio, a native window
  // of an odd number of pixels has no room for the last row or column of the
  // logical size. (The flag's waving is stopped for these tests.)
  QList<QRect> leftOut(ScreenWindow& window) const {
    QList<QRect> areas;
    if (window.devicePixelRatio() != 1) {
      const QSize device = deviceRect(window.clientArea().rect(), window.devicePixelRatio()).size();
      areas << QRect(0, device.height() - 1, device.width(), 1) << QRect(device.width() - 1, 0, 1, device.height());
    }
    return areas;
  }

  static void addScreenRows() {
    QTest::addColumn<int>("slot");
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      QTest::newRow(screenName(ScreenId(slot)).data()) << int(slot);
    }
  }

 private slots:
  void initTestCase() {
    registry_ = std::make_unique<ScreenRegistry>(
        screenCatalogue(), PlatformServices{.pictures = pictures_, .information = information_, .lifetime = lifetime_});
    registry_->start();
    // The flag waves by itself; held still, each look at the title screen
    // sees the same frame.
    for (QTimer* timer : registry_->screen(ScreenId::frmTitolo).window().findChildren<QTimer*>()) timer->stop();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    qInfo("platform %s, screen %dx%d, device pixel ratio %.2f", qPrintable(QGuiApplication::platformName()),
          screen.width(), screen.height(), QGuiApplication::primaryScreen()->devicePixelRatio());
  }

  void cleanupTestCase() { registry_.reset(); }

  void theDisplayShowsWhatTheModelDraws_data() { addScreenRows(); }

  // The client area fills the maximised window by the one scale, and every
  // pixel the window system got is the model's.
  void theDisplayShowsWhatTheModelDraws() {
    QFETCH(int, slot);
    ScreenWindow& window = showOnly(ScreenId(slot));
    QTRY_VERIFY(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QImage shown = settled(window);
    const QSize client = window.clientArea().size();
    const ClientAreaPlacement expected = ClientAreaPlacement::fitting(client, maximisedClientSize(window));
    QCOMPARE(window.clientArea().placement(), expected);
    const QSize available = window.screen()->availableSize();
    QVERIFY2(client.width() >= available.width() - 16, "the maximised window spans the display");
    const int differing = differingFromModel(window, leftOut(window));
    QVERIFY2(differing <= glyphNoiseAllowance(shown), qPrintable(QString("%1 of %2 pixels differ at scale %3")
                                                                     .arg(differing)
                                                                     .arg(shown.width() * shown.height())
                                                                     .arg(expected.scale())));
  }

  void labelsKeepTheirLineBreaks_data() { addScreenRows(); }

  // Every label shows the same lines at this display's scale as at scale 1:
  // the same number, starting at the same heights, as wide.
  void labelsKeepTheirLineBreaks() {
    QFETCH(int, slot);
    ScreenWindow& window = showOnly(ScreenId(slot));
    QTRY_VERIFY(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    QImage shown = settled(window);
    double scale = window.clientArea().placement().scale() * window.devicePixelRatio();
    // Where this display shows the design as drawn, the lines are looked at
    // as the renderer draws them for a 1920 x 1080 display instead.
    const bool atDesignSize = scale == 1;
    if (atDesignSize) {
      scale = 1.95;
      shown = renderClientAreaAtScale(window, scale);
    }
    const QImage designed = renderClientArea(window);
    int labels = 0;
    for (const ControlDef& control : window.definition().controls) {
      if (control.kind != ControlKind::Label || control.caption.empty()) continue;
      // Labels cut by the window's edge cannot show all their lines.
      const QRect inDesign = window.controlDesignRect(control.name);
      const QRect onDisplay = atDesignSize ? ClientAreaPlacement(scale, QPointF(0, 0)).toClientRounded(inDesign)
                                           : deviceRect(window.controlRect(control.name), window.devicePixelRatio());
      if (!designed.rect().contains(inDesign) || !shown.rect().contains(onDisplay)) continue;
      const QColor ink = toQColor(control.foreColour.value_or(SystemColour::WindowText));
      const QColor back = toQColor(control.backColour.value_or(SystemColour::ButtonFace));
      const DesignFont font = control.font.value_or(window.definition().font.value_or(kStandardControlFont));
      const double lineHeight = QFontMetrics(toQFont(font)).height();
      const QList<double> expected = inkPerLine(designed, inDesign, ink, back, lineHeight, 1);
      const QList<double> seen = inkPerLine(shown, onDisplay, ink, back, lineHeight, scale);
      const QByteArray where = QByteArray(control.name.data(), qsizetype(control.name.size()));
      for (qsizetype line = 0; line < std::min(seen.size(), expected.size()); ++line) {
        QVERIFY2((seen[line] < 0) == (expected[line] < 0),
                 where + ": line " + QByteArray::number(line) + (seen[line] < 0 ? " is empty" : " was not designed"));
        QVERIFY2(std::abs(seen[line] - expected[line]) <= 4, where + ": line " + QByteArray::number(line) +
                                                                 " ends at " + QByteArray::number(seen[line]) +
                                                                 ", designed " + QByteArray::number(expected[line]));
      }
      ++labels;
    }
    qInfo("%d labels compared at scale %.3f", labels, scale);
  }

  void partialRepaintsMatchWholeOnes_data() { addScreenRows(); }

  // The window system asks for parts of a window to be painted again (a box
  // closed over it, a button's focus, the flag). Repainted piece by piece, in
  // pieces that fall across the pixels of scaled lines and pictures, the
  // screen still shows exactly what it shows painted whole.
  void partialRepaintsMatchWholeOnes() {
    QFETCH(int, slot);
    ScreenWindow& window = showOnly(ScreenId(slot));
    QTRY_VERIFY(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    settled(window);
    QWidget& client = window.clientArea();
    const int across = client.width() / 5 + 3, down = client.height() / 4 + 3;  // not a divisor of the scale
    for (int y = 0; y < client.height(); y += down) {
      for (int x = 0; x < client.width(); x += across) client.repaint(QRect(x, y, across, down));
    }
    QCOMPARE(differingFromModel(window, leftOut(window)), 0);
  }

  // On the largest displays a page's text is drawn at the display's
  // resolution: as sharp as the model drawn straight at that scale, and far
  // sharper than the 800 x 600 picture blown up.
  void pagesStaySharp() {
    ScreenWindow& window = showOnly(ScreenId::frmStoria);
    QTRY_VERIFY(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QImage shown = settled(window);
    const double scale = window.clientArea().placement().scale() * window.devicePixelRatio();
    if (scale < 1.5) QSKIP("the design shows at less than 1.5 times its size on this display");
    const QRect page = deviceRect(window.controlRect("Image1"), window.devicePixelRatio()).intersected(shown.rect());
    const QImage direct = modelOf(window).copy(page);
    // The page as a pixmap of the 800 x 600 design, scaled up to the same place.
    const QRect designed = window.controlDesignRect("Image1");
    const QImage blownUp =
        renderClientArea(window).copy(designed).scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double onDisplay = sharpness(shown.copy(page));
    const double model = sharpness(direct);
    const double scaledUp = sharpness(blownUp);
    qInfo("sharpness of frmStoria's page at scale %.2f: display %.2f, model %.2f, 800x600 scaled up %.2f", scale,
          onDisplay, model, scaledUp);
    QVERIFY(onDisplay >= 0.95 * model);
    QVERIFY(scaledUp < 0.5 * model);  // the measure tells a blown-up picture apart
  }

  // F11 switches full screen on and off for the program; Escape, which
  // closes information boxes, leaves it alone; a screen opened meanwhile
  // opens full screen too.
  void f11SwitchesFullScreen() {
    ScreenWindow& title = showOnly(ScreenId::frmTitolo);
    // F11 is a shortcut of the active window: under a window manager on a
    // busy machine, activation may come after the window is exposed.
    QVERIFY(QTest::qWaitForWindowActive(&title));
    QTest::keyClick(&title, Qt::Key_F11);
    QTRY_VERIFY(title.windowState() & Qt::WindowFullScreen);
    QTRY_COMPARE(title.geometry(), title.screen()->geometry());
    QTest::keyClick(&title, Qt::Key_Escape);
    QTest::qWait(100);
    QVERIFY(title.windowState() & Qt::WindowFullScreen);
    ScreenWindow& map = showOnly(ScreenId::frmProgetto);
    QTRY_VERIFY(map.windowState() & Qt::WindowFullScreen);
    const QImage shown = settled(map);
    QCOMPARE(map.clientArea().placement(),
             ClientAreaPlacement::fitting(map.clientArea().size(), maximisedClientSize(map)));
    QVERIFY(differingFromModel(map, leftOut(map)) <= glyphNoiseAllowance(shown));
    QVERIFY(QTest::qWaitForWindowActive(&map));
    QTest::keyClick(&map, Qt::Key_F11);
    QTRY_VERIFY(!(map.windowState() & Qt::WindowFullScreen));
    QTRY_VERIFY(map.windowState() & Qt::WindowMaximized);
  }

  // A restored window that the user makes larger scales with it at once.
  void aResizedWindowScalesAgain() {
    ScreenWindow& window = showOnly(ScreenId::frmComposizioneOlive);
    window.showNormal();
    QTRY_VERIFY(!(window.windowState() & Qt::WindowMaximized));
    const QSize target = window.screen()->availableSize() * 0.9;
    window.resize(target);
    QTRY_COMPARE(window.size(), target);
    const QImage shown = settled(window);
    const ClientAreaPlacement placement = window.clientArea().placement();
    QCOMPARE(placement, ClientAreaPlacement::fitting(window.clientArea().size(), maximisedClientSize(window)));
    if (target.width() > 880 && target.height() > 620) QVERIFY(placement.scale() > 1);
    QCOMPARE(differingFromModel(window, leftOut(window)), 0);
    window.showMaximized();
  }
};

QTEST_MAIN(DisplayTest)
#include "tst_display.moc"
