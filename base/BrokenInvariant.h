#pragma once
// What the build already checked turned out false at run time: a built-in
// item that does not decode (the content compiler decoded every one), a
// control a handler names that its screen has not got (each screen's table
// checks its handlers' controls when it compiles). Files and devices report
// their failures as error values; only such a can't-happen is thrown. It is
// the program's own fault, so it is a logic error; the screen registry shows
// its message as the platform's error and ends the program.

#include <stdexcept>

class BrokenInvariant final : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};
