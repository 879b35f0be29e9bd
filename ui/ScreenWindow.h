#pragma once
// The window of one loaded screen, built from its screen definition: the
// client area with its painted controls, the windowed controls, the menu bar,
// the timers and the keyboard order. It holds the run-time state of its
// controls (captions set by load steps, pictures given to images, the check
// box's value) for as long as the screen stays loaded.

#include "media/PictureLibrary.h"
#include "ui/ClientArea.h"
#include "ui/ControlHandle.h"
#include "ui/ScreenDefinition.h"

#include <QMainWindow>

#include <map>
#include <string>
#include <vector>

class EventSink;
class PaintedLayer;
class QCheckBox;
class QMenu;
class QTimer;

class ScreenWindow final : public QMainWindow {
  Q_OBJECT

 public:
  ScreenWindow(const ScreenDefinition& definition, const PictureLibrary& pictures, EventSink& events);
  ~ScreenWindow() override;

  const ScreenDefinition& definition() const { return definition_; }

  // F9 and the other reading keys on `on` (this window, or a box it opens),
  // asking this window's screen.
  void addReadingShortcuts(QWidget& on);

  // The client area: everything below the title bar and menu bar.
  ClientArea& clientArea() { return *clientArea_; }
  const ClientArea& clientArea() const { return *clientArea_; }

  // Starts the screen's timers; they then tick until the program ends, shown
  // or hidden.
  void startTimers();

  // Run-time operations used by handlers, on controls named by handles the
  // screen's table checks when it compiles (a handle naming no control of the
  // screen changes nothing and reads as empty).
  void setLabelCaption(LabelControl label, const QString& caption);
  SharedPicture imagePicture(ImageControl image) const;
  void setImagePicture(ImageControl image, SharedPicture picture);
  // Every picture the screen's controls show lets go of its drawing copies
  // (see Picture::releaseDrawingCopies): for a screen being hidden.
  void releasePictureCopies() const;
  int checkBoxValue(CheckBoxControl checkBox) const;

  // A label's caption as it stands, for those that read the screen by its
  // control names; empty for an unknown name.
  QString labelCaption(std::string_view label) const;

  // Where a control lies on screen, in client-area pixels at the client
  // area's scale (for a control inside a frame, mapped out of the frame); an
  // empty rectangle for an unknown name.
  QRect controlRect(std::string_view control) const;
  // The same in design pixels, whatever the scale.
  QRect controlDesignRect(std::string_view control) const;
  // The widget of a windowed control (button, check box, frame, picture box).
  QWidget* controlWidget(std::string_view control) const;
  // The client-area size of the restored window, from the definition.
  QSize designClientSize() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void buildControls(std::span<const ControlDef> controls, PaintedLayer& container);
  void buildPainted(const ControlDef& control, PaintedLayer& container);
  void buildWindowed(const ControlDef& control, PaintedLayer& container);
  void buildMenu(std::span<const ControlDef> items);
  void setKeyboardOrder();
  void addHistoryShortcuts();
  void addReaderItems(QMenu& menu);

  std::optional<QCursor> pointerFor(const ControlDef& control) const;
  std::string itemName(const ControlDef& control, std::string_view property) const;
  QFont fontFor(const ControlDef& control) const;
  struct PaintedPlace;
  const PaintedPlace* findPainted(std::string_view name) const;

  const ScreenDefinition& definition_;
  const PictureLibrary& pictures_;
  EventSink& events_;
  ClientArea* clientArea_ = nullptr;
  struct PaintedPlace {
    PaintedLayer* layer;
  };
  std::map<std::string, PaintedPlace, std::less<>> paintedControls_;
  std::map<std::string, QWidget*, std::less<>> windowedControls_;
  std::vector<std::pair<int, QWidget*>> keyboardOrder_;
  std::vector<QTimer*> timers_;
  bool shownBefore_ = false;
};
