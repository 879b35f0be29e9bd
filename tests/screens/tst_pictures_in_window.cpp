// Every picture we made for the screens lies, where it has ink, inside the
// client area that a maximised window had on the 800 x 600 desktop the
// screens were designed on: a reader there sees every word of our pages and
// every drawing whole. A picture that the screen definitions themselves
// place across the area's edge (a photograph at a negative position, one
// that runs past the right or bottom edge) is listed below as the
// definitions' own, with the edge it crosses.

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "screens/Screens.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "ui/ClientArea.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <set>

namespace {

// Room around a picture for ink that a metafile draws past its own frame.
constexpr int kOverhang = 200;

// The rectangle of the pixels `picture` paints, drawn alone with its corner at
// the origin; empty for a picture that paints nothing.
QRect inkOf(const Picture& picture) {
  const QSize size = picture.sizeInPixels() + QSize(2 * kOverhang, 2 * kOverhang);
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    picture.draw(painter, QPoint(kOverhang, kOverhang));
  }
  int left = size.width(), top = size.height(), right = -1, bottom = -1;
  for (int y = 0; y < size.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-kOverhang, -kOverhang);
}

QRect pixelsOf(TwipsPoint at, TwipsSize size) { return {at.x / 15, at.y / 15, size.width / 15, size.height / 15}; }

// The pictures the screen definitions place across the client area's edge.
const std::set<QString> kPlacedAcrossTheEdge = {
    // photographs and drawings, each a bitmap that covers its whole image:
    "frmTecnicaCulturale.Image1.Picture",  // past the right edge
    "frmStoria.Image2.Picture",            // past the right edge
    "frmConsumoMondiale.Image4.Picture",   // past the right edge
    "frmMacchinari.Image2.Picture",        // past the bottom edge
    "frmMacchinari.Image4.Picture",        // past the bottom edge
    "frmSport.Image2.Picture",             // at a negative left
    "frmSport.Image3.Picture",             // at a negative left
    // the quality page, placed above and left of the area, whose olive
    // drawing the definitions put at the page's own corner, over the map
    "frmValdessa.Image1.Picture",
};

}  // namespace

class PicturesInWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureShowsWhole() {
    const EmbeddedPictureLibrary pictures(builtInItems());
    RecordingInformation boxes;
    RecordingLifetime lifetime;
    ScreenRegistry registry(screenCatalogue(), {pictures, boxes, lifetime});
    QStringList outside;
    std::set<QString> acrossTheEdge;
    int checked = 0;
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      const ScreenId id = ScreenId(slot);
      const QRect area(QPoint(0, 0), registry.screen(id).window().clientArea().designSize());
      const auto check = [&](const ControlDef& control, QPoint offset, const QRect& clip, auto& self) -> void {
        for (const ControlDef& child : control.children) {
          const QRect frame = pixelsOf(control.at, control.size).translated(offset);
          self(child, frame.topLeft(), frame, self);
        }
        if (!control.hasPicture || !control.visible) return;
        const QString name = nameOf(id) + u'.' +
                             QString::fromUtf8(control.name.data(), qsizetype(control.name.size())) +
                             QStringLiteral(".Picture");
        const SharedPicture picture = pictures.picture(name.toStdString());
        QVERIFY2(picture != nullptr, qPrintable(name));
        QRect ink = inkOf(*picture).translated(pixelsOf(control.at, control.size).topLeft() + offset);
        // A picture box or a frame shows only what lies inside it.
        if (control.kind == ControlKind::PictureBox) ink &= pixelsOf(control.at, control.size).translated(offset);
        if (clip.isValid()) ink &= clip;
        ++checked;
        if (ink.isEmpty() || area.contains(ink)) return;
        if (kPlacedAcrossTheEdge.count(name) != 0) {
          acrossTheEdge.insert(name);
          return;
        }
        outside << QStringLiteral("%1: ink %2,%3 to %4,%5 beyond %6x%7")
                       .arg(name)
                       .arg(ink.left())
                       .arg(ink.top())
                       .arg(ink.right())
                       .arg(ink.bottom())
                       .arg(area.width())
                       .arg(area.height());
      };
      for (const ControlDef& control : registry.screen(id).definition().controls) check(control, {}, {}, check);
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    // Every picture listed as placed across the edge still is.
    QCOMPARE(acrossTheEdge, kPlacedAcrossTheEdge);
    QVERIFY(checked > 100);
  }
};

QTEST_MAIN(PicturesInWindowTest)
#include "tst_pictures_in_window.moc"
