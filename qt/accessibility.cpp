// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "qt/utf8.h"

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

}  // namespace

void NameForScreenReaders(QWidget& widget, const Toolkit::ControlRow& row) {
  // Qt would name a control without a caption after the title of its frame.
  if (!row.accessibleName.empty()) {
    widget.setAccessibleName(FromUtf8(row.accessibleName));
  } else if (row.kind == Toolkit::ControlKind::TextBox ||
             row.kind == Toolkit::ControlKind::ComboBox) {
    widget.setAccessibleName(FromUtf8(row.tooltip));
  }
  // Set apart from the tooltip, which a result box extends with its value.
  if (!row.tooltip.empty()) widget.setAccessibleDescription(FromUtf8(row.tooltip));
}

NamedLabel::NamedLabel(QWidget* parent) : QLabel(parent) {
  // Installing the same factory again adds nothing.
  QAccessible::installFactory(&NamedLabelFactory);
}

void NamedLabel::ShowCaption(const QString& caption) {
  const QString old = text();
  setText(caption);
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, 0, old, caption);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace QtToolkit
