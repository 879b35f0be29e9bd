#pragma once
// One loaded screen: its window with its controls, and the verbs its handlers
// are made of (go to another screen, quit, show an information box, set a
// caption). The screen registry owns every Screen from its first use to the
// end of the program.

#include "app/PlatformServices.h"
#include "ui/ControlHandle.h"
#include "ui/EventSink.h"
#include "ui/ScreenDefinition.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <string_view>

class ScreenRegistry;
class ScreenWindow;

class Screen final : public EventSink {
 public:
  Screen(const ScreenDefinition& definition, ScreenRegistry& registry, const PlatformServices& services);
  ~Screen() override;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  ScreenId id() const { return definition_.id; }
  const ScreenDefinition& definition() const { return definition_; }
  ScreenWindow& window() { return *window_; }
  ScreenRegistry& registry() { return registry_; }

  // Go from this screen to `target`: show the target, then hide this one.
  void goTo(ScreenId target);
  // The same two steps the other way round: hide this screen, then show the
  // target.
  void hideThenShow(ScreenId target);
  // End the program at once.
  void quit();
  // Opens the information box, owned by this screen, and returns when it
  // closes.
  void showInformation(const QString& title, const QString& prompt);
  // The same with a prompt kept among the content texts.
  void showInformationText(const QString& title, std::string_view promptText);

  // Printing: `target` as the next page of the document (loaded first if it
  // is not), and the end of the document (problems are told in an
  // information box of this screen).
  void printPage(ScreenId target);
  void endPrintDocument();

  // Controls are named by handles the screen's table checks when it
  // compiles (ui/ControlHandle.h).
  void setLabelCaption(LabelControl label, const QString& caption);
  // The same with a caption kept among the content texts.
  void setLabelCaptionText(LabelControl label, std::string_view captionText);
  int checkBoxValue(CheckBoxControl checkBox) const;

  // The device behind a media-player control of this screen.
  MediaPlayer& mediaPlayer(MediaPlayerControl control);
  // The folder of the running program.
  QString programFolder() const { return services_.programFolder(); }

  // A whole number a handler keeps in the screen instance between events;
  // empty (0) until first set.
  int& keptValue(std::string_view name);

  // EventSink
  void deliver(const EventHandler& handler, int argument) override;
  void closeRequested() override;
  void fullScreenToggleRequested() override;
  void backRequested() override;
  void forwardRequested() override;
  void searchRequested() override;
  void readingRequested(ReadingRequest request) override;

 private:
  const ScreenDefinition& definition_;
  ScreenRegistry& registry_;
  const PlatformServices& services_;
  std::unique_ptr<ScreenWindow> window_;
  std::map<std::string, std::unique_ptr<MediaPlayer>, std::less<>> mediaPlayers_;
  std::map<std::string, int, std::less<>> keptValues_;
};
