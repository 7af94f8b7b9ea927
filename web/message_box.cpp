// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/message_box.h"

#include <emscripten/emscripten.h>

// clang-format off
// Waits for a button of the box, or Escape, which answers as the box's last button does; Tab
// stays among the box's buttons while it is open.
EM_ASYNC_JS(void, WaitForAnswer, (emscripten::EM_VAL box), {
  const dialog = Emval.toValue(box);
  const buttons = Array.from(dialog.querySelectorAll('button'));
  await new Promise((answer) => {
    for (const button of buttons) button.addEventListener('click', answer);
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        answer();
      } else if (event.key === 'Tab') {
        event.preventDefault();
        const at = buttons.indexOf(document.activeElement);
        const step = event.shiftKey ? buttons.length - 1 : 1;
        buttons[(at + step) % buttons.length].focus();
      }
    });
    // A click outside the box brings the focus back into it.
    dialog.parentElement.addEventListener('mousedown', (event) => {
      if (!dialog.contains(event.target)) {
        event.preventDefault();
        buttons[0].focus();
      }
    });
  });
});
// clang-format on

namespace WebToolkit {
namespace {

constexpr const char* kOk = "ОК";
constexpr const char* kCancel = "Отмена";

const char* IconOf(int style) {
  switch (style & 0x70) {
    case Toolkit::kWarning:
      return "warning";
    case Toolkit::kInformation:
      return "information";
    default:
      return nullptr;
  }
}

val MakeButton(const char* caption) {
  val button = Create("button");
  button.set("type", val("button"));
  button.set("textContent", Utf8(caption));
  return button;
}

}  // namespace

void RunMessageBox(const val& page, const Toolkit::Message& message) {
  val cover = Create("div", "modal-cover");
  val box = Create("div", "message-box");
  SetAttribute(box, "role", "alertdialog");
  SetAttribute(box, "aria-modal", "true");
  SetAttribute(box, "aria-labelledby", "message-title");
  SetAttribute(box, "aria-describedby", "message-prompt");
  val title = Create("div", "title-bar");
  val caption = Create("span", "caption");
  caption.set("id", val("message-title"));
  caption.set("textContent", Utf8(message.title));
  title.call<void>("append", caption);
  val body = Create("div", "message-body");
  if (const char* icon = IconOf(message.style)) {
    val mark = Create("span", "message-icon");
    SetAttribute(mark, "data-icon", icon);
    SetAttribute(mark, "aria-hidden", "true");
    mark.set("textContent", Utf8(message.style == Toolkit::kWarning ? "!" : "i"));
    body.call<void>("append", mark);
  }
  val prompt = Create("p", "message-prompt");
  prompt.set("id", val("message-prompt"));
  prompt.set("textContent", Utf8(message.prompt));
  body.call<void>("append", prompt);
  val buttons = Create("div", "message-buttons");
  val ok = MakeButton(kOk);
  buttons.call<void>("append", ok);
  if ((message.style & 0x0f) == Toolkit::kOkCancel)
    buttons.call<void>("append", MakeButton(kCancel));
  box.call<void>("append", title, body, buttons);
  cover.call<void>("append", box);

  const val before = Document()["activeElement"];
  page.call<void>("append", cover);
  ok.call<void>("focus");
  WaitForAnswer(box.as_handle());
  cover.call<void>("remove");
  if (!before.isNull() && !before.isUndefined() && Shows(before)) before.call<void>("focus");
}

}  // namespace WebToolkit
