// The site olio-web writes, read as files: one page per screen with the
// screen's caption, every reference inside the folder, every picture
// described, every control doing on the page what its handler does in the
// program, and the print-all page holding the title screen's list in order.

#include "app/Screen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RecordingPrinter.h"
#include "ui/ScreenList.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// One start tag of an HTML document: its name and attributes.
struct Tag {
  QString name;
  std::map<QString, QString> attributes;
  qsizetype end = 0;  // just past the tag

  // A missing attribute and one written without a value both read as an empty string here, so
  // flags such as `loop` or `checked` have to be tested with has().
  QString operator[](const QString& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? QString() : found->second;
  }
  bool has(const QString& attribute) const { return attributes.contains(attribute); }
};

std::vector<Tag> startTags(const QString& html) {
  // A letter must follow `<`, so end tags, comments and the doctype never match. Values are taken
  // only in double quotes, and a quoted value may itself hold `>` without ending the tag early.
  static const QRegularExpression tagPattern(
      QStringLiteral("<([a-zA-Z][a-zA-Z0-9]*)((?:\\s+[^\\s=>]+(?:=\"[^\"]*\")?)*)\\s*/?>"));
  // The value is optional: `src="a.png" hidden` gives src with a.png, and hidden with an empty
  // value that still counts as present. Values stay HTML-escaped, so a caller that needs the plain
  // text passes them through unescape().
  static const QRegularExpression attributePattern(QStringLiteral("([^\\s=>]+)(?:=\"([^\"]*)\")?"));
  std::vector<Tag> tags;
  for (const QRegularExpressionMatch& match : tagPattern.globalMatch(html)) {
    // The name is lowered, so tests may compare it with lower-case literals; attribute names keep
    // their case.
    Tag tag{match.captured(1).toLower(), {}, match.capturedEnd()};
    for (const QRegularExpressionMatch& attribute : attributePattern.globalMatch(match.captured(2))) {
      tag.attributes[attribute.captured(1)] = attribute.captured(2);
    }
    tags.push_back(std::move(tag));
  }
  return tags;
}

QString unescape(QString text) {
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
  // The ampersand goes last. `&amp;lt;` stands for the text `&lt;`; were `&amp;` replaced first,
  // the later step for `&lt;` would turn it into `<`.
  text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return text;
}

// The text of the element whose start tag ends at `from`, up to `closing`.
QString textAfter(const QString& html, qsizetype from, const QString& closing) {
  // The search stops at the first `closing` after `from`, so an element nested in one of its own
  // kind would be cut short. Without any `closing` the text is empty.
  const qsizetype end = html.indexOf(closing, from);
  QString text = html.mid(from, end < 0 ? 0 : end - from);
  // Tags go before the entities are decoded; the other way round, an escaped `&lt;b&gt;` would
  // become a tag and be dropped from the text.
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  return unescape(text);
}

QString readText(const QString& path) {
  QFile file(path);
  // A file that can't be opened reads as an empty string, so a missing page shows up in the
  // callers' checks on content and not as an error here.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString stemOf(ScreenId id) {
  // The macro turns each screen's identifier into a string in the order of the screen list. The
  // lookup below goes by slotOf(), so that order and the slots must agree.
  constexpr const char* kStems[] = {
#define OLIO_SCREEN_STEM(identifier, name) #identifier,
      OLIO_FOR_EACH_SCREEN(OLIO_SCREEN_STEM)
#undef OLIO_SCREEN_STEM
  };
  return QString::fromLatin1(kStems[slotOf(id)]);
}

