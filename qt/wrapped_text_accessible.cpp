// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/wrapped_text_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "qt/wrapped_text_view.h"

namespace QtToolkit {
namespace {

// Offsets are in UTF-16 units, as in Qt's text interfaces.
class WrappedTextAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
 public:
  explicit WrappedTextAccessible(WrappedTextView* view)
      : QAccessibleWidget(view, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // The view takes no edit of its own: its box answers every edit.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return View()->Text();
    return QAccessibleWidget::text(kind);
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) {
      QAccessibleWidget::setText(kind, text);
      return;
    }
    View()->AskForEdit(text, static_cast<int>(text.size()));
  }

  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    QString edited = View()->Text();
    const int from = std::clamp(startOffset, 0, static_cast<int>(edited.size()));
    const int to = std::clamp(endOffset, from, static_cast<int>(edited.size()));
    edited.replace(from, to - from, text);
    View()->AskForEdit(edited, from + static_cast<int>(text.size()));
  }

  QString text(int startOffset, int endOffset) const override {
    return View()->Text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(View()->Text().size()); }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    const bool selected = selectionIndex == 0 && View()->HasSelection();
    *startOffset = selected ? View()->SelectionStart() : 0;
    *endOffset = selected ? View()->SelectionEnd() : 0;
  }
  int selectionCount() const override { return View()->HasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) View()->UserSetsCaret(View()->CaretPosition());
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) View()->Select(startOffset, endOffset);
  }
  int cursorPosition() const override { return View()->CaretPosition(); }
  void setCursorPosition(int position) override { View()->UserSetsCaret(position); }

  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    const QRect inView = View()->CharacterRect(offset);
    return inView.translated(View()->viewport()->mapToGlobal(QPoint()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inView = View()->viewport()->mapFromGlobal(point);
    if (!View()->viewport()->rect().contains(inView)) return -1;
    return View()->PositionAt(inView);
  }
  void scrollToSubstring(int /*startIndex*/, int endIndex) override {
    View()->UserSetsCaret(endIndex);
    View()->EnsureCaretVisible();
  }
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  WrappedTextView* View() const { return static_cast<WrappedTextView*>(widget()); }
};

// Qt's accessibility cache owns the interfaces that a factory creates.
QAccessibleInterface* WrappedTextFactory(const QString& /*className*/, QObject* object) {
  if (auto* view = dynamic_cast<WrappedTextView*>(object)) return new WrappedTextAccessible(view);
  return nullptr;
}

}  // namespace

// Installing the same factory again adds nothing.
void LetScreenReadersReadWrappedText() { QAccessible::installFactory(&WrappedTextFactory); }

}  // namespace QtToolkit
