/*
 * Builds a screen's window from its constant definition and passes what the user does there to the
 * event sink. Labels, images and lines become entries painted by a layer, while buttons, check
 * boxes, frames and picture boxes become child widgets; two maps keyed by control name find either
 * kind again for the later queries and changes. The constructor runs in a fixed order: client
 * area, controls, menu, keyboard order, shortcuts, then the size. Connected lambdas and painted
 * entries refer to the definition's control tables, so these must outlive the window.
 */
#include "ui/ScreenWindow.h"

#include "media/ContentText.h"

#include "ui/ClientArea.h"
#include "ui/ControlWidgets.h"
#include "ui/DesignDesktop.h"
#include "ui/EventSink.h"
#include "ui/LinkStop.h"
#include "ui/PaintedLayerAccessible.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The rectangle stays relative to the control's container, the client area or a frame, as in the
// definition.
QRect pixelRect(const ControlDef& control) {
  return {twipsToPixels(control.at.x), twipsToPixels(control.at.y), twipsToPixels(control.size.width),
          twipsToPixels(control.size.height)};
}

// The caption as a screen reader says the window's title: the separator the
// title screen's caption ends with, and any trailing blank, left unsaid. The
// title bar keeps the caption as designed.
QString spokenTitle(QString caption) {
  while (!caption.isEmpty() && (caption.back().isSpace() || caption.back() == u'-')) caption.chop(1);
  // For example "Olio - " loses its last blank, the hyphen and the blank before it, leaving
  // "Olio". A caption made only of such characters ends up empty.
  return caption;
}

// Starts from the widget's own palette, so roles not set here keep their colours. The same pair
// goes to the window and the button roles, whichever of them the control draws with.
void paintWithColours(QWidget& widget, const QColor& back, const QColor& fore) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::Button, back);
  palette.setColor(QPalette::WindowText, fore);
  palette.setColor(QPalette::ButtonText, fore);
  widget.setPalette(palette);
  // The client area paints the control; the widget stays transparent.
  widget.setAutoFillBackground(false);
}

}  // namespace

ScreenWindow::ScreenWindow(const ScreenDefinition& definition, const PictureLibrary& pictures, EventSink& events)
    : definition_(definition), pictures_(pictures), events_(events) {
  installScreenAccessibility();
  const std::string name(screenName(definition.id));
  setObjectName(QString::fromStdString(name));
  setWindowTitle(fromUtf8(definition.caption));
  setAccessibleName(spokenTitle(fromUtf8(definition.caption)));
  setWindowIcon(pictures.icon(name + ".Icon"));

  // Must exist before the controls are built, since it is the container they are placed in.
  clientArea_ = new ClientArea(events, this);
  clientArea_->setObjectName(QStringLiteral("clientArea"));
  clientArea_->setFill(toQColor(definition.backColour));
  if (definition.hasBackgroundPicture) clientArea_->setBackgroundPicture(pictures.picture(name + ".Picture"));
  if (definition.customPointer && definition.hasMouseIcon) {
    clientArea_->setLayerCursor(pictures.cursor(name + ".MouseIcon"));
  }
  setCentralWidget(clientArea_);

  buildControls(definition.controls, *clientArea_);
  buildMenu(definition.menu);
  // Must come after buildControls, which fills the keyboard order, the name map and the layers
  // whose links become stops.
  setKeyboardOrder();
  auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
  connect(fullScreen, &QShortcut::activated, this, [this] { events_.fullScreenToggleRequested(); });
  addHistoryShortcuts();
  auto* search = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
  connect(search, &QShortcut::activated, this, [this] { events_.searchRequested(); });
  addReadingShortcuts(*this);

  // QMainWindow creates a menu bar when first asked for one, so a screen without a menu must not
  // ask.
  const int menuHeight = definition.menu.empty() ? 0 : menuBar()->sizeHint().height();
  clientArea_->setDesignSize(designClientArea(menuHeight));
  // A restored window's client area has the designed size.
  const QSize client = designClientSize();
  // The menu bar takes its height from the window, so it is added on top: a client area 400 pixels
  // high under a 22 pixel menu needs a height of 422.
  resize(client.width(), client.height() + menuHeight);
}

ScreenWindow::~ScreenWindow() = default;

