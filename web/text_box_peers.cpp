// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/text_box_peers.h"

#include <emscripten/emscripten.h>

#include "web/key_codes.h"

// clang-format off
// The logic counts characters (code points); the page's selection counts UTF-16 units.
EM_JS(int, CharactersBefore, (emscripten::EM_VAL box, int units), {
  // Counted by the browser's own search for surrogate pairs (each pair one character): a loop in
  // the script runs uncompiled the first time, which over a full box takes milliseconds.
  const text = Emval.toValue(box).value.slice(0, units);
  const high = String.fromCharCode(0xd800) + "-" + String.fromCharCode(0xdbff);
  const low = String.fromCharCode(0xdc00) + "-" + String.fromCharCode(0xdfff);
  const pairs = text.match(new RegExp("[" + high + "][" + low + "]", "g"));
  return text.length - (pairs ? pairs.length : 0);
});

EM_JS(int, UnitsOf, (emscripten::EM_VAL box, int characters), {
  const text = Emval.toValue(box).value;
  // A text has no more characters than units: a caret at its end needs no count.
  if (characters >= text.length) return text.length;
  let units = 0;
  for (let counted = 0; counted < characters && units < text.length; ++counted) {
    units += text.codePointAt(units) > 0xffff ? 2 : 1;
  }
  return units;
});

// One character, as the keyboard types it: no editing key ("Backspace"), no dead key.
EM_JS(int, IsOneCharacter, (emscripten::EM_VAL text), {
  const typed = Emval.toValue(text);
  return typeof typed === 'string' && Array.from(typed).length === 1 && typed >= ' ';
});
// A box that takes no input shows the whole value under its tooltip while the value is cut; the
// tooltip follows every value and the box's width, as it is set when the pointer comes.
EM_JS(void, ShowWholeValueInTooltip, (emscripten::EM_VAL box, emscripten::EM_VAL tooltip), {
  const shown = Emval.toValue(box);
  const own = Emval.toValue(tooltip);
  shown.addEventListener('mouseenter', () => {
    const cut = shown.scrollWidth > shown.clientWidth;
    const tip = cut ? (own ? own + '\n' + shown.value : shown.value) : own;
    if (tip) shown.title = tip; else shown.removeAttribute('title');
  });
});
// clang-format on

