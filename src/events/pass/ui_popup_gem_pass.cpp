/*
 * Runs the gem pass popup: its rows, the pinned copy of the last row, the VIP panel, the gem gauge
 * and the countdown to the week's end. Open sets up the rows, which call back into RefreshRows and
 * FocuseScroll when a reward is claimed. Update watches the scroll position and slides the pinned
 * copy in or out. TimeProc ticks until the week is over and then leads to StartNewWeek, which
 * renews the record and closes the popup.
 */
#include "events/ui_popup_gem_pass.h"

#include <algorithm>

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "events/pass/gem_pass_item.h"
#include "events/pass/pass_views.h"
#include "services/purchase/inapp_manager.h"
#include "services/shop/purchase_prompt.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_slider.h"

namespace km {
namespace {

const auto kType =
    ComponentType<UIPopupGemPass>("UIPopupGemPass").Handler("ClickVipPass", &UIPopupGemPass::ClickVipPass);

constexpr float kRowPitch = 138;
/// With this row at the top, the list has reached its end.
constexpr int kLastTopRow = 5;
constexpr float kSpringStrength = 5;

/// From this scroll position on the last row itself is in view.
constexpr float kLastRowInView = 660;
constexpr float kLastItemShownY = -14.6f, kLastItemHiddenY = -167;
constexpr float kSlideSpeed = 3;

}  // namespace

void UIPopupGemPass::OnAwake() {
  _scrollView = Child<UIScrollView>("popup/Scroll/Scroll View");
  _lastItemTr = Child("popup/LastItempanel/LastItem");
}

// Needs a node "Grid/0", "Grid/1" and so on for each level in the table. The rows come first,
// because the pinned copy takes its level text and rewards from the last of them.
void UIPopupGemPass::Open() {
  const auto& levels = DataManager::Instance()->GetVipPass();
  for (int index = 0; index < std::ssize(levels); ++index) {
    _itemList.emplace_back(_scrollView->Child<CGemPassItem>(FormatInvariant("Grid/{0}", index)))
        ->Init(index, levels[index], this);
  }
  RefreshLastItem();
  RefreshVipPanel();
  ShowGemGauge(*Child<UILabel>("popup/Gauge/LevelBg/Level"), *Child<UILabel>("popup/Gauge/Gem"),
               *Child<UISlider>("popup/Gauge/Back"));
  StartRoutine(TimeProc());
}

void UIPopupGemPass::RefreshItem() {
  RefreshRows();
  RefreshVipPanel();
  FocuseScroll();
}

void UIPopupGemPass::RefreshRows() {
  for (CGemPassItem* row : _itemList) row->Refresh();
  RefreshLastItem();
}

void UIPopupGemPass::RefreshLastItem() {
  // Calling back() on an empty list would be undefined, as when the table has no levels.
  if (!_itemList.empty()) _itemList.back()->CopyLookTo(*_lastItemTr);
}

void UIPopupGemPass::RefreshVipPanel() {
  const bool isOwned = CurrentPassWeek()._hasVipPass;
  Child("popup/Vip/Label")->SetActive(isOwned);
  Child("popup/Vip/Purchase")->SetActive(!isOwned);
  Child<UILabel>("popup/Vip/Purchase/Price")->SetText(InappManager::Instance()->PriceText(PURCHASE_KIND::VIPPASS));
}

// Row 2 scrolls to 276. Row 8 is held to row 5, at 690, so that the list does not spring past its
// end.
void UIPopupGemPass::FocuseScroll() {
  const auto row = static_cast<float>(std::min(FocusRow(CurrentPassWeek()), kLastTopRow));
  SpringPanel::Begin(_scrollView->GetNode(), {0, row * kRowPitch, 0}, kSpringStrength);
}

void UIPopupGemPass::Update() {
  const bool isNeeded = _scrollView->GetNode().LocalPosition().y < kLastRowInView;
  // Acts only when the answer changes; otherwise a new slide would start on every frame.
  if (isNeeded == _isLastItemOn) return;
  _isLastItemOn = isNeeded;
  // A slide still under way is stopped first, or two routines would move the same node.
  _slideProc.Stop();
  _slideProc = StartRoutine(SlideLastItem(isNeeded ? kLastItemShownY : kLastItemHiddenY));
}

// Starts from where the node is now, so a slide that turns round midway does not jump. At speed 3
// it takes about a third of a second.
Routine UIPopupGemPass::SlideLastItem(float y) {
  const Vec3 start = _lastItemTr->LocalPosition();
  for (float t = 0; t < 1;) {
    co_await NextFrame{};
    t += Time::Delta() * kSlideSpeed;
    _lastItemTr->SetLocalPosition(Lerp(start, Vec3(0, y, 0), t));
  }
}

Routine UIPopupGemPass::TimeProc() {
  // The week ends with its last second, at Monday 00:00.
  const DateTime end = DateTime(CurrentPassWeek().endTicks).AddSeconds(1);
  while (GameManager::GetLocalTime() < end) {
    Child<UILabel>("popup/Time")->SetText(WeekTimeText(end - GameManager::GetLocalTime()));
    co_await Seconds{1};
  }
  // The popup may have been closed during the last wait, and then the message must not appear.
  if (IsClosed()) co_return;
  ShowMessage(GameText("infomation"), GameText("gemppass_end"), Bind([this] { StartNewWeek(); }));
}

// Init has to come first, as the end time handed to the stage manager is read from the week that
// it sets up.
void UIPopupGemPass::StartNewWeek() {
  PlayerRecord()._userVipPass.Init();
  SavePlayerRecord();
  StageManager::Instance()->SetGemPassEndTime(CurrentPassWeek().endTicks);
  IngameUIController::Instance()->RefreshGemPassInfo();
  OnPopupCancel();
}

void UIPopupGemPass::ClickVipPass() {
  // A pass already owned for this week is not offered for sale again.
  if (!CheckInappPurchase() || CurrentPassWeek()._hasVipPass) return;
  ConfirmPurchase(PURCHASE_KIND::VIPPASS, GameText("vippass_purchase"));
}

}  // namespace km
