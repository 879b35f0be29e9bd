// Starts exactly as the program does and reports the title screen's first
// paint.

#include "FirstPaintSignal.h"

#include "app/ProgramFonts.h"
#include "app/QtProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/PictureLibrary.h"
#include "screens/Screens.h"
#include "ui/InformationBox.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  useProgramFonts();
  QApplication application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  const EmptyPictureLibrary pictures;
  MessageBoxInformation information;
  QtProgramLifetime lifetime;
  ScreenRegistry registry(screenCatalogue(), {pictures, information, lifetime});
  FirstPaintSignal signal;
  registry.screen(ScreenId::frmTitolo).window().clientArea().installEventFilter(&signal);
  registry.start();
  return application.exec();
}
