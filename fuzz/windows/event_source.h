// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns the fuzzer's bytes into the parts of user events: choices, key presses, clipboard text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/controls.h"

struct KeyPress {
  Toolkit::KeyCode code = 0;
  std::string character;  // what the keyboard types for the key; empty for none
};

class EventSource {
 public:
  EventSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return offset_ >= size_; }
  // The next byte, 0 once the input is used up.
  std::uint8_t Byte() { return Empty() ? 0 : data_[offset_++]; }
  // A key press as a US or a Russian keyboard gives it, or now and then any key code at all.
  KeyPress Key();
  // Text of any bytes, as another program may put it on the clipboard; now and then long.
  std::string Text();
  // A paste of such text, by the keys, the mouse or a screen reader's edit, in place of a range
  // of a box's text that may lie past its end.
  Toolkit::Paste Paste();

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};