QString pageOf(ScreenId id) {
  return id == ScreenId::frmTitolo ? QStringLiteral("index.html") : stemOf(id) + QStringLiteral(".html");
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString controlId(const ControlDef& control) {
  QString id = fromUtf8(control.name);
  // Members of a control array share one name, so the index makes the id unique: name `lbl` with
  // index 2 gives `lbl_2`.
  if (control.index != kNotInArray) id += QStringLiteral("_") + QString::number(control.index);
  return id;
}

// Collects into `out`, children before their parent. Children are visited whatever the parent's
// kind or visibility; the test below looks only at the control itself.
void clickableControls(std::span<const ControlDef> controls, std::vector<const ControlDef*>& out) {
  for (const ControlDef& control : controls) {
    clickableControls(control.children, out);
    const bool clickKind =
        control.kind == ControlKind::Button || control.kind == ControlKind::Label || control.kind == ControlKind::Image;
    if (clickKind && control.visible && control.handler) out.push_back(&control);
  }
}

// One property of an inline style.
QString styleValue(const QString& style, const QString& property) {
  for (const QString& declaration : style.split(u';')) {
    const qsizetype colon = declaration.indexOf(u':');
    // The whole name is compared, so asking for `color` doesn't pick up `background-color`. The
    // first matching declaration wins, and an absent property gives an empty string.
    if (colon > 0 && declaration.left(colon).trimmed() == property) return declaration.mid(colon + 1).trimmed();
  }
  return {};
}

// The contrast ratio of the web's accessibility guidelines.
double contrast(const QColor& first, const QColor& second) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
  };
  // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, the highest
  // ratio. Larger over smaller makes the order of the arguments irrelevant and the result at least
  // 1.
  const double a = luminance(first) + 0.05, b = luminance(second) + 0.05;
  return std::max(a, b) / std::min(a, b);
}

}  // namespace

class WebSiteTest : public ProgramFixture {
  Q_OBJECT

 private:
  // The folder lives as long as the test object and is removed with it, so the site is written
  // once in initTestCase and every test reads that same copy.
  QTemporaryDir folder_;
  QDir site_;

  QString page(ScreenId id) const { return readText(site_.filePath(pageOf(id))); }

