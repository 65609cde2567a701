/*
 * Draws one row of the gem pass and pays out its rewards when a side is tapped. Init fixes the
 * row's index and rewards, and Refresh redraws the claim states from the current week as often as
 * needed. A tap goes to Claim, which checks the state again, grants the rewards, marks them as
 * claimed and has the popup refresh its rows. The index counts from 0 and is the same one that the
 * week's claim lists use.
 */
#include "events/pass/gem_pass_item.h"

#include "base/format.h"
#include "core/record/play_data.h"
#include "engine/motion/animation.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "events/pass/pass_views.h"
#include "events/pass/ui_popup_vip_reward.h"
#include "events/ui_popup_gem_pass.h"
#include "popups/open_popup.h"
#include "services/analytics/analytics_manager.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

const auto kType = ComponentType<CGemPassItem>("CGemPassItem")
                       .Handler("OnClickLeft", &CGemPassItem::OnClickLeft)
                       .Handler("OnClickRight", &CGemPassItem::OnClickRight);

constexpr float kIconSpread = 45, kIconY = 23;

// Waiting and claimed sides are both lit, but only a waiting one shows "Get" and plays its icons.
void ShowState(const Node& side, ClaimState state) {
  side.Child("Lock")->SetActive(state == ClaimState::Locked);
  side.Child("Check")->SetActive(state == ClaimState::Claimed);
  side.Child("light")->SetActive(state != ClaimState::Locked);
  side.Child("Get")->SetActive(state == ClaimState::Waiting);
  for (const char* icon : {"icon", "icon2"}) {
    Animation* beckon = side.Child<Animation>(icon);
    if (state == ClaimState::Waiting) {
      beckon->Play();
    } else {
      beckon->Stop();
      // Stopping may leave the icon at whatever scale the animation had reached.
      beckon->GetNode().SetLocalScale(Vec3(1));
    }
  }
}

}  // namespace

// The rewards are chosen here, by whether the player owns no-ads at this moment; Refresh redraws
// states and leaves them as they are.
void CGemPassItem::Init(int index, const ExportVipPassProperty& data, UIPopupGemPass* popup) {
  _index = index;
  _popupGem = popup;
  Child<UILabel>("LevelBg/Level")->SetText(Format("{0:N0}", data.level));
  _left = {Child("Left"), RewardsOf(data, PassTrack::Free, PlayerRecord()._isNoBanner)};
  _right = {Child("Right"), RewardsOf(data, PassTrack::Vip, PlayerRecord()._isNoBanner)};
  for (const Side* side : {&_left, &_right}) ShowPassRewards(*side->node, side->rewards, kIconSpread, kIconY);
  Refresh();
}

void CGemPassItem::Refresh() {
  const VipPassData& week = CurrentPassWeek();
  _shownWeek = week.startTicks;
  ShowStatesOn(GetNode(), week);
  for (const PassTrack track : {PassTrack::Free, PassTrack::Vip}) {
    // Only a waiting side takes taps, so locked and claimed ones never reach Claim through their
    // collider.
    SideOf(track).node->Get<BoxCollider>()->SetEnabled(StateOf(week, track, _index) == ClaimState::Waiting);
  }
}

void CGemPassItem::CopyLookTo(const Node& row) const {
  row.Child<UILabel>("LevelBg/Level")->SetText(Child<UILabel>("LevelBg/Level")->Text());
  for (const Side* side : {&_left, &_right}) {
    ShowPassRewards(*row.Child(side->node->name), side->rewards, kIconSpread, kIconY);
  }
  ShowStatesOn(row, CurrentPassWeek());
}

void CGemPassItem::ShowStatesOn(const Node& row, const VipPassData& week) const {
  ShowState(*row.Child(_left.node->name), StateOf(week, PassTrack::Free, _index));
  ShowState(*row.Child(_right.node->name), StateOf(week, PassTrack::Vip, _index));
  // At level 3 the rows with index 0, 1 and 2 count as reached.
  row.Child("LevelBg/Reached")->SetActive(_index < week._level);
}

void CGemPassItem::Claim(PassTrack track) {
  VipPassData& week = CurrentPassWeek();
  // The week can turn while the popup is open. A tap on a row drawn for another week pays nothing
  // and only redraws the rows.
  const bool isThisWeek = week.startTicks == _shownWeek && week.IsValidEvent();
  if (!isThisWeek || StateOf(week, track, _index) != ClaimState::Waiting) {
    _popupGem->RefreshRows();
    return;
  }

  // The reference stays valid through RefreshRows below, because refreshing does not touch the
  // reward lists.
  const std::vector<PassReward>& rewards = SideOf(track).rewards;
  for (const PassReward& reward : rewards) Grant(reward);
  const bool isVip = track == PassTrack::Vip;
  if (isVip) {
    week.SetVip(_index);
  } else {
    week.SetNormal(_index);
  }
  FireBaseAnalyticsManager::Instance()->SendCountedLog(
      isVip ? FireBaseAnalyticsManager::_gemPassvip : FireBaseAnalyticsManager::_gemPass, _index + 1);
  _popupGem->RefreshRows();
  // Once the reward popup reports back, the list scrolls on to the row that is now in focus.
  OpenPopup<UIPopupVipReward>("ui_popup_vipreward", Bind([this](int) { _popupGem->FocuseScroll(); }), rewards);
}

}  // namespace km
