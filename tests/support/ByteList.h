#pragma once
// File images in tests, written as the numbers a hex dump shows, and usable
// as a column of a data-driven test.

#include <QMetaType>

#include <cstddef>
#include <initializer_list>
#include <vector>

using Bytes = std::vector<std::byte>;
Q_DECLARE_METATYPE(Bytes)

inline Bytes bytesOf(std::initializer_list<int> values) {
  Bytes out;
  for (const int value : values) out.push_back(static_cast<std::byte>(value));
  return out;
}
