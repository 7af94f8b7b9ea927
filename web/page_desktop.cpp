// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_desktop.h"

#include <emscripten/emscripten.h>

#include "web/message_box.h"

// clang-format off
// The writes go one after another, and a read waits for those before it, so that "MS" and then
// "MR" read what "MS" wrote. A write that the browser refuses leaves the clipboard as it was.
EM_JS(void, WriteClipboard, (emscripten::EM_VAL text), {
  const written = Emval.toValue(text);
  const clipboard = navigator.clipboard;
  Module.radixelClipboard = (Module.radixelClipboard || Promise.resolve())
      .then(() => clipboard ? clipboard.writeText(written) : undefined)
      .catch(() => undefined);
});

// The clipboard's text, or null when the browser refuses the read or it fails.
EM_ASYNC_JS(emscripten::EM_VAL, ReadClipboard, (), {
  await (Module.radixelClipboard || Promise.resolve());
  try {
    return Emval.toHandle(String(await navigator.clipboard.readText()));
  } catch (refused) {
    return Emval.toHandle(null);
  }
});

EM_JS(void, StartAgainOnClick, (emscripten::EM_VAL button), {
  Emval.toValue(button).addEventListener('click', () => location.reload());
});
// clang-format on

namespace WebToolkit {
namespace {

// The screen reader hears every announcement once; the region keeps the last few.
constexpr int kKeptAnnouncements = 8;

constexpr const char* kEnded = "Калькулятор завершил работу.";
constexpr const char* kStartAgain = "Запустить снова";

}  // namespace

PageDesktop::PageDesktop(val page) : page_(std::move(page)) {
  announcements_ = Create("div", "announcements");
  SetAttribute(announcements_, "data-name", "announcements");
  SetAttribute(announcements_, "aria-live", "polite");
  page_.call<void>("append", announcements_);
}

void PageDesktop::ShowMessageBox(const Toolkit::Message& message) { RunMessageBox(page_, message); }

void PageDesktop::ClipboardClear() { WriteClipboard(Utf8("").as_handle()); }

void PageDesktop::ClipboardSetText(const std::string& text) {
  WriteClipboard(Utf8(text).as_handle());
}

std::optional<std::string> PageDesktop::ClipboardGetText() {
  ++waiting_;
  const val text = val::take_ownership(ReadClipboard());
  --waiting_;
  if (!text.isString()) return std::nullopt;
  return text.as<std::string>();
}

void PageDesktop::Announce(const std::string& text) {
  val line = Create("div");
  line.set("textContent", Utf8(text));
  announcements_.call<void>("append", line);
  while (announcements_["childElementCount"].as<int>() > kKeptAnnouncements) {
    announcements_["firstElementChild"].call<void>("remove");
  }
}

// A page cannot close itself: the windows go, and the page says that the calculator has ended
// and offers to start it again.
void PageDesktop::EndProgram() {
  ended_ = true;
  const val windows = page_.call<val>("querySelectorAll", val("[data-form]"));
  const int count = windows["length"].as<int>();
  for (int at = 0; at < count; ++at) SetAttribute(windows[at], "hidden", "");
  val notice = Create("div", "ended");
  SetAttribute(notice, "data-name", "ended");
  SetAttribute(notice, "role", "region");
  SetAttribute(notice, "aria-label", kEnded);
  val words = Create("p");
  words.set("textContent", Utf8(kEnded));
  val again = Create("button");
  again.set("type", val("button"));
  again.set("textContent", Utf8(kStartAgain));
  StartAgainOnClick(again.as_handle());
  notice.call<void>("append", words, again);
  page_.call<void>("append", notice);
  again.call<void>("focus");
}

}  // namespace WebToolkit
