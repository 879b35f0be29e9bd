#pragma once
// What the reader asks of the reading aloud, from a key or a File menu item.

enum class ReadingRequest {
  Read,           // the screen in view (or the open box) from its start
  PauseOrResume,  // holds the voice where it is, or goes on from there
  Stop,
  Faster,
  Slower,
};
