#pragma once
// The screens as the program has them once loaded: every window built and its
// load step run, in a registry whose services open no box, print nothing and
// play nothing. The pages are made from these models.
//
// An image a timer changes while the anthem plays (the waving flag) is found
// by running the screen's timers with the player playing, then stopped: the
// frames it shows while playing and the picture it rests on.

#include "media/Picture.h"
#include "ui/ScreenId.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PictureLibrary;
class ScreenRegistry;
class ScreenWindow;

struct ImageAnimation {
  std::vector<SharedPicture> frames;  // in turn while the sound plays
  SharedPicture resting;              // while it is stopped
};

class ScreenModels {
 public:
  explicit ScreenModels(const PictureLibrary& pictures);
  ~ScreenModels();
  ScreenModels(const ScreenModels&) = delete;
  ScreenModels& operator=(const ScreenModels&) = delete;

  // The loaded screen, its timers' resting state applied.
  const ScreenWindow& window(ScreenId screen);
  // The images of the screen that its timers animate, by control name.
  const std::map<std::string, ImageAnimation>& animations(ScreenId screen);

 private:
  struct Services;
  void settle(ScreenId screen);

  std::unique_ptr<Services> services_;
  std::unique_ptr<ScreenRegistry> registry_;
  std::map<ScreenId, std::map<std::string, ImageAnimation>> animations_;
};
