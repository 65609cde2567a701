/*
 * Draws the parts that several gem pass screens have in common: a pair of reward icons with their
 * labels, and the gauge of gems towards the next level. Both overwrite whatever the widgets showed
 * before, so they can be called again on the same nodes.
 */
#include "events/pass/pass_views.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "widgets/ui_label.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

/// The double-points icon is taller than the others.
constexpr float kTallIconLift = 5;

void MoveSideways(Node& node, float x) { node.SetLocalPosition({x, node.LocalPosition().y, 0}); }

}  // namespace

// Returns a reference into the player record, so that a claim marked on it changes the record
// itself.
VipPassData& CurrentPassWeek() { return PlayerRecord()._userVipPass.GetCurrentWeekendEventData(); }

void ShowPassRewards(const Node& holder, const std::vector<PassReward>& rewards, float spread, float iconY) {
  const bool isPair = rewards.size() > 1;
  // Goes through both slots even for a single reward, to hide a second one left from an earlier
  // drawing. Rewards past the second are not drawn.
  for (const size_t slot : {0, 1}) {
    UISprite* icon = holder.Child<UISprite>(slot == 0 ? "icon" : "icon2");
    UILabel* label = holder.Child<UILabel>(slot == 0 ? "Label" : "Label2");
    icon->SetActive(slot < rewards.size());
    label->SetActive(slot < rewards.size());
    if (slot >= rewards.size()) continue;

    const PassReward& reward = rewards[slot];
    const GemPassSpriteInfo info = GetSprInfo(reward.kind);
    icon->SetSprite(info.spriteName);
    icon->SetSize(Vec2(info._width, info._height));
    label->SetText(CountText(reward));

    const float x = !isPair ? 0 : slot == 0 ? -spread : spread;
    // Lifted only beside another icon: with iconY at 23 it stands at 28, while alone it stays at
    // 23.
    const bool isLifted = isPair && reward.kind == VIP_ITEM::POINT_DOUBLE;
    icon->GetNode().SetLocalPosition({x, isLifted ? iconY + kTallIconLift : iconY, 0});
    MoveSideways(label->GetNode(), x);
  }
}

void ShowGemGauge(UILabel& level, UILabel& gems, UISlider& bar) {
  const VipPassData& week = CurrentPassWeek();
  // A need of 0 or less is taken as no further level: the text says complete, the bar is full, and
  // the division is avoided. With 3 of 12 gems the bar stands at 0.25.
  const int need = DataManager::Instance()->RequireLevelupGem(week._level + 1);
  level.SetText(Format("{0:N0}", week._level));
  gems.SetText(need > 0 ? Format("{0:N0} / {1:N0}", week._gem, need) : GameText("complete"));
  bar.SetValue(need > 0 ? static_cast<float>(week._gem) / static_cast<float>(need) : 1);
}

}  // namespace km
