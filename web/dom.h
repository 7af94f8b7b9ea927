// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's DOM as the binding reaches it: elements made and changed through embind, and the
// events of an element delivered to the C++ object that answers them.

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace WebToolkit {

using emscripten::val;

// A JavaScript string of UTF-8 text (embind reads a bare char pointer as Latin-1).
val Utf8(std::string_view text);
val Document();
// A new element: Create("button", "key") is <button class="key">.
val Create(const char* tag, const char* className = nullptr);
void SetAttribute(const val& element, const char* name, std::string_view value);
void RemoveAttribute(const val& element, const char* name);
std::string StringOf(const val& value);
// Whether the element is in the page and neither it nor a holder of it is hidden.
bool Shows(const val& element);

// What answers the events of an element. Whether the browser may go on with its own action on
// the event (a key typing into a box): false cancels it.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual bool OnEvent(const val& event) = 0;
};

// Delivers the element's events of the type to the sink, which must outlive the element.
void Listen(const val& element, const char* type, EventSink& sink);
// The same, before any element inside it hears them: an event that the sink cancels reaches no
// element inside.
void ListenFirst(const val& element, const char* type, EventSink& sink);

}  // namespace WebToolkit
