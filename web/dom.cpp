// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/dom.h"

#include <emscripten/emscripten.h>

// Every event of the page enters the program here, so that a handler can wait inside it for a
// message box: the browser's wait (Asyncify) resumes a call that came in through an export. A
// call that waits returns 0 to the listener at once, which cancels the browser's action.
extern "C" EMSCRIPTEN_KEEPALIVE int radixel_event(WebToolkit::EventSink* sink,
                                                  emscripten::EM_VAL event) {
  return sink->OnEvent(WebToolkit::val::take_ownership(event)) ? 1 : 0;
}

// clang-format off
EM_JS(void, ListenForEvents, (emscripten::EM_VAL element, const char* type, void* sink), {
  Emval.toValue(element).addEventListener(UTF8ToString(type), (event) => {
    if (!Module._radixel_event(sink, Emval.toHandle(event))) event.preventDefault();
  });
});

// Before the event reaches its target: an event the sink takes goes no further.
EM_JS(void, ListenBeforeTargets, (emscripten::EM_VAL element, const char* type, void* sink), {
  Emval.toValue(element).addEventListener(UTF8ToString(type), (event) => {
    if (Module._radixel_event(sink, Emval.toHandle(event))) return;
    event.preventDefault();
    event.stopPropagation();
  }, {capture: true});
});

EM_JS(int, ElementShows, (emscripten::EM_VAL element), {
  const shown = Emval.toValue(element);
  return shown.isConnected && !shown.closest('[hidden]');
});
// clang-format on

namespace WebToolkit {

val Utf8(std::string_view text) { return val(std::string(text)); }

val Document() { return val::global("document"); }

val Create(const char* tag, const char* className) {
  val element = Document().call<val>("createElement", val(tag));
  if (className != nullptr) element.set("className", val(className));
  return element;
}

void SetAttribute(const val& element, const char* name, std::string_view value) {
  element.call<void>("setAttribute", val(name), Utf8(value));
}

void RemoveAttribute(const val& element, const char* name) {
  element.call<void>("removeAttribute", val(name));
}

std::string StringOf(const val& value) {
  return value.isString() ? value.as<std::string>() : std::string();
}

bool Shows(const val& element) {
  return !element.isUndefined() && !element.isNull() && ElementShows(element.as_handle()) != 0;
}

void Listen(const val& element, const char* type, EventSink& sink) {
  ListenForEvents(element.as_handle(), type, &sink);
}

void ListenFirst(const val& element, const char* type, EventSink& sink) {
  ListenBeforeTargets(element.as_handle(), type, &sink);
}

}  // namespace WebToolkit
