/*
 * Hands the two toolbar extension icons to a deferred icon made over the base style, and leaves
 * all other standard icons to the proxy's usual lookup.
 */
#include "ui/ProgramStyle.h"

#include "ui/DeferredStyleIcon.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace {

bool isMenuBarOverflow(QStyle::StandardPixmap which) {
  return which == QStyle::SP_ToolBarHorizontalExtensionButton || which == QStyle::SP_ToolBarVerticalExtensionButton;
}

// Either pointer may be null, so the application's direction is the last resort.
Qt::LayoutDirection directionFor(const QStyleOption* option, const QWidget* widget) {
  if (option != nullptr) return option->direction;
  if (widget != nullptr) return widget->layoutDirection();
  return QGuiApplication::layoutDirection();
}

}  // namespace

ProgramStyle::ProgramStyle() = default;  // over the style the toolkit would choose

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (isMenuBarOverflow(which) && baseStyle() != nullptr) {
    return deferredStyleIcon(*baseStyle(), which, directionFor(option, widget));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

// The application takes ownership of the style, so nothing here deletes it.
void useProgramStyle() { QApplication::setStyle(new ProgramStyle); }
