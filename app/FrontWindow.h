#pragma once
// Brings the program's window to the front: the open information box if
// there is one, else the screen that is shown. A minimised window is
// restored as it was (maximised, or full screen).

void bringProgramWindowToFront();