 private slots:
  // Qt Test runs this before the other slots, and a failure here keeps them from running against a
  // site that isn't there.
  void initTestCase() {
    QVERIFY(folder_.isValid());
    site_ = QDir(folder_.filePath(QStringLiteral("site")));
    QProcess tool;
    // The tool's own messages go straight to the test's output, where they explain a failed run.
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral(OLIO_WEB_TOOL), {site_.path()});
    // Four minutes at most. A tool that can't be started fails here too, before the exit code is
    // looked at.
    QVERIFY(tool.waitForFinished(240000));
    QCOMPARE(tool.exitCode(), 0);
  }

  void everyScreenHasItsPage() {
    startProgram();
    const QStringList pages = site_.entryList({QStringLiteral("*.html")}, QDir::Files);
    QCOMPARE(pages.size(), qsizetype(kScreenCount) + 2);  // and the print-all and search pages
    QVERIFY(pages.contains(QStringLiteral("stampa-tutte.html")));
    QVERIFY(pages.contains(QStringLiteral("cerca.html")));
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      const auto id = ScreenId(slot);
      const QString html = page(id);
      QVERIFY2(!html.isEmpty(), qPrintable(pageOf(id)));
      const std::vector<Tag> tags = startTags(html);
      // Finds the first tag of that name in document order, or the end of the list when there is
      // none.
      const auto first = [&](const QString& name) { return std::ranges::find(tags, name, &Tag::name); };
      QCOMPARE((*first(QStringLiteral("html")))[QStringLiteral("lang")], QStringLiteral("it"));
      // The caption, without the separator some end with, then the book.
      const QString title = textAfter(html, first(QStringLiteral("title"))->end, QStringLiteral("</title>"));
      // Runs of white space shrink to one blank, then blanks and hyphens at the end are dropped:
      // `Olio  verde - ` becomes `Olio verde`.
      const QString caption = fromUtf8(screenCatalogue()[slot]->caption)
                                  .simplified()
                                  .remove(QRegularExpression(QStringLiteral("[\\s-]+$")));
      QVERIFY2(title.startsWith(caption.toHtmlEscaped()), qPrintable(title));
      QVERIFY2(title.endsWith(QStringLiteral(" \u2013 Olio di oliva e sua derivazione")), qPrintable(title));
      const auto main = first(QStringLiteral("main"));
      QVERIFY2(main != tags.end(), qPrintable(pageOf(id)));
      QCOMPARE((*main)[QStringLiteral("data-screen")], stemOf(id));
      // The area the program's maximised window shows, fits and prints.
      const QSize designed = registry_->screen(id).window().clientArea().designSize();
      QVERIFY2((*main)[QStringLiteral("style")].contains(
                   QStringLiteral("width:%1px;height:%2px").arg(designed.width()).arg(designed.height())),
               qPrintable(pageOf(id)));
      QVERIFY2(html.contains(QStringLiteral("<nav class=\"menu\"")) && html.contains(QStringLiteral(">Stampa")) &&
                   html.contains(QStringLiteral("href=\"stampa-tutte.html\"")),
               qPrintable(pageOf(id)));
      QVERIFY2(first(QStringLiteral("h1")) != tags.end(), qPrintable(pageOf(id) + " has no heading"));
    }
  }

  // Nothing the site refers to lies outside it or is missing, and every file
  // name is plain ASCII.
  void everyReferenceStaysInside() {
    // Only addresses in single quotes are seen, so the style sheets have to write `url('...')` for
    // this check to reach them.
    static const QRegularExpression cssUrl(QStringLiteral("url\\('([^']*)'\\)"));
    int checked = 0;
    QDirIterator files(site_.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      const QString relative = site_.relativeFilePath(path);
      // The relative path is tested, so folder names inside the site count as well, while the
      // temporary folder's own path does not.
      for (const QChar c : relative) QVERIFY2(c.unicode() < 128, qPrintable(relative));
      QStringList references;
      if (path.endsWith(QLatin1String(".html"))) {
        for (const Tag& tag : startTags(readText(path))) {
          for (const QString& attribute : {QStringLiteral("href"), QStringLiteral("src")}) {
            // Asking has() and not for a non-empty value lets `href=""` into the list, where the
            // check below refuses it.
            if (tag.has(attribute)) references << unescape(tag[attribute]);
          }
          // Entries are separated by commas, and only the part before an entry's first blank is
          // the file: `a.png 200` refers to a.png.
          for (const QString& frame : tag[QStringLiteral("data-frames")].split(u',', Qt::SkipEmptyParts)) {
            references << frame.section(u' ', 0, 0);
          }
        }
      } else if (path.endsWith(QLatin1String(".css"))) {
        for (const QRegularExpressionMatch& match : cssUrl.globalMatch(readText(path))) references << match.captured(1);
      } else {
        continue;
      }
      for (const QString& reference : references) {
        if (reference.startsWith(u'#')) continue;
        // The colon rules out anything with a scheme, such as `https:` or `data:`, and the leading
        // slash rules out paths from the server's root. `..` is refused even where it would lead
        // back inside.
        QVERIFY2(!reference.isEmpty() && !reference.contains(QLatin1String(":")) && !reference.startsWith(u'/') &&
                     !reference.contains(QLatin1String("..")),
                 qPrintable(relative + ": " + reference));
        // A reference is resolved from the folder of the file that holds it, as a browser does, so
        // a style sheet's addresses start at the style sheet. The whole string is the file name:
        // one ending in `#part` or `?query` would count as missing.
        QVERIFY2(QFileInfo(QFileInfo(path).dir().filePath(reference)).isFile(),
                 qPrintable(relative + ": missing " + reference));
        ++checked;
      }
    }
    // A lower bound, so that the test can't pass merely because the patterns stopped matching; the
    // other tests' counts serve the same end.
    QVERIFY2(checked > 300, qPrintable(QString::number(checked)));
    QVERIFY(QFileInfo(site_.filePath(QStringLiteral("audio/inno.opus"))).size() > 10000);
  }

  void everyPictureIsDescribed() {
    int pictures = 0;
    for (const QString& name : site_.entryList({QStringLiteral("*.html")}, QDir::Files)) {
      for (const Tag& tag : startTags(readText(site_.filePath(name)))) {
        if (tag.name != QLatin1String("img")) continue;
        // A picture hidden from readers (a frame under another) has nothing to say.
        if (tag[QStringLiteral("aria-hidden")] == QLatin1String("true")) continue;
        QVERIFY2(!tag[QStringLiteral("alt")].trimmed().isEmpty(), qPrintable(name + ": " + tag[QStringLiteral("src")]));
        ++pictures;
      }
    }
    QVERIFY(pictures > 100);
  }

  // Every text on its own back reads well: 4.5:1, 3:1 for large type, even
  // where the designed colours fall short.
  void textsReadWell() {
    int texts = 0;
    for (const QString& name : site_.entryList({QStringLiteral("*.html")}, QDir::Files)) {
      for (const Tag& tag : startTags(readText(site_.filePath(name)))) {
        const QString style = tag[QStringLiteral("style")];
        const QString fore = styleValue(style, QStringLiteral("color"));
        // Only elements that set a text colour in their own style are measured; colours from a
        // style sheet don't come into it.
        if (fore.isEmpty()) continue;
        // The background has to stand in the same style attribute. One inherited from a parent
        // isn't looked up, and the check below fails for want of a valid colour.
        const QColor back(styleValue(style, QStringLiteral("background-color")));
        QVERIFY2(back.isValid(), qPrintable(name + ": " + style));
        // The last two characters are the unit `px`. A size that isn't a whole number, such as
        // `18.5px`, reads as 0 and so falls under the stricter limit.
        const int pixels = styleValue(style, QStringLiteral("font-size")).chopped(2).toInt();
        const bool bold = styleValue(style, QStringLiteral("font-weight")).toInt() >= 700;
        // Large type is 18 points, or 14 points in bold. At 96 pixels to the inch these are 24 and
        // 18.67 pixels, and `pixels * 3 >= 56` tests the second in whole numbers: 19 gives 57 and
        // passes, 18 gives 54 and doesn't.
        const double needed = pixels >= 24 || (bold && pixels * 3 >= 56) ? 3.0 : 4.5;
        QVERIFY2(contrast(QColor(fore), back) >= needed,
                 qPrintable(QStringLiteral("%1 %2: %3 on %4").arg(name, tag[QStringLiteral("id")], fore, back.name())));
        ++texts;
      }
    }
    QVERIFY2(texts > 200, qPrintable(QString::number(texts)));
  }

  // Pages and charts are drawn as vectors with their text as text, and a
  // page's words are in the HTML as well.
  void pagesKeepTheirWords() {
    QDir images(site_.filePath(QStringLiteral("img")));
    int withText = 0;
    for (const QString& name : images.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
      if (readText(images.filePath(name)).contains(QLatin1String("<text"))) ++withText;
    }
    QVERIFY2(withText >= 10, qPrintable(QString::number(withText)));
    const QString story = page(ScreenId::frmStoria);
    const qsizetype words = story.indexOf(QLatin1String("<div class=\"words\">"));
    QVERIFY(words > 0);
    // The text is read from the start of the div's own tag, not from its end; textAfter() strips
    // that tag along with the others.
    const QStringList storyWords = textAfter(story, words, QStringLiteral("</div>")).split(u' ', Qt::SkipEmptyParts);
    QVERIFY(storyWords.size() > 50);
    // The drawing holds the same words as words, not letter by letter.
    const QString drawing = readText(images.filePath(QStringLiteral("frmStoria-Image1.svg")));
    int found = 0;
    for (const QString& word : storyWords) {
      // Long words that begin and end with a letter leave out punctuation and chance matches. The
      // three contains() results add up as 0 or 1, so the word counts if it opens a text element,
      // closes one or stands between blanks.
      if (word.size() > 6 && word.front().isLetter() && word.back().isLetter() &&
          drawing.contains(QStringLiteral(">") + word) + drawing.contains(word + QStringLiteral("<")) +
                  drawing.contains(QStringLiteral(" ") + word + QStringLiteral(" ")) >
              0) {
        ++found;
      }
    }
    QVERIFY2(found > 20, qPrintable(QString::number(found)));
  }

  // Every control a reader can click does on its page what its handler does
  // in the program: a link to the screen it shows, a dialog with the box it
  // opens, the title page for the end of the program.
  void controlsDoWhatTheirHandlersDo() {
    startProgram();
    int links = 0, boxes = 0, ends = 0;
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      const auto id = ScreenId(slot);
      const QString html = page(id);
      const std::vector<Tag> tags = startTags(html);
      std::vector<const ControlDef*> controls;
      clickableControls(screenCatalogue()[slot]->controls, controls);
      for (const ControlDef* control : controls) {
        // A handler run for the previous control may have ended the program, and the next control
        // needs a running one.
        if (registry_->hasQuit()) startProgram();
        // All screens are hidden and only this one is shown again, so any other screen visible
        // after the handler was brought up by it. The record of boxes is emptied for the same
        // reason.
        for (std::size_t other = 0; other < kScreenCount; ++other) registry_->hide(ScreenId(other));
        registry_->show(id);
        information_ = {};
        // A control outside any array has no index of its own, so its handler is given 0.
        registry_->screen(id).deliver(control->handler, control->index == kNotInArray ? 0 : control->index);
        const QString where = pageOf(id) + " " + controlId(*control);
        const auto element = std::ranges::find_if(
            tags, [&](const Tag& tag) { return tag[QStringLiteral("id")] == controlId(*control); });
        QVERIFY2(element != tags.end(), qPrintable(where + " missing"));
        // The end of the program is checked first and skips the rest, so screens or boxes left
        // from the same handler aren't judged.
        if (registry_->hasQuit()) {
          QCOMPARE((*element)[QStringLiteral("href")], QStringLiteral("index.html"));
          ++ends;
          continue;
        }
        std::optional<ScreenId> shown;
        for (std::size_t other = 0; other < kScreenCount; ++other) {
          if (ScreenId(other) != id && registry_->isShown(ScreenId(other))) shown = ScreenId(other);
        }
        // A shown screen takes precedence over a box. A handler that does neither adds to no
        // count, and only the presence of its element has been checked.
        if (shown) {
          QVERIFY2((*element)[QStringLiteral("href")] == pageOf(*shown), qPrintable(where));
          ++links;
        } else if (!information_.shown.empty()) {
          QCOMPARE((*element)[QStringLiteral("aria-haspopup")], QStringLiteral("dialog"));
          const QString dialogId = (*element)[QStringLiteral("aria-controls")];
          const auto dialog = std::ranges::find_if(tags, [&](const Tag& tag) {
            return tag.name == QLatin1String("dialog") && tag[QStringLiteral("id")] == dialogId;
          });
          QVERIFY2(dialog != tags.end(), qPrintable(where + " opens no dialog"));
          // The search starts at the dialog's tag and takes the next h2 in document order; nesting
          // isn't checked.
          const auto heading =
              std::find_if(dialog, tags.end(), [](const Tag& tag) { return tag.name == QLatin1String("h2"); });
          QVERIFY2(heading != tags.end(), qPrintable(where + " dialog without heading"));
          QCOMPARE(textAfter(html, heading->end, QStringLiteral("</h2>")), information_.shown[0].title);
          QVERIFY(html.indexOf(QLatin1String("<button class=\"ok\">OK</button>"), dialog->end) > 0);
          ++boxes;
        }
      }
    }
    QVERIFY2(links > 80 && boxes >= 2 && ends > 30,
             qPrintable(QStringLiteral("%1 links, %2 boxes, %3 ends").arg(links).arg(boxes).arg(ends)));
  }

  void printAllHoldsTheTitleScreensList() {
    RecordingPrinter printer;
    startProgram(nullptr, &printer);
    // The program's own action is triggered, so the expected list comes from what the program
    // prints and isn't written down a second time here.
    window(ScreenId::frmTitolo).findChild<QAction*>(QStringLiteral("stm"))->trigger();
    QCOMPARE(printer.pages.size(), std::size_t(25));
    QStringList expected;
    for (const std::string& name : printer.pages) {
      for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
        // Printed pages carry the screen's name and the site's sheets its stem, so each name is
        // looked up and translated, in printing order.
        if (screenName(ScreenId(slot)) == name) expected << stemOf(ScreenId(slot));
      }
    }
    QStringList sheets;
    for (const Tag& tag : startTags(readText(site_.filePath(QStringLiteral("stampa-tutte.html"))))) {
      if (tag.has(QStringLiteral("data-screen"))) sheets << tag[QStringLiteral("data-screen")];
    }
    // Comparing whole lists checks the order and the number of sheets, not just which screens are
    // there.
    QCOMPARE(sheets, expected);
  }

  // The anthem's page: the sound, the unticked box that starts it, and the
  // flag's frames.
  void titlePagePlaysTheAnthemOnRequest() {
    const std::vector<Tag> tags = startTags(page(ScreenId::frmTitolo));
    const auto find = [&](const QString& id) {
      return std::ranges::find_if(tags, [&](const Tag& tag) { return tag[QStringLiteral("id")] == id; });
    };
    const auto audio = find(QStringLiteral("Multimedia"));
    QVERIFY(audio != tags.end());
    QCOMPARE(audio->name, QStringLiteral("audio"));
    QCOMPARE((*audio)[QStringLiteral("src")], QStringLiteral("audio/inno.opus"));
    QVERIFY(audio->has(QStringLiteral("loop")));
    const auto box = find(QStringLiteral("chk1"));
    QVERIFY(box != tags.end());
    QCOMPARE((*box)[QStringLiteral("type")], QStringLiteral("checkbox"));
    // `checked` may be written without a value, so only has() can tell that it's absent.
    QVERIFY(!box->has(QStringLiteral("checked")));
    const auto flag = find(QStringLiteral("imgCorrente"));
    QVERIFY(flag != tags.end());
    QCOMPARE((*flag)[QStringLiteral("data-frames")].split(u',').size(), 2);
  }
};

// Supplies main() with the application object and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WebSiteTest)
#include "tst_web_site.moc"
