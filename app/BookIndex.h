#pragma once
// What the book's search looks through: the reading model of every screen.
// It is made the first time the reader searches, never at start-up, from a
// registry of its own with silent services: the reader's screens stay as
// they were left (none is loaded for it, no load step runs on them), and
// nothing plays, prints or opens a box. Its windows go once read; only the
// texts stay.

#include "app/ScreenRegistry.h"
#include "reading/BookSearch.h"

#include <memory>

class PictureLibrary;

class BookIndex {
 public:
  BookIndex(ScreenCatalogue catalogue, const PictureLibrary& pictures) : catalogue_(catalogue), pictures_(pictures) {}

  // Made on the first call.
  const reading::BookSearch& search();

 private:
  ScreenCatalogue catalogue_;
  const PictureLibrary& pictures_;
  std::unique_ptr<reading::BookSearch> search_;
};

// Every screen read into the model, each loaded afresh in a registry of its own.
std::vector<reading::ScreenReading> readWholeBook(ScreenCatalogue catalogue, const PictureLibrary& pictures);
