#pragma once
// The D-Bus session bus that the toolkit asks for (its accessibility bridge
// looks for the accessibility bus there, its menu bar for a global menu).
// Where the desktop gives no session bus, libdbus "autolaunches" one through
// dbus-launch: a bus daemon tied to the X display that goes on running after
// the program has ended. The program does without a bus there instead: it
// names the user's bus at its standard place, where none listens, so the
// toolkit's requests fail at once and nothing is started. A screen reader's
// desktop always has a session bus, or hands the accessibility bus over in
// AT_SPI_BUS_ADDRESS, which the toolkit reads first.
//
// Called before the toolkit starts; changes nothing where a bus is given.

void doWithoutAutolaunchedSessionBus();
