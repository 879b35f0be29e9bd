#pragma once
// The fonts the screens draw with: the free faces installed with the program
// (see base/FontSubstitution.cpp for which stands in for which design face).

// Makes the font system see only the families the program draws with, from
// its own font folders, with a small built-in configuration instead of the
// system's: the same faces on every machine, no system-wide configuration to
// parse before the first paint, and a short list to match against.
// Falls back to the system's configuration when the folders are missing. Call
// before the application object is made.
void useProgramFonts();
