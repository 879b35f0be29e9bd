// The program's style: a menu bar is built without any image-format plugin
// being loaded, and its overflow icon, made when first drawn, is the one the
// toolkit's own style gives.

#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

namespace {

// Whether a shared object from Qt's image-format plugin folder is mapped.
bool anImageFormatPluginIsLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

QImage drawn(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

}  // namespace

class ProgramStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { useProgramStyle(); }

  // First, while nothing in this process has read an image yet.
  void buildingAMenuBarLoadsNoImagePlugin() {
    QVERIFY(!anImageFormatPluginIsLoaded());
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.menuBar()->adjustSize();
    QVERIFY(!anImageFormatPluginIsLoaded());
  }

  void overflowIconIsTheToolkitsOwn() {
    const QStyle& base = *static_cast<const QProxyStyle*>(QApplication::style())->baseStyle();
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QIcon deferred = QApplication::style()->standardIcon(which);
      const QIcon own = base.standardIcon(which);
      QVERIFY(!own.isNull());
      QCOMPARE(deferred.actualSize(QSize(16, 16)), own.actualSize(QSize(16, 16)));
      QCOMPARE(drawn(deferred), drawn(own));
    }
  }

  void otherIconsComeFromTheStyleAsBefore() {
    const QStyle& base = *static_cast<const QProxyStyle*>(QApplication::style())->baseStyle();
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    QCOMPARE(drawn(icon), drawn(base.standardIcon(QStyle::SP_MessageBoxInformation)));
  }
};

QTEST_MAIN(ProgramStyleTest)
#include "tst_program_style.moc"
