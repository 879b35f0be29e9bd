#pragma once
// A printer that only writes down the pages it is given, by screen name, and
// how many documents were ended.

#include "print/PrinterService.h"

#include <QPainter>
#include <QSize>
#include <QTest>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct RecordingPrinter final : PrinterService {
  std::vector<std::string> pages;
  int ends = 0;
  void addPage(std::string_view name, QSize size, const std::function<void(QPainter&)>&) override {
    QVERIFY(!size.isEmpty());
    pages.emplace_back(name);
  }
  PrintOutcome endDocument() override {
    ++ends;
    return {};
  }
};
