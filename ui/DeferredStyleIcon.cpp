#include "ui/DeferredStyleIcon.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>

namespace {

class DeferredIconEngine final : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle& base, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
      : base_(const_cast<QStyle*>(&base)), which_(which), direction_(direction) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return made().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return made().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return made().availableSizes(mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return made().pixmap(size, scale, mode, state);
  }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }

 private:
  const QIcon& made() {
    if (!made_ && base_) {
      QStyleOption option;
      option.direction = direction_;
      icon_ = base_->standardIcon(which_, &option);
      made_ = true;
    }
    return icon_;
  }

  QPointer<QStyle> base_;  // the application's style, which may be replaced meanwhile
  QStyle::StandardPixmap which_;
  Qt::LayoutDirection direction_;
  QIcon icon_;
  bool made_ = false;
};

}  // namespace

QIcon deferredStyleIcon(const QStyle& base, QStyle::StandardPixmap which, Qt::LayoutDirection direction) {
  return QIcon(new DeferredIconEngine(base, which, direction));
}
