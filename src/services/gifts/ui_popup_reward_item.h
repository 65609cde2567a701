#pragma once

#include <array>

#include "core/record/recieve_item.h"
#include "core/ui/ui_popup_base.h"

namespace km {

/// Shows a gift from the mailbox. Taking it is the only way out.
class UIPopupRewardItem : public UIPopupBase {
 public:
  void Open(const CRecieveItem& itemData);
  void OnClickReward();

 private:
  void OnAwake() override;
  bool OnKeyBack() override { return false; }
  void HideItems();

  std::array<Ref<Node>, 4> _items;
  CRecieveItem _itemData;
};

}  // namespace km
