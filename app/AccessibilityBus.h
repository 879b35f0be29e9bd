#pragma once
// The program on the desktop's accessibility bus, also when a screen reader
// starts after it.
//
// Qt 6.4 reads the bus's org.a11y.Status flags (IsEnabled,
// ScreenReaderEnabled) once, when the bus service appears, and never hears
// them change: a program started before the screen reader would stay off
// the bus for good. So the program asks Qt, through its documented switch,
// to join whenever the bus runs, as GTK programs do; a screen reader that
// starts later finds it there. Without a bus nothing happens until one
// starts.

// Before the QApplication is made; a choice already in the environment stays.
void joinAccessibilityBusWheneverItRuns();
