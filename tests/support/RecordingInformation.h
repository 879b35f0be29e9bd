#pragma once
// An information box that only writes down what it was asked to show, so a
// test can tell which box a click opened without a modal loop.

#include "ui/InformationBox.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

struct RecordingInformation final : InformationBox {
  struct Box {
    QWidget* owner = nullptr;
    QString title;
    QString prompt;
  };
  std::vector<Box> shown;

  void show(QWidget* owner, const QString& title, const QString& prompt) override {
    shown.push_back({owner, title, prompt});
  }

  QStringList titles() const {
    QStringList titles;
    for (const Box& box : shown) titles << box.title;
    return titles;
  }
};
