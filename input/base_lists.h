// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The base lists of both windows: the bases they offer and the captions they show while no
// base is chosen. The windows build their lists from here and the clears write the captions
// back from here.

#include <string>
#include <vector>

namespace BaseLists {

inline constexpr int kFirstBase = 2;
inline constexpr int kLastBase = 16;

// Shown by a list that gives the base a number is read in, and by one that gives the base a
// result is written in.
inline constexpr char kSourceCaption[] = "Из СС";
inline constexpr char kTargetCaption[] = "В СС";

// The items "2" to "16": a chosen base is the list index plus 2.
inline std::vector<std::string> Items() {
  std::vector<std::string> items;
  for (int base = kFirstBase; base <= kLastBase; ++base) items.push_back(std::to_string(base));
  return items;
}

// The base chosen at a list index, and the list index of a base: BaseAt(8) is 10, IndexOf(10)
// is 8.
inline constexpr int BaseAt(int index) { return index + kFirstBase; }
inline constexpr int IndexOf(int base) { return base - kFirstBase; }

}  // namespace BaseLists
