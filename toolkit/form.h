// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window as the logic sees it: its caption, its control table and menus, its Load and
// Unload events, and whether it is loaded and visible.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"

namespace Toolkit {

enum class ControlKind { Button, Frame, TextBox, ComboBox, Label };

// Geometry is in twips, 15 to a device-independent pixel (96 dpi).
inline constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Place and size in twips, relative to the holding frame or to the window's client area.
struct Geometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Look and initial state of a control; combine with |.
enum Style : unsigned {
  kPlain = 0,
  kDisabled = 1u << 0,
  kInvisible = 1u << 1,
  kLocked = 1u << 2,
  kCentred = 1u << 3,
  kRightAligned = 1u << 4,
  kLargeFont = 1u << 5,
  kBordered = 1u << 6,
  kMultiLine = 1u << 7,
  // A label that a screen reader knows by its caption, such as the sign of an operation, and by
  // its accessible name only while the caption is empty.
  kNamedByCaption = 1u << 8,
};

// One row of a window's control table, in the order of the window's definition.
struct ControlRow {
  Control* control = nullptr;
  ControlKind kind = ControlKind::Label;
  std::string name;
  std::string frame;    // the frame that holds the control; empty for the window itself
  std::string caption;  // caption, or initial text of a box or list
  std::string tooltip;
  Geometry geometry;
  unsigned style = kPlain;
  // What a screen reader announces in place of the caption or tooltip, where those would not tell
  // the control apart; a label then shows its caption as its value.
  std::string accessibleName = {};
  // What a screen reader reads as the control's description in place of its tooltip, where
  // alike controls of different frames would sound the same; the tooltip shown stays.
  std::string accessibleDescription = {};
};

// The name a screen reader knows the control by: the row's own accessible name, else a box or a
// list by its tooltip; empty where the toolkit names the control by its caption.
std::string_view ScreenReaderName(const ControlRow& row);
// The description a screen reader reads after the name: the row's own, else its tooltip.
std::string_view ScreenReaderDescription(const ControlRow& row);

// One menu entry; a top-level entry has an empty parent.
struct MenuRow {
  MenuItem* item = nullptr;
  std::string name;
  std::string parent;
  std::string caption;
  std::string shortcut;  // "Ctrl+O", or empty
};

// The toolkit's side of a window.
class FormPeer {
 public:
  virtual ~FormPeer() = default;
  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;
};

class Form {
 public:
  Form(std::string name, std::string caption, int clientWidth, int clientHeight);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }

  // Registers the control table and gives every control its initial caption, text and state.
  void SetControls(std::vector<ControlRow> controls);
  const std::vector<ControlRow>& Controls() const { return controls_; }
  void SetMenus(std::vector<MenuRow> menus);
  const std::vector<MenuRow>& Menus() const { return menus_; }
  // The controls that Tab visits, by name, in the order of the user's task.
  void SetTabOrder(std::vector<std::string> names) { tabOrder_ = std::move(names); }
  const std::vector<std::string>& TabOrder() const { return tabOrder_; }

  void OnLoad(std::function<void()> handler) { load_ = std::move(handler); }
  // Unload runs when the user closes the window; it never cancels the closing.
  void OnUnload(std::function<void()> handler) { unload_ = std::move(handler); }

  // Loads the window first if it is not loaded yet (its Load runs once), then makes it visible.
  void Show();
  // Makes the window invisible; it stays loaded with all its control state.
  void Hide();
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }

  // The user closed the window.
  void UserClose();

  void Attach(FormPeer* peer) { peer_ = peer; }

 private:
  std::string name_;
  std::string caption_;
  int clientWidth_;
  int clientHeight_;
  std::vector<ControlRow> controls_;
  std::vector<MenuRow> menus_;
  std::vector<std::string> tabOrder_;
  std::function<void()> load_;
  std::function<void()> unload_;
  bool loaded_ = false;
  bool visible_ = false;
  FormPeer* peer_ = nullptr;
};

}  // namespace Toolkit
