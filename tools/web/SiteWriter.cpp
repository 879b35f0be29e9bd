#include "tools/web/SiteWriter.h"

#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "reading/ScreenReading.h"
#include "screens/Screens.h"
#include "tools/web/ActionProbe.h"
#include "tools/web/HtmlText.h"
#include "tools/web/PageHead.h"
#include "tools/web/PrintAllPage.h"
#include "tools/web/ReadingView.h"
#include "tools/web/ScreenModels.h"
#include "tools/web/ScreenPage.h"
#include "tools/web/SearchIndexScript.h"
#include "tools/web/SearchPage.h"
#include "tools/web/SiteArt.h"
#include "tools/web/SiteFonts.h"
#include "tools/web/SiteOffline.h"
#include "tools/web/SitePictures.h"
#include "ui/Colour.h"
#include "ui/ScreenWindow.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <map>

namespace {

bool writeFile(const QDir& site, const QString& name, const QByteArray& bytes, QStringList& problems) {
  QFile file(site.filePath(name));
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
  problems << QStringLiteral("cannot write %1").arg(file.fileName());
  return false;
}

QByteArray resource(const QString& name) {
  QFile file(QStringLiteral(":/web/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What every control and menu item of every screen does, asked once.
class ActionTable {
 public:
  explicit ActionTable(ActionProbe& probe) : probe_(probe) {}
  ControlAction of(ScreenId screen, const ControlDef& control) {
    const auto key = std::pair(screen, &control);
    if (const auto known = known_.find(key); known != known_.end()) return known->second;
    return known_.emplace(key, probe_.probe(screen, control)).first->second;
  }

 private:
  ActionProbe& probe_;
  std::map<std::pair<ScreenId, const ControlDef*>, ControlAction> known_;
};

// The print-all list: what the title screen's print-all command prints.
std::vector<ScreenId> printAllList(ActionTable& actions) {
  const ScreenDefinition& title = *screenCatalogue()[slotOf(ScreenId::frmTitolo)];
  for (const ControlDef& top : title.menu) {
    for (const ControlDef& item : top.children) {
      const ControlAction action = actions.of(ScreenId::frmTitolo, item);
      if (action.kind == ControlAction::Kind::PrintAll) return action.pages;
    }
  }
  return {};
}

// The title screen's colour stands for the book in the browser's bar and on
// its icon's splash screen.
QString themeColour(ScreenModels& models) {
  return cssColour(toQColor(models.window(ScreenId::frmTitolo).definition().backColour));
}

// How many screens carry each caption, as the titles would read it.
std::map<QString, int> captionCounts(ScreenModels& models) {
  std::map<QString, int> counts;
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    ++counts[fromUtf8(models.window(ScreenId(slot)).definition().caption).simplified()];
  }
  return counts;
}

}  // namespace

QStringList writeSite(const SiteOptions& options) {
  QStringList problems;
  QDir site(options.folder);
  if (!QDir().mkpath(site.path())) return {QStringLiteral("cannot make %1").arg(site.path())};

  const EmbeddedPictureLibrary library(builtInItems());
  ActionProbe probe(library);
  ActionTable actions(probe);
  ScreenModels models(library);
  SitePictures pictures(site);
  SiteFonts fonts(site);

  const auto partsOf = [&](ScreenId id, PageUse use) {
    const ScreenWindow& window = models.window(id);
    const std::string name(screenName(id));
    const ScreenPageInput input{
        .window = window,
        .animations = models.animations(id),
        .actions = [&actions, id](const ControlDef& control) { return actions.of(id, control); },
        .pictures = pictures,
        .fonts = fonts,
        .background = window.definition().hasBackgroundPicture ? library.picture(name + ".Picture") : nullptr};
    return makeScreenPage(input, use);
  };

  const QString theme = themeColour(models);
  const std::map<QString, int> captions = captionCounts(models);
  SiteArt art(site);
  std::vector<reading::ScreenReading> readings;
  std::vector<QString> titles;  // each screen's, as its page's title names it
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    const auto id = ScreenId(slot);
    ScreenPageParts parts = partsOf(id, PageUse::Screen);
    readings.push_back(reading::readScreen(
        models.window(id), library, [&actions, id](const ControlDef& control) { return actions.of(id, control); }));
    parts.reading = readingViewHtml(readings.back(), pictures, art);
    for (const QString& change : parts.colourChanges) std::printf("text colour for contrast: %s\n", qPrintable(change));
    const QString caption = fromUtf8(models.window(id).definition().caption);
    const bool shared = captions.at(caption.simplified()) > 1;
    const auto [picture, srcset] = largestPicture(parts.box);
    const QString distinction = shared ? distinctionOf(parts.box, caption) : QString();
    titles.push_back(screenTitle(caption, distinction));
    const PageHead head{.title = pageTitle(caption, distinction),
                        .description = pageDescription(caption, parts.box),
                        .preloadImage = picture,
                        .preloadSrcset = srcset,
                        .themeColour = theme,
                        .scripts = {}};
    const QString html = screenDocument(models.window(id), parts, head);
    fonts.useText(html);
    writeFile(site, pageFile(id), html.toUtf8(), problems);
  }

  const std::vector<ScreenId> printed = printAllList(actions);
  if (printed.empty()) problems << QStringLiteral("the title screen prints no list of pages");
  std::vector<PrintSheet> sheets;
  for (const ScreenId id : printed) {
    sheets.push_back({id, fromUtf8(models.window(id).definition().caption), partsOf(id, PageUse::Print).box});
  }
  const QString printAll = printAllDocument(sheets, theme);
  fonts.useText(printAll);
  writeFile(site, QStringLiteral("stampa-tutte.html"), printAll.toUtf8(), problems);

  const QString searchPage = searchPageDocument(theme);
  fonts.useText(searchPage);
  const QStringList scripts{QStringLiteral("lettura.js"), QStringLiteral("cerca.js")};
  // What the scripts write on the page (the view switch, the search's
  // answer) is read in the same faces as the pages' own text.
  for (const QString& script : scripts) fonts.useText(QString::fromUtf8(resource(script)));
  const QString fontRules = fonts.write(problems);
  writeFile(site, QStringLiteral("olio.css"),
            fontRules.toUtf8() + resource(QStringLiteral("olio.css")) + resource(QStringLiteral("lettura.css")),
            problems);
  writeFile(site, QStringLiteral("olio.js"),
            resource(QStringLiteral("olio.js")) + resource(QStringLiteral("offline.js")), problems);
  for (const QString& script : scripts) writeFile(site, script, resource(script), problems);
  writeFile(site, QStringLiteral("cerca-indice.js"), searchIndexScript(readings, titles), problems);
  writeFile(site, QStringLiteral("cerca.html"), searchPage.toUtf8(), problems);

  writeSiteIcons(site, problems);
  writeManifest(site, theme, problems);
  if (!options.anthemFile.isEmpty()) {
    site.mkpath(QStringLiteral("audio"));
    const QString target = site.filePath(QStringLiteral("audio/inno.opus"));
    QFile::remove(target);
    if (!QFile::copy(options.anthemFile, target)) problems << QStringLiteral("cannot copy %1").arg(options.anthemFile);
  }
  // Last: it names every other file.
  writeServiceWorker(site, problems);
  return problems;
}
