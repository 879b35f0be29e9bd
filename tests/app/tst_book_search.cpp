// The book's search in the program: the shared table of queries and the
// screens each must find (the website's search is held to the same table),
// a result opened from the title screen as a click there would go, the
// place found marked in the model's painting, and the window used from the
// keyboard and read by a screen reader.

#include "app/BookIndex.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "app/SearchWindow.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "screens/Screens.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "ui/ClientAreaRenderer.h"
#include "ui/ScreenWindow.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace {

// A screen as the website names its page: its name without accents.
QString pageStem(ScreenId id) {
  QString stem = QString::fromUtf8(screenName(id).data(), static_cast<qsizetype>(screenName(id).size()));
  stem = stem.normalized(QString::NormalizationForm_D);
  stem.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
  return stem;
}

struct LoadedState {
  std::vector<bool> loaded;
  std::vector<bool> shown;
  bool operator==(const LoadedState&) const = default;
};

LoadedState stateOf(const ScreenRegistry& registry) {
  LoadedState state;
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    state.loaded.push_back(registry.isLoaded(ScreenId(slot)));
    state.shown.push_back(registry.isShown(ScreenId(slot)));
  }
  return state;
}

// Pixels of the mark's frame colour in a rendered client area.
int markPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(255, 140, 0) ? 1 : 0;
  }
  return count;
}

}  // namespace

class BookSearchTest : public QObject {
  Q_OBJECT

 private:
  const EmbeddedPictureLibrary pictures_{builtInItems()};
  RecordingInformation information_;
  RecordingLifetime lifetime_;
  std::unique_ptr<ScreenRegistry> registry_;
  std::unique_ptr<reading::BookSearch> book_;

  void restart() {
    registry_.reset();
    registry_ =
        std::make_unique<ScreenRegistry>(screenCatalogue(), PlatformServices{pictures_, information_, lifetime_});
    registry_->start();
  }

  SearchWindow& searchFor(const QString& query) {
    registry_->showSearch();
    SearchWindow& window = *registry_->searchWindow();
    window.field().clear();
    QTest::keyClicks(&window.field(), query);
    return window;
  }

 private slots:
  void initTestCase() { book_ = std::make_unique<reading::BookSearch>(readWholeBook(screenCatalogue(), pictures_)); }

  void init() { restart(); }
  void cleanup() { registry_.reset(); }

  void everyQueryFindsItsScreens_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("screens");
    QFile table(QStringLiteral(OLIO_SEARCH_QUERIES));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!table.atEnd()) {
      const QString line = QString::fromUtf8(table.readLine()).trimmed();
      if (line.isEmpty() || line.startsWith(u'#')) continue;
      const QStringList columns = line.split(u'\t');
      QTest::newRow(qPrintable(columns[0])) << columns[0] << columns.value(1).split(u' ', Qt::SkipEmptyParts);
    }
  }

  void everyQueryFindsItsScreens() {
    QFETCH(QString, query);
    QFETCH(QStringList, screens);
    QStringList found;
    for (const reading::SearchHit& hit : book_->find(query)) found << pageStem(hit.screen);
    for (const QString& screen : screens) QVERIFY2(found.contains(screen), qPrintable(found.join(u' ')));
  }

  // The index is made from a registry of its own: the reader's screens are
  // not loaded for it, and nothing is made before the first search.
  void searchingLoadsNoScreenOfTheReaders() {
    const LoadedState before = stateOf(*registry_);
    registry_->showSearch();
    QVERIFY(registry_->searchWindow()->results().count() == 0);
    searchFor(QStringLiteral("olio"));
    QVERIFY(registry_->searchWindow()->results().count() > 10);
    QCOMPARE(stateOf(*registry_), before);
  }

  // Enter on the first result for "Hammurabi", from the title screen: the
  // history screen as a go from the title there leaves the registry, the
  // way back to the title, and the place found marked in the model for a
  // few seconds.
  void aResultOpensItsScreenAsNavigationDoes() {
    SearchWindow& window = searchFor(QStringLiteral("Hammurabi"));
    QCOMPARE(window.results().count(), 1);
    QTest::keyClick(&window.field(), Qt::Key_Return);
    const LoadedState afterSearch = stateOf(*registry_);
    ScreenWindow& history = registry_->screen(ScreenId::frmStoria).window();
    const int marked = markPixels(renderClientArea(history));
    QVERIFY(history.clientArea().hasFoundMark());

    restart();
    registry_->goFromTo(ScreenId::frmTitolo, ScreenId::frmStoria);
    QCOMPARE(afterSearch, stateOf(*registry_));
    const int unmarked = markPixels(renderClientArea(registry_->screen(ScreenId::frmStoria).window()));
    const QRect page = registry_->screen(ScreenId::frmStoria).window().controlDesignRect("Image1");
    QVERIFY2(marked - unmarked > page.width() + page.height(), qPrintable(QString::number(marked - unmarked)));
    registry_->goBack();
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
  }

  void theMarkGoesAfterAFewSeconds() {
    SearchWindow& window = searchFor(QStringLiteral("Hammurabi"));
    QTest::keyClick(&window.field(), Qt::Key_Return);
    ClientArea& area = registry_->screen(ScreenId::frmStoria).window().clientArea();
    QVERIFY(area.hasFoundMark());
    QTRY_VERIFY_WITH_TIMEOUT(!area.hasFoundMark(), 6000);
  }

  // From the keyboard alone: type, Down to the second result, Enter. Each
  // result is read by its caption and passage.
  void theKeyboardAndAScreenReaderUseTheWindow() {
    SearchWindow& window = searchFor(QStringLiteral("vitamine"));
    QVERIFY(window.results().count() >= 2);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&window.results());
    QCOMPARE(list->text(QAccessible::Name), QString("Pagine trovate"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&window.field())->text(QAccessible::Name),
             QString("Parole da cercare"));
    const QString second = window.results().item(1)->text();
    QVERIFY2(second.contains(u':') && second.contains(QStringLiteral("vitamin"), Qt::CaseInsensitive),
             qPrintable(second));
    QTest::keyClick(&window.field(), Qt::Key_Down);
    QTest::keyClick(&window.field(), Qt::Key_Return);
    int shown = 0;
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) shown += registry_->isShown(ScreenId(slot)) ? 1 : 0;
    QCOMPARE(shown, 1);
    QVERIFY(second.startsWith(registry_->screen(*registry_->shownScreen()).window().windowTitle().trimmed()));
  }

  // The File menus offer the search after their designed items.
  void theFileMenusOfferTheSearchLast() {
    for (const ScreenId id : {ScreenId::frmTitolo, ScreenId::frmProgetto}) {
      auto* item = registry_->screen(id).window().findChild<QAction*>(QStringLiteral("cercaNelLibro"));
      QVERIFY(item != nullptr);
      const QList<QAction*> actions = item->associatedObjects().isEmpty()
                                          ? QList<QAction*>{}
                                          : qobject_cast<QWidget*>(item->associatedObjects().front())->actions();
      // Only the reading aloud's items come after it.
      QCOMPARE(actions.at(actions.size() - 6), item);
      QCOMPARE(actions.back()->objectName(), QString("letturaPiuLenta"));
      QCOMPARE(item->text(), QString("Cerca nel libro…"));
    }
  }
};

QTEST_MAIN(BookSearchTest)
#include "tst_book_search.moc"
