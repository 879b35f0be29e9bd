#pragma once
// A table of the ways from screen to screen: which control of which screen
// leads where, and where on the control the reader clicks.

#include "screens/Screens.h"

#include <QPoint>
#include <QString>
#include <QTest>

#include <span>

Q_DECLARE_METATYPE(ScreenId)

// Most ways show the target before the source hides; a few hide first.
enum class LinkOrder { ShowsFirst, HidesFirst };

struct LinkRow {
  ScreenId from;
  const char* control;
  ScreenId to;
  // Design pixels from the control's top-left; null for its centre (the
  // animated flag is clicked on the sliver that covers leave of it).
  QPoint offset{};
  LinkOrder order = LinkOrder::ShowsFirst;
  // The button's caption, where the chapter names it.
  const char* caption = "";
};

// Columns "from", "control", "offset", "to", "hidesFirst" and "caption",
// one row a way.
inline void addLinkRows(std::span<const LinkRow> rows) {
  QTest::addColumn<ScreenId>("from");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("offset");
  QTest::addColumn<ScreenId>("to");
  QTest::addColumn<bool>("hidesFirst");
  QTest::addColumn<QString>("caption");
  for (const LinkRow& row : rows) {
    QTest::addRow("%s %s", screenName(row.from).data(), row.control)
        << row.from << QString::fromUtf8(row.control) << row.offset << row.to << (row.order == LinkOrder::HidesFirst)
        << QString::fromUtf8(row.caption);
  }
}
