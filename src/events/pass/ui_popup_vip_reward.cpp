/*
 * Shows the rewards just claimed with the gem pass's shared drawing code, set wider and higher
 * than on a row, and plays a sound.
 */
#include "events/pass/ui_popup_vip_reward.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"
#include "events/pass/pass_views.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupVipReward>("UIPopupVipReward");

constexpr float kIconSpread = 60, kIconY = 39;

}  // namespace

void UIPopupVipReward::Open(const std::vector<PassReward>& rewards) {
  ShowPassRewards(*Child("popup/Item"), rewards, kIconSpread, kIconY);
  PlayEffect(AUDIOCLIP::DOUBLEPOINT);
}

}  // namespace km
