#pragma once

// Captions that a base list of the simple window shows while no base is chosen; the clears
// write them back.

namespace SimpleCaptions {

inline constexpr char kSourceBase[] = "Из СС";
inline constexpr char kTargetBase[] = "В СС";

}  // namespace SimpleCaptions
