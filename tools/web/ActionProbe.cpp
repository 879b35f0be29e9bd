#include "tools/web/ActionProbe.h"

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "print/PrinterService.h"
#include "screens/Screens.h"
#include "ui/InformationBox.h"

#include <QSize>

#include <functional>
#include <optional>

// The services a probed handler meets: each writes down what it was asked.
struct ActionProbe::Recorder final : InformationBox, ProgramLifetime, PrinterService {
  std::optional<std::pair<QString, QString>> box;
  std::vector<ScreenId> pages;
  bool ended = false;

  void show(QWidget*, const QString& title, const QString& prompt) override {
    if (!box) box.emplace(title, prompt);
  }
  void reportPlatformError(const QString&) override { ended = true; }
  void endProgram() override { ended = true; }
  void addPage(std::string_view name, QSize, const std::function<void(QPainter&)>&) override {
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      if (screenName(ScreenId(slot)) == name) pages.push_back(ScreenId(slot));
    }
  }
  PrintOutcome endDocument() override { return {}; }

  void clear() {
    box.reset();
    pages.clear();
    ended = false;
  }
};

ActionProbe::ActionProbe(const PictureLibrary& pictures)
    : pictures_(pictures), recorder_(std::make_unique<Recorder>()) {
  freshRegistry();
}

ActionProbe::~ActionProbe() = default;

void ActionProbe::freshRegistry() {
  registry_.reset();
  PlatformServices services{
      .pictures = pictures_, .information = *recorder_, .lifetime = *recorder_, .printer = recorder_.get()};
  registry_ = std::make_unique<ScreenRegistry>(screenCatalogue(), services);
}

// `screen` up, every other screen down: what comes up after the click is
// then the click's doing.
void ActionProbe::showOnly(ScreenId screen) {
  registry_->show(screen);
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    if (ScreenId(slot) != screen && registry_->isShown(ScreenId(slot))) registry_->hide(ScreenId(slot));
  }
}

ControlAction ActionProbe::probe(ScreenId screen, const ControlDef& control) {
  ControlAction action;
  if (!control.handler) return action;
  if (registry_->hasQuit()) freshRegistry();
  showOnly(screen);
  recorder_->clear();
  registry_->screen(screen).deliver(control.handler, control.index == kNotInArray ? 0 : control.index);

  if (registry_->hasQuit() || recorder_->ended) {
    action.kind = ControlAction::Kind::Quit;
    return action;
  }
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    if (ScreenId(slot) != screen && registry_->isShown(ScreenId(slot))) {
      action.kind = ControlAction::Kind::GoTo;
      action.target = ScreenId(slot);
      return action;
    }
  }
  if (!recorder_->pages.empty()) {
    const bool alone = recorder_->pages.size() == 1 && recorder_->pages.front() == screen;
    action.kind = alone ? ControlAction::Kind::PrintThis : ControlAction::Kind::PrintAll;
    action.pages = recorder_->pages;
    return action;
  }
  if (recorder_->box) {
    action.kind = ControlAction::Kind::Information;
    action.title = recorder_->box->first;
    action.text = recorder_->box->second;
  }
  return action;
}
