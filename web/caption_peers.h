// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The peers of the controls that show a caption: buttons, labels and frames.

#include <string_view>

#include "web/control_peers.h"

namespace WebToolkit {

class ButtonPeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void ShowText(const std::string& caption) override;
  bool OnEvent(const val& event) override;

 protected:
  val Create() override;
};

class LabelPeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void ShowText(const std::string& caption) override;
  // A label takes no input; it only greys out.
  void ShowEnabled(bool enabled) override;

 protected:
  val Create() override;

 private:
  std::string_view NameOf(std::string_view caption) const;
};

// A frame is a group named by its caption, which holds the elements of its controls.
class FramePeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void ShowText(const std::string& caption) override;
  void ShowEnabled(bool enabled) override;

 protected:
  val Create() override;

 private:
  val caption_ = val::undefined();
};

}  // namespace WebToolkit