namespace WebToolkit {
namespace {

namespace Key = Toolkit::Key;

bool Flag(const val& event, const char* name) { return event[name].as<bool>(); }

bool IsModifier(const std::string& code) {
  return code.starts_with("Shift") || code.starts_with("Control") || code.starts_with("Alt") ||
         code.starts_with("Meta") || code.starts_with("OS");
}

// The keyboard's paste: Ctrl+V and Shift+Insert go the paste road, and no key-down sees them.
bool IsPasteChord(const val& event, const std::string& code) {
  const bool ctrl = Flag(event, "ctrlKey") || Flag(event, "metaKey");
  if (ctrl && !Flag(event, "altKey") && code == "KeyV") return true;
  return Flag(event, "shiftKey") && !ctrl && code == "Insert";
}

// Text that comes whole: a paste, a drop, a correction offered by the browser.
bool ArrivesWhole(const std::string& inputType) {
  return inputType.starts_with("insertFrom") || inputType == "insertReplacementText" ||
         inputType == "insertLink";
}

std::string PastedText(const val& event) {
  const val transfer = event["dataTransfer"];
  if (!transfer.isNull() && !transfer.isUndefined()) {
    return StringOf(transfer.call<val>("getData", val("text/plain")));
  }
  return StringOf(event["data"]);
}

int SelectionStart(const val& box) { return box["selectionStart"].as<int>(); }
int SelectionEnd(const val& box) { return box["selectionEnd"].as<int>(); }

}  // namespace

Toolkit::TextBox& LineBoxPeer::Box() const {
  return *static_cast<Toolkit::TextBox*>(Row().control);
}

val LineBoxPeer::Create() {
  val box = WebToolkit::Create("input", "text-box");
  box.set("type", val("text"));
  SetAttribute(box, "autocomplete", "off");
  SetAttribute(box, "autocapitalize", "characters");
  SetAttribute(box, "autocorrect", "off");
  box.set("spellcheck", val(false));
  box.set("value", Utf8(Box().Text()));
  if ((Row().style & Toolkit::kDisabled) != 0) {
    ShowWholeValueInTooltip(box.as_handle(), Utf8(Row().tooltip).as_handle());
  }
  for (const char* type :
       {"keydown", "beforeinput", "input", "keyup", "mouseup", "select", "compositionend"}) {
    Listen(box, type, *this);
  }
  return box;
}

bool LineBoxPeer::OnEvent(const val& event) {
  const std::string type = StringOf(event["type"]);
  if (type == "keydown") return KeyDown(event);
  if (type == "beforeinput") return BeforeInput(event);
  if (type == "input") {
    Input(event);
  } else if (type == "compositionend") {
    // What an input method composed leaves the box; a single character counts as its key.
    ShowLogicText();
    const val data = event["data"];
    if (Box().FiltersKeys() && IsOneCharacter(data.as_handle()) != 0) {
      const std::string typed = StringOf(data);
      if (JudgeKey(KeyOfCharacter(typed), typed)) TypeJudged(typed);
    } else if (Box().FiltersKeys() && !StringOf(data).empty()) {
      Paste(StringOf(data), false);
    }
  } else {
    CaretMoved();
  }
  return true;
}

bool LineBoxPeer::KeyDown(const val& event) {
  keyJudged_ = false;
  if (DesktopRef().Ended()) return false;
  const std::string code = StringOf(event["code"]);
  // A key without a physical code is judged by what it inserts.
  if (code.empty() || Flag(event, "isComposing") || event["keyCode"].as<int>() == 229) return true;
  // Tab moves between the controls before any box sees it; a modifier is no key of its own.
  if (code == "Tab" || IsModifier(code) || IsPasteChord(event, code)) return true;
  const val key = event["key"];
  const bool chord = Flag(event, "ctrlKey") || Flag(event, "altKey") || Flag(event, "metaKey");
  const std::string typed = !chord && IsOneCharacter(key.as_handle()) != 0 ? StringOf(key) : "";
  // A refused key never reaches the box.
  if (!JudgeKey(VirtualKey(code, StringOf(key)), typed)) return false;
  if (!Box().Locked() && !Box().KeyCharacter().empty()) {
    TypeCharacter(Box().KeyCharacter());
    return false;
  }
  // The key acts as the browser lets it, unless the box is locked now: then it only moves.
  keyJudged_ = true;
  return true;
}

bool LineBoxPeer::JudgeKey(Toolkit::KeyCode key, const std::string& typed) {
  Toolkit::TextBox& box = Box();
  const bool passed = PassUserAction([&box, key, &typed] {
    box.UserTypes(typed);
    box.UserKeyDown(key);
  });
  return passed && !DesktopRef().Ended();
}

bool LineBoxPeer::TypeJudged(const std::string& typed) {
  if (Box().Locked()) return false;
  TypeCharacter(Box().KeyCharacter().empty() ? typed : Box().KeyCharacter());
  return true;
}

void LineBoxPeer::TypeCharacter(const std::string& character) {
  val box = Element();
  box.call<void>("setRangeText", Utf8(character), val(SelectionStart(box)), val(SelectionEnd(box)),
                 val("end"));
  Input(val::undefined());
}

bool LineBoxPeer::BeforeInput(const val& event) {
  const std::string inputType = StringOf(event["inputType"]);
  const bool judged = keyJudged_;
  keyJudged_ = false;
  if (ArrivesWhole(inputType)) {
    Paste(PastedText(event), inputType == "insertFromDrop");
    return false;
  }
  // Text moved out by the mouse within the box would bring no character; it stays.
  if (inputType == "deleteByDrag") return false;
  if (inputType == "insertCompositionText" || !Box().FiltersKeys() || judged) {
    return !Box().Locked() && Box().Enabled();
  }
  // A phone's keyboard: the character typed, or the editing key, is the key.
  const std::string data = StringOf(event["data"]);
  if (inputType == "insertText" && IsOneCharacter(event["data"].as_handle()) != 0) {
    if (JudgeKey(KeyOfCharacter(data), data)) TypeJudged(data);
    return false;
  }
  if (inputType == "insertText") {
    Paste(data, false);
    return false;
  }
  if (inputType == "deleteContentBackward") return JudgeKey(Key::Backspace, "") && !Box().Locked();
  if (inputType == "deleteContentForward") return JudgeKey(Key::Delete, "") && !Box().Locked();
  return !Box().Locked();
}

// A refused edit leaves the element showing the logic's text; a composition never stays.
void LineBoxPeer::Input(const val& event) {
  if (!event.isUndefined() && StringOf(event["inputType"]) == "insertCompositionText" &&
      Box().FiltersKeys()) {
    ShowLogicText();
    return;
  }
  val box = Element();
  const std::string text = StringOf(box["value"]);
  const auto caret =
      static_cast<std::size_t>(CharactersBefore(box.as_handle(), SelectionStart(box)));
  bool taken = false;
  Toolkit::TextBox& logic = Box();
  PassUserAction([&] { taken = logic.UserEdited(text, caret); });
  if (!taken) ShowLogicText();
}

// The element keeps its text: the box's logic writes it when it takes the paste.
void LineBoxPeer::Paste(const std::string& text, bool dropped) {
  val box = Element();
  const auto from =
      static_cast<std::size_t>(CharactersBefore(box.as_handle(), SelectionStart(box)));
  const auto to = static_cast<std::size_t>(CharactersBefore(box.as_handle(), SelectionEnd(box)));
  const Toolkit::Paste paste{text, from, to, dropped};
  Toolkit::TextBox& logic = Box();
  PassUserAction([&logic, &paste] { logic.UserPaste(paste); });
}

void LineBoxPeer::CaretMoved() {
  val box = Element();
  const auto caret =
      static_cast<std::size_t>(CharactersBefore(box.as_handle(), SelectionStart(box)));
  Toolkit::TextBox& logic = Box();
  PassUserAction([&logic, caret] { logic.UserMovedCaret(caret); });
}

void LineBoxPeer::ShowLogicText() { ShowText(Box().Text()); }

void LineBoxPeer::ShowText(const std::string& text) {
  val box = Element();
  if (box.isUndefined()) return;
  // Compared in the page, so that a long value is not copied out of it to be compared.
  const val shown = Utf8(text);
  if (!box["value"].strictlyEquals(shown)) box.set("value", shown);
  ShowCaret(Box().SelStart());
}

// A box that takes no input (a result box) stays readable: it is read-only and out of the Tab
// order rather than greyed out.
void LineBoxPeer::ShowEnabled(bool enabled) {
  val box = Element();
  if (box.isUndefined()) return;
  box.set("readOnly", val(!enabled || (Box().Locked() && !Box().FiltersKeys())));
  box.set("tabIndex", val(enabled ? TabIndex() : -1));
  if (enabled) {
    RemoveAttribute(box, "aria-disabled");
  } else {
    SetAttribute(box, "aria-disabled", "true");
  }
}

// A number box is locked and unlocked by its key filter from key to key; it stays editable to
// the browser, and the binding keeps its keys from acting while it is locked. Any other box is
// read-only while locked.
void LineBoxPeer::ShowLocked(bool locked) {
  val box = Element();
  if (box.isUndefined() || Box().FiltersKeys()) return;
  box.set("readOnly", val(locked || !Box().Enabled()));
}

void LineBoxPeer::ShowCaret(std::size_t characters) {
  val box = Element();
  if (box.isUndefined()) return;
  const int units = UnitsOf(box.as_handle(), static_cast<int>(characters));
  box.call<void>("setSelectionRange", val(units), val(units));
}

Toolkit::TextBox& MultiLinePeer::Box() const {
  return *static_cast<Toolkit::TextBox*>(Row().control);
}

val MultiLinePeer::Create() {
  val line = WebToolkit::Create("textarea", "multi-line");
  line.set("spellcheck", val(false));
  line.set("value", Utf8(Box().Text()));
  line.set("readOnly", val(Box().Locked()));
  Listen(line, "beforeinput", *this);
  return line;
}

// A locked line takes no edit, not even a screen reader's.
bool MultiLinePeer::OnEvent(const val& /*beforeInput*/) {
  return !Box().Locked() && Box().Enabled();
}

void MultiLinePeer::ShowText(const std::string& text) {
  if (Element().isUndefined()) return;
  Element().set("value", Utf8(text));
  ShowCaret(Box().SelStart());
}

void MultiLinePeer::ShowEnabled(bool enabled) {
  if (Element().isUndefined()) return;
  Element().set("readOnly", val(!enabled || Box().Locked()));
}

void MultiLinePeer::ShowLocked(bool locked) {
  if (!Element().isUndefined()) Element().set("readOnly", val(locked || !Box().Enabled()));
}

void MultiLinePeer::ShowCaret(std::size_t characters) {
  val line = Element();
  if (line.isUndefined()) return;
  const int units = UnitsOf(line.as_handle(), static_cast<int>(characters));
  line.call<void>("setSelectionRange", val(units), val(units));
  // The line shows where the caret is: at its end, the latest step of the chain.
  if (units >= line["value"]["length"].as<int>()) line.set("scrollTop", line["scrollHeight"]);
}

}  // namespace WebToolkit
