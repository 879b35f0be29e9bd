#pragma once
// The services the program meets on a user's desktop, as one piece: the
// toolkit's style for menus and boxes (ProgramStyle), the built-in pictures,
// the real message box, the program's end through Qt, printing through CUPS,
// the reading aloud through speech-dispatcher, and the anthem through
// FluidSynth, whose player
// opens only once the title screen has been drawn (or after two seconds),
// so that it does not compete with the first paint.
//
// The program and the start-up probe make theirs the same way.

#include "app/AfterFirstPaint.h"
#include "app/PlatformServices.h"
#include "app/QtProgramLifetime.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "print/QtPrinterService.h"
#include "ui/InformationBox.h"

#include <QString>

#include <functional>

class ScreenRegistry;

class DesktopServices {
 public:
  // `programFolder` is where ITALIA.MID lies.
  explicit DesktopServices(std::function<QString()> programFolder);
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  const PlatformServices& services() const { return services_; }

  // Holds the anthem's player back until the title screen, when the
  // registry has shown it, is painted.
  void openAnthemAfterTitlePaint(ScreenRegistry& registry);

 private:
  AfterFirstPaint titleOnView_;
  EmbeddedPictureLibrary pictures_;
  MessageBoxInformation information_;
  QtProgramLifetime lifetime_;
  QtPrinterService printer_;
  PlatformServices services_;
};
