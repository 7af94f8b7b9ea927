// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include "qt/caret_line_edit.h"
#include "qt/qstring_conversion.h"

namespace QtToolkit {
namespace {

// A named label read as static text: its name stays, its caption is its text and its value.
class NamedLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit NamedLabelAccessible(NamedLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Caption();
    const auto* label = static_cast<const NamedLabel*>(widget());
    if (kind == QAccessible::Name && label->NamedByCaption() && !Caption().isEmpty()) {
      return Caption();
    }
    return QAccessibleWidget::text(kind);
  }

  QString text(int startOffset, int endOffset) const override {
    return Caption().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Caption().size()); }

  // The caption cannot be selected, and has no caret.
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  QString Caption() const { return static_cast<const QLabel*>(widget())->text(); }
};

// Qt's accessibility cache owns the interfaces that a factory creates.
QAccessibleInterface* NamedLabelFactory(const QString& /*className*/, QObject* object) {
  if (auto* label = qobject_cast<NamedLabel*>(object)) return new NamedLabelAccessible(label);
  return nullptr;
}

// A one-line box: its text is the widget's, which always shows the box's text in the logic; an
// edit does not change the widget but goes to the box as a paste. Offsets are in UTF-16 units,
// as in Qt's text interfaces.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(CaretLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // A disabled box, such as a result box, offers no edit at all: Qt's edit calls cannot tell
    // a refusal. A number box's lock holds only the key that set it, and its edits are pastes.
    if (type == QAccessible::EditableTextInterface) {
      return Edit()->isEnabled() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // A box that takes no edit is read-only to a screen reader: a disabled one, or one locked
  // whole. A number box is locked key by key and is never read-only between keys.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly() || !Edit()->isEnabled();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(kind);
  }

  // Setting the value pastes over the whole text.
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) {
      QAccessibleWidget::setText(kind, text);
      return;
    }
    Paste(text, 0, characterCount());
  }

  void deleteText(int startOffset, int endOffset) override {
    Paste(QString(), startOffset, endOffset);
  }
  void insertText(int offset, const QString& text) override { Paste(text, offset, offset); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Paste(text, startOffset, endOffset);
  }

  QString text(int startOffset, int endOffset) const override {
    return Edit()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    const bool selected = selectionIndex == 0 && Edit()->hasSelectedText();
    *startOffset = selected ? Edit()->selectionStart() : 0;
    *endOffset = selected ? Edit()->selectionEnd() : 0;
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Edit()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

  // Measured from the caret, which Qt places where the box has scrolled its text to.
  QRect characterRect(int offset) const override {
    const QString shown = Edit()->text();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(Edit()->font());
    const int caret = Edit()->cursorPosition();
    const QRect caretRect = Edit()->CaretRect();
    const int x = caretRect.center().x() +
                  (offset >= caret ? metrics.horizontalAdvance(shown.mid(caret, offset - caret))
                                   : -metrics.horizontalAdvance(shown.mid(offset, caret - offset)));
    const QRect character(x, caretRect.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                          caretRect.height());
    return character.translated(Edit()->mapToGlobal(QPoint()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int /*startIndex*/, int endIndex) override {
    Edit()->setCursorPosition(endIndex);
  }
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  CaretLineEdit* Edit() const { return static_cast<CaretLineEdit*>(widget()); }
  // The screen reader waits for its call's answer, so the box answers the edit after it.
  void Paste(const QString& text, int from, int to) const {
    Edit()->Paste(text, from, to, false, Delivery::kAfterAnswer);
  }
};

QAccessibleInterface* LineEditFactory(const QString& /*className*/, QObject* object) {
  if (auto* edit = dynamic_cast<CaretLineEdit*>(object)) return new LineEditAccessible(edit);
  return nullptr;
}

}  // namespace

void LetScreenReadersEditAsPastes() { QAccessible::installFactory(&LineEditFactory); }

void NameForScreenReaders(QWidget& widget, const Toolkit::ControlRow& row) {
  // Qt would name a control without a caption after the title of its frame.
  if (const std::string_view name = Toolkit::ScreenReaderName(row); !name.empty()) {
    widget.setAccessibleName(FromUtf8(name));
  }
  // Set apart from the tooltip, which a result box extends with its value.
  if (const std::string_view description = Toolkit::ScreenReaderDescription(row);
      !description.empty()) {
    widget.setAccessibleDescription(FromUtf8(description));
  }
}

NamedLabel::NamedLabel(QWidget* parent, bool namedByCaption)
    : QLabel(parent), namedByCaption_(namedByCaption) {
  // Installing the same factory again adds nothing.
  QAccessible::installFactory(&NamedLabelFactory);
}

void NamedLabel::ShowCaption(const QString& caption) {
  const QString old = text();
  if (caption == old) return;
  setText(caption);
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, 0, old, caption);
    QAccessible::updateAccessibility(&event);
    if (namedByCaption_) {
      QAccessibleEvent renamed(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&renamed);
    }
  }
}

}  // namespace QtToolkit