// Alt+Left and Alt+Right as in a browser, and the keyboards' own Back and
// Forward keys.
void ScreenWindow::addHistoryShortcuts() {
  auto* back = new QShortcut(this);
  back->setKeys({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
  connect(back, &QShortcut::activated, this, [this] { events_.backRequested(); });
  auto* forward = new QShortcut(this);
  forward->setKeys({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
  connect(forward, &QShortcut::activated, this, [this] { events_.forwardRequested(); });
}

QSize ScreenWindow::designClientSize() const {
  return {twipsToPixels(definition_.designClientSize.width), twipsToPixels(definition_.designClientSize.height)};
}

// Joins screen, control and property with dots: control "Foto" on frmItalia with "Picture" gives
// "frmItalia.Foto.Picture". The array index is not part of the name, so array members that share a
// name share the item.
std::string ScreenWindow::itemName(const ControlDef& control, std::string_view property) const {
  std::string name(screenName(definition_.id));
  name += '.';
  name += control.name;
  name += '.';
  name += property;
  return name;
}

// The control's own font wins, then the screen's, then the standard control font.
QFont ScreenWindow::fontFor(const ControlDef& control) const {
  if (control.font) return toQFont(*control.font);
  return toQFont(definition_.font.value_or(kStandardControlFont));
}

// No value means that the control has no pointer of its own. Both flags are needed: a custom
// pointer without a MouseIcon item changes nothing.
std::optional<QCursor> ScreenWindow::pointerFor(const ControlDef& control) const {
  if (!control.customPointer || !control.hasMouseIcon) return std::nullopt;
  // Until the cursor item is built in, a link still shows a pointing hand.
  return pictures_.cursor(itemName(control, "MouseIcon")).value_or(QCursor(Qt::PointingHandCursor));
}

// Works through one container's controls. For a frame, buildWindowed calls back here with the
// frame as the container, so nested controls go through the same steps and land in the same name
// maps.
void ScreenWindow::buildControls(std::span<const ControlDef> controls, PaintedLayer& container) {
  for (const ControlDef& control : controls) {
    switch (control.kind) {
      case ControlKind::Label:
      case ControlKind::Image:
      case ControlKind::Line: buildPainted(control, container); break;
      case ControlKind::Timer: {
        auto* timer = new QTimer(this);
        timer->setInterval(control.intervalMs);
        // The captured reference is to the entry in the definition's table, not to a loop copy, so
        // it stays good after this method returns. The timer is only set up here; it does not tick
        // until startTimers.
        connect(timer, &QTimer::timeout, this, [this, &control] {
          if (control.handler) events_.deliver(control.handler, control.index);
        });
        timers_.push_back(timer);
        break;
      }
      case ControlKind::MediaPlayer:  // never visible: the anthem player's handle
      case ControlKind::MenuItem: break;
      default: buildWindowed(control, container); break;
    }
  }
}

// Makes no widget: the control becomes an entry in the container's layer, which draws it. Only the
// fields that its kind needs are filled in.
void ScreenWindow::buildPainted(const ControlDef& control, PaintedLayer& container) {
  PaintedControl painted;
  painted.definition = &control;
  painted.rect = pixelRect(control);
  painted.visible = control.visible;
  painted.cursor = pointerFor(control);
  if (control.kind == ControlKind::Label) {
    painted.look = {toQColor(control.backColour.value_or(SystemColour::ButtonFace)),
                    toQColor(control.foreColour.value_or(SystemColour::WindowText)), fontFor(control),
                    control.alignment, control.border};
    painted.caption = control.captionText.empty() ? fromUtf8(control.caption) : contentText(control.captionText);
  } else if (control.kind == ControlKind::Image && control.hasPicture) {
    painted.picture = pictures_.picture(itemName(control, "Picture"));
    painted.description = pictures_.description(itemName(control, "Picture"));
    // An image takes the size of its picture rather than the designed one, which counts only when
    // there is no picture. setImagePicture keeps the same rule.
    if (painted.picture) painted.rect.setSize(painted.picture->sizeInPixels());
  } else if (control.kind == ControlKind::Line) {
    painted.lineColour = toQColor(SystemColour::WindowText);
  }
  container.add(std::move(painted));
  // Only the layer is recorded. Later calls ask that layer for the control by name each time
  // instead of keeping a pointer to the entry.
  paintedControls_.emplace(std::string(control.name), PaintedPlace{&container});
}

// Creates the widget for its kind, then applies what all kinds share: name, geometry, font,
// visibility, focus and place in the keyboard order. The container becomes the Qt parent and so
// owns the widget.
void ScreenWindow::buildWindowed(const ControlDef& control, PaintedLayer& container) {
  QWidget* widget = nullptr;
  const QColor back = toQColor(control.backColour.value_or(SystemColour::ButtonFace));
  const QColor fore = toQColor(control.foreColour.value_or(SystemColour::WindowText));
  switch (control.kind) {
    case ControlKind::Button: {
      auto* button = new ScreenButton(fromUtf8(control.caption), &container);
      // Buttons use the system's button colours whatever the definition says; the other kinds take
      // the definition's colours.
      paintWithColours(*button, toQColor(SystemColour::ButtonFace), toQColor(SystemColour::ButtonText));
      connect(button, &QPushButton::clicked, this, [this, &control] {
        if (control.handler) events_.deliver(control.handler, control.index);
      });
      widget = button;
      break;
    }
    case ControlKind::CheckBox: {
      auto* checkBox = new ScreenCheckBox(fromUtf8(control.caption), &container);
      checkBox->setChecked(control.value != 0);
      paintWithColours(*checkBox, back, fore);
      // clicked: after the box switched, by the mouse or the Space key.
      connect(checkBox, &QCheckBox::clicked, this, [this, &control] {
        if (control.handler) events_.deliver(control.handler, control.index);
      });
      widget = checkBox;
      break;
    }
    case ControlKind::Frame: {
      auto* frame = new FrameWidget(events_, &container, fromUtf8(control.caption), fore, fontFor(control));
      frame->setFill(back);
      frame->setAccessibleName(fromUtf8(control.caption));
      // The frame has to be made first, as it is the container of its children.
      buildControls(control.children, *frame);
      widget = frame;
      break;
    }
    case ControlKind::PictureBox:
      widget = new PictureBoxWidget(&container, back,
                                    control.hasPicture ? pictures_.picture(itemName(control, "Picture")) : nullptr);
      widget->setAccessibleName(pictures_.description(itemName(control, "Picture")));
      break;
    default: return;
  }
  widget->setObjectName(fromUtf8(control.name));
  // Each widget made above must also be a ModelPainted, or this cast throws. The design geometry
  // is stored apart from the widget's own because controlDesignRect reads it back in design
  // pixels.
  dynamic_cast<ModelPainted&>(*widget).setDesignGeometry(pixelRect(control));
  widget->setGeometry(pixelRect(control));
  widget->setFont(fontFor(control));
  widget->setVisible(control.visible);
  // A frame is passed over by the keyboard, but the controls inside it can still take the focus.
  widget->setFocusPolicy(control.kind == ControlKind::Frame ? Qt::NoFocus : Qt::StrongFocus);
  // Controls without a tab index stay out of the explicit order, and showEvent will not choose
  // them for the first focus.
  if (control.tabIndex != kNoTabStop) keyboardOrder_.emplace_back(control.tabIndex, widget);
  windowedControls_.emplace(std::string(control.name), widget);
}

// Handles two levels, the top menus and their items; children of an item are not visited.
void ScreenWindow::buildMenu(std::span<const ControlDef> items) {
  for (const ControlDef& top : items) {
    QMenu* menu = menuBar()->addMenu(fromUtf8(top.caption));
    menu->setObjectName(fromUtf8(top.name));
    for (const ControlDef& item : top.children) {
      if (item.isSeparator()) {
        menu->addSeparator()->setObjectName(fromUtf8(item.name));
        continue;
      }
      QAction* action = menu->addAction(fromUtf8(item.caption));
      action->setObjectName(fromUtf8(item.name));
      connect(action, &QAction::triggered, this, [this, &item] {
        if (item.handler) events_.deliver(item.handler, item.index);
      });
    }
    // The comparison is exact, so a menu captioned "&File" would not receive the reader's items.
    if (top.caption == std::string_view("File")) addReaderItems(*menu);
  }
}

namespace {

// One entry serves both the menu item and the window's shortcut, so the key shown beside an item
// is the key that acts.
struct ReaderItem {
  const char* caption;
  const char* objectName;
  QKeySequence keys;
  ReadingRequest request;
};

// The reading aloud's items, in the order a reader needs them.
const std::array<ReaderItem, 5>& readingItems() {
  // Built on first use and kept until the program ends, which lets the connected lambdas hold
  // references to the entries.
  static const std::array<ReaderItem, 5> items{{
      {"Leggi ad alta voce", "leggiAdAltaVoce", QKeySequence(Qt::Key_F9), ReadingRequest::Read},
      {"Pausa o ripresa della lettura", "pausaLettura", QKeySequence(Qt::CTRL | Qt::Key_F9),
       ReadingRequest::PauseOrResume},
      {"Ferma la lettura", "fermaLettura", QKeySequence(Qt::SHIFT | Qt::Key_F9), ReadingRequest::Stop},
      {"Lettura più veloce", "letturaPiuVeloce", QKeySequence(Qt::CTRL | Qt::Key_Plus), ReadingRequest::Faster},
      {"Lettura più lenta", "letturaPiuLenta", QKeySequence(Qt::CTRL | Qt::Key_Minus), ReadingRequest::Slower},
  }};
  return items;
}

}  // namespace

// The program's own items, after the designed ones: the book's search and
// the reading aloud, each with its shortcut shown beside it (the window's own
// shortcut is the one that acts, on screens with no menu too).
void ScreenWindow::addReaderItems(QMenu& menu) {
  menu.addSeparator()->setObjectName(QStringLiteral("readerSeparator"));
  QAction* search = menu.addAction(QStringLiteral("Cerca nel libro…"));
  search->setObjectName(QStringLiteral("cercaNelLibro"));
  search->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  // This context keeps the menu's key from acting across the window. Were both it and the window's
  // QShortcut active for the same key, Qt would call the key ambiguous and trigger neither.
  search->setShortcutContext(Qt::WidgetShortcut);
  connect(search, &QAction::triggered, this, [this] { events_.searchRequested(); });
  for (const ReaderItem& item : readingItems()) {
    QAction* action = menu.addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromLatin1(item.objectName));
    action->setShortcut(item.keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [this, &item] { events_.readingRequested(item.request); });
  }
}

// The widget is a parameter, so the same keys can be put on another widget while the requests
// still go to this window's event sink.
void ScreenWindow::addReadingShortcuts(QWidget& on) {
  for (const ReaderItem& item : readingItems()) {
    auto* shortcut = new QShortcut(item.keys, &on);
    connect(shortcut, &QShortcut::activated, this, [this, &item] { events_.readingRequested(item.request); });
  }
}

// The windowed controls in their keyboard order, then every layer that holds
// links: the client area's, then the frames' in the order of the screen.
void ScreenWindow::setKeyboardOrder() {
  // Sorts by tab index alone. showEvent relies on this order too when it looks for the first
  // control to focus.
  std::ranges::sort(keyboardOrder_, {}, &std::pair<int, QWidget*>::first);
  // Qt links tab stops in pairs: indexes listed as 2, 0, 1 are sorted to 0, 1, 2 and joined as 0
  // to 1, then 1 to 2.
  for (std::size_t i = 1; i < keyboardOrder_.size(); ++i) {
    QWidget::setTabOrder(keyboardOrder_[i - 1].second, keyboardOrder_[i].second);
  }
  std::vector<PaintedLayer*> layers{clientArea_};
  for (const ControlDef& control : definition_.controls) {
    // Painted controls have no widget and other widgets are not layers, so both give null here and
    // only frames are added.
    if (auto* frame = qobject_cast<PaintedLayer*>(controlWidget(control.name))) layers.push_back(frame);
  }
  // The links carry on from the last windowed control. With no such control, the first link has
  // nothing to follow and simply starts the chain.
  QWidget* last = keyboardOrder_.empty() ? nullptr : keyboardOrder_.back().second;
  for (PaintedLayer* layer : layers) {
    for (LinkStop* stop : layer->makeLinkStops()) {
      if (last != nullptr) QWidget::setTabOrder(last, stop);
      last = stop;
    }
  }
}

// Calling this again restarts each interval from its beginning.
void ScreenWindow::startTimers() {
  for (QTimer* timer : timers_) timer->start();
}

// Gives null for an unknown name and also for a windowed control; callers use that to tell the two
// kinds apart.
const ScreenWindow::PaintedPlace* ScreenWindow::findPainted(std::string_view name) const {
  const auto found = paintedControls_.find(name);
  return found == paintedControls_.end() ? nullptr : &found->second;
}

// An unknown name is ignored. The new caption is stored before the change is announced, so that a
// screen reader asking for the name then gets the new one.
void ScreenWindow::setLabelCaption(LabelControl label, const QString& caption) {
  if (const PaintedPlace* place = findPainted(label.name)) {
    PaintedLayer& layer = *place->layer;
    PaintedControl& control = *layer.find(label.name);
    control.caption = caption;
    layer.update();
    announceNameChange(layer, control);
  }
}

// An unknown label gives an empty string, the same answer as a label with an empty caption.
QString ScreenWindow::labelCaption(std::string_view label) const {
  const PaintedPlace* place = findPainted(label);
  return place != nullptr ? place->layer->find(label)->caption : QString();
}

SharedPicture ScreenWindow::imagePicture(ImageControl image) const {
  const PaintedPlace* place = findPainted(image.name);
  return place != nullptr ? place->layer->find(image.name)->picture : nullptr;
}

void ScreenWindow::setImagePicture(ImageControl image, SharedPicture picture) {
  const PaintedPlace* place = findPainted(image.name);
  if (place == nullptr) return;
  PaintedControl& control = *place->layer->find(image.name);
  if (control.picture == picture) return;  // the flag hands the same picture on often
  const QRect before = control.rect;
  // The image takes the size of its new picture; without one it keeps its size.
  if (picture) control.rect.setSize(picture->sizeInPixels());
  control.picture = std::move(picture);
  // Repaints the old and the new area together, or the edges of a larger old picture would stay on
  // screen: going from 100 by 80 to 60 by 90 at the same corner repaints 100 by 90.
  place->layer->updateDesignRect(before.united(control.rect));
}

// Pictures are held in two places, by painted images and by picture boxes, so both maps are
// searched. The controls keep their pictures; only the drawing copies are released.
void ScreenWindow::releasePictureCopies() const {
  for (const auto& [name, place] : paintedControls_) {
    if (const PaintedControl* control = place.layer->find(name); control != nullptr && control->picture) {
      control->picture->releaseDrawingCopies();
    }
  }
  for (const auto& [name, widget] : windowedControls_) {
    if (const auto* box = qobject_cast<const PictureBoxWidget*>(widget); box != nullptr && box->picture()) {
      box->picture()->releaseDrawingCopies();
    }
  }
}

// An unknown name, or a control that is not a check box, counts as unticked.
int ScreenWindow::checkBoxValue(CheckBoxControl checkBox) const {
  const auto* box = qobject_cast<QCheckBox*>(controlWidget(checkBox.name));
  return box != nullptr && box->isChecked() ? 1 : 0;
}

// Gives the place in client area pixels as now shown. A painted control has only a design
// rectangle, which is mapped through the current placement; a widget is asked for its real
// position and size. An unknown name gives an empty rectangle.
QRect ScreenWindow::controlRect(std::string_view control) const {
  if (findPainted(control) != nullptr) return clientArea_->placement().toClientRounded(controlDesignRect(control));
  if (QWidget* widget = controlWidget(control)) {
    return QRect(widget->mapTo(clientArea_, QPoint(0, 0)), widget->size());
  }
  return {};
}

QRect ScreenWindow::controlDesignRect(std::string_view control) const {
  QRect inDesign;
  const QWidget* layer = nullptr;
  if (const PaintedPlace* place = findPainted(control)) {
    inDesign = place->layer->find(control)->rect;
    layer = place->layer;
  } else if (QWidget* widget = controlWidget(control)) {
    inDesign = dynamic_cast<const ModelPainted&>(*widget).designGeometry();
    layer = widget->parentWidget();
  }
  // Each enclosing frame's corner is added until the client area is reached: a label at (10, 5) in
  // a frame at (100, 40) comes out at (110, 45). Directly on the client area nothing is added.
  for (; layer != nullptr && layer != clientArea_; layer = layer->parentWidget()) {
    inDesign.translate(dynamic_cast<const ModelPainted&>(*layer).designGeometry().topLeft());
  }
  return inDesign;
}

QWidget* ScreenWindow::controlWidget(std::string_view control) const {
  const auto found = windowedControls_.find(control);
  return found == windowedControls_.end() ? nullptr : found->second;
}

void ScreenWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show sets the focus; when the window is shown again, the focus stays where the
  // reader left it.
  if (std::exchange(shownBefore_, true)) return;
  // The first show focuses the visible focusable control lowest in the order.
  for (const auto& [order, widget] : keyboardOrder_) {
    // isVisibleTo also looks at the parents up to this window, so a control inside a hidden frame
    // is passed over.
    if (widget->isVisibleTo(this) && widget->focusPolicy() != Qt::NoFocus) {
      widget->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
}

// The controls leave the mouse's back and forward buttons to the window.
void ScreenWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::BackButton) {
    event->accept();
    events_.backRequested();
  } else if (event->button() == Qt::ForwardButton) {
    event->accept();
    events_.forwardRequested();
  } else {
    QMainWindow::mousePressEvent(event);
  }
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
  // The window is never just closed: the program decides what closing means.
  event->ignore();
  // A call to close() arrives here as well and leaves the window open, so code that really wants
  // it gone has to hide or delete it.
  events_.closeRequested();
}
