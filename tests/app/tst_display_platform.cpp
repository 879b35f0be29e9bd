// The display plugin the program asks the toolkit for: X through XWayland on
// a Wayland desktop that offers it, and otherwise whatever the user or the
// toolkit chooses.

#include "app/DisplayPlatform.h"

#include <QTest>

// Feeds a table of desktop sessions to displayPlatformFor and compares the platform name it
// returns. Each row sets the four environment values and the -platform flag as plain data, which
// platformChosen packs into a DisplaySession, so the result doesn't depend on the desktop running
// the test. The expected answer is either "xcb" or empty, where empty means nothing is asked of
// the toolkit.
class DisplayPlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void platformChosen_data() {
    QTest::addColumn<QByteArray>("chosen");   // QT_QPA_PLATFORM
    QTest::addColumn<bool>("argument");       // -platform given
    QTest::addColumn<QByteArray>("wayland");  // WAYLAND_DISPLAY
    QTest::addColumn<QByteArray>("session");  // XDG_SESSION_TYPE
    QTest::addColumn<QByteArray>("x11");      // DISPLAY
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("Wayland desktop with XWayland") << QByteArray() << false << QByteArray("wayland-0")
                                                   << QByteArray("wayland") << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("Wayland socket alone named")
        << QByteArray() << false << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << QByteArray("xcb");
    // The session type is enough by itself: WAYLAND_DISPLAY is empty here, yet xcb is still
    // expected.
    QTest::newRow("Wayland session, default socket")
        << QByteArray() << false << QByteArray() << QByteArray("wayland") << QByteArray(":1") << QByteArray("xcb");
    // Differs from the first row only in its empty DISPLAY: with no X server to reach, xcb must
    // not be asked for.
    QTest::newRow("Wayland without XWayland")
        << QByteArray() << false << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray() << QByteArray();
    QTest::newRow("X desktop") << QByteArray() << false << QByteArray() << QByteArray("x11") << QByteArray(":0")
                               << QByteArray();
    // The first row's session again, with only the user's choice added, so the empty result shows
    // that choice winning.
    QTest::newRow("user chose Wayland") << QByteArray("wayland") << false << QByteArray("wayland-0")
                                        << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    QTest::newRow("user chose -platform")
        << QByteArray() << true << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << QByteArray();
  }

  void platformChosen() {
    QFETCH(QByteArray, chosen);
    QFETCH(bool, argument);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, platform);
    const DisplaySession found{.chosenPlatform = chosen,
                               .platformArgument = argument,
                               .waylandDisplay = wayland,
                               .sessionType = session,
                               .x11Display = x11};
    QCOMPARE(displayPlatformFor(found), platform);
  }
};

// No application object is created, so no display plugin is loaded and the test needs no display.
QTEST_APPLESS_MAIN(DisplayPlatformTest)
#include "tst_display_platform.moc"
