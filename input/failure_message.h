// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/failures.h"
#include "input/messages.h"

namespace Messages {

// The message for an engine failure that no division trap catches.
inline const Message& ForFailure(const Functions::EngineFailure& failure) {
  return dynamic_cast<const Functions::OverflowFailure*>(&failure) != nullptr ? kOutOfRange
                                                                              : kInvalidNumber;
}

}  // namespace Messages
