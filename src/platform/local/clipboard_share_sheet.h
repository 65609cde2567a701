#pragma once

#include "platform/screens.h"
#include "platform/share_sheet.h"

namespace km {

/// Puts the text on the clipboard and shows where the picture is.
class ClipboardShareSheet final : public ShareSheet {
 public:
  explicit ClipboardShareSheet(Screens& screens) : _screens(screens) {}

  void Share(const ShareContent& content) override;

 private:
  Screens& _screens;
};

}  // namespace km
