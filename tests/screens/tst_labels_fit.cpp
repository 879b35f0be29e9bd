// Every label's caption fits its box in the face the program draws it with:
// all its lines lie inside the box, no word is broken between letters. The
// boxes and the designed faces are the screen definitions'; the installed
// faces that stand in for the designed ones must not make a caption longer
// than the design made it. The only labels allowed to cut their captions are
// those whose boxes are too small for the designed face itself, listed below.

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
#include "ui/LabelPainter.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QFontMetrics>
#include <QTest>

#include <set>

namespace {

// Labels whose captions the screen definitions make longer than their boxes.
const std::set<QString> kCutByTheDefinitions = {
    // "I.C. Valdessa" in Arial 9 bold italic is 74 pixels wide by Arial's own
    // advance widths, which its stand-in shares exactly; the box is 73 wide,
    // so the name goes to a second line below the one-line box.
    "frmEuropa.Label1",
};

// Why `control`'s caption does not fit, or nothing when it does.
QString misfit(const PaintedControl& control) {
  const QString caption = control.caption.trimmed();
  if (caption.isEmpty()) return {};
  const QRect inside = control.look.border ? control.rect.adjusted(1, 1, -1, -1) : control.rect;
  const QFontMetrics metrics(control.look.font);
  for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
    if (metrics.horizontalAdvance(word) > inside.width()) {
      return QStringLiteral("\"%1\" is %2 pixels wide, the box %3")
          .arg(word)
          .arg(metrics.horizontalAdvance(word))
          .arg(inside.width());
    }
  }
  // The last line's letters, not its cell: a line whose descent, empty of
  // ink, runs under the bottom edge still shows whole.
  const QStringList lines = wrapCaption(control.caption, metrics, inside.width());
  const int lastBaseline = static_cast<int>(lines.size() - 1) * metrics.height() + metrics.ascent();
  const int inkBottom = lastBaseline + metrics.tightBoundingRect(lines.last().trimmed()).bottom() + 1;
  if (inkBottom <= inside.height()) return {};
  return QStringLiteral("%1 lines of %2 pixels, the letters reach %3, the box is %4 high (\"%5\")")
      .arg(lines.size())
      .arg(metrics.height())
      .arg(inkBottom)
      .arg(inside.height())
      .arg(lines.join(QStringLiteral(" / ")));
}

}  // namespace

class LabelsFitTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCaptionFitsItsBox() {
    const EmbeddedPictureLibrary pictures(builtInItems());
    RecordingInformation boxes;
    RecordingLifetime lifetime;
    ScreenRegistry registry(screenCatalogue(), {pictures, boxes, lifetime});
    QStringList cut;
    std::set<QString> cutAsDesigned;
    int labels = 0;
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      const ScreenId id = ScreenId(slot);
      ScreenWindow& window = registry.screen(id).window();
      for (const PaintedLayer* layer : window.findChildren<PaintedLayer*>()) {
        for (const PaintedControl& control : layer->controls()) {
          if (control.definition->kind != ControlKind::Label || !control.visible) continue;
          ++labels;
          const QString reason = misfit(control);
          if (reason.isEmpty()) continue;
          const QString name =
              nameOf(id) + u'.' +
              QString::fromUtf8(control.definition->name.data(), qsizetype(control.definition->name.size()));
          if (kCutByTheDefinitions.count(name) != 0) {
            cutAsDesigned.insert(name);
          } else {
            cut << name + QStringLiteral(": ") + reason;
          }
        }
      }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    QCOMPARE(cutAsDesigned, kCutByTheDefinitions);
    QVERIFY(labels > 100);  // the walk reached the labels of every screen
  }
};

QTEST_MAIN(LabelsFitTest)
#include "tst_labels_fit.moc"
