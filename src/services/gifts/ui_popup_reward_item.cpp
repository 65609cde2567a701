/*
 * Lays out the boosters of a mailbox gift in a centred row and grants them when the player
 * accepts. Open keeps its own copy of the gift and fills the item nodes that OnAwake has looked
 * up. OnClickReward then hands that copy over, marks the mail as taken and saves the record.
 */
#include "services/gifts/ui_popup_reward_item.h"

#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/record/play_data.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"
#include "popups/boosters.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType =
    ComponentType<UIPopupRewardItem>("UIPopupRewardItem").Handler("OnClickReward", &UIPopupRewardItem::OnClickReward);

constexpr float kRowY = -26;
/// From one item to the next; four stand closer than fewer.
constexpr float kPitch = 150, kFullRowPitch = 120;

}  // namespace

void UIPopupRewardItem::OnAwake() {
  for (size_t i = 0; i < _items.size(); ++i) _items[i] = Child(FormatInvariant("popup/Item{0}", i + 1));
  HideItems();
}

void UIPopupRewardItem::HideItems() {
  for (const Ref<Node>& item : _items) item->SetActive(false);
}

void UIPopupRewardItem::Open(const CRecieveItem& itemData) {
  _itemData = itemData;
  PlayEffect(AUDIOCLIP::POPUP);

  size_t shown = 0;
  for (const Booster booster : kBoosters) {
    const int count = CountOf(booster, itemData);
    if (count <= 0) continue;
    // Boosters without a count take no node, so those shown fill the row from the first node on
    // without gaps.
    Node& item = *_items[shown++];
    item.SetActive(true);
    item.Child<UISprite>("Sprite")->SetSprite(SpriteOf(booster));
    item.Child<UILabel>("Label")->SetText(Format("X {0:N0}", count));
  }

  // With three shown, middle is 1 and they stand at -150, 0 and 150; with four, middle is 1.5 and
  // they stand at -180, -60, 60 and 180.
  const float pitch = shown == _items.size() ? kFullRowPitch : kPitch;
  const float middle = (static_cast<float>(shown) - 1) / 2;
  for (size_t i = 0; i < shown; ++i) _items[i]->SetLocalPosition({(static_cast<float>(i) - middle) * pitch, kRowY, 0});
}

void UIPopupRewardItem::OnClickReward() {
  HideItems();
  // The exchange empties the kept gift, so another click would hand over an empty one.
  GrantBoosters(std::exchange(_itemData, {}));
  RemoteConfig().MarkMailTaken();
  SavePlayerRecord();
  OnPopupOk();
}

}  // namespace km
