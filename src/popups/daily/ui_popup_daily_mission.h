#pragma once

#include <array>

#include "core/ui/ui_popup_base.h"
#include "engine/engine_local.h"
#include "popups/stage_hold.h"

namespace km {

struct Mission;

/// Today's three missions, the button for their reward, and now and then a banner for another game.
class UIPopupDailyMission : public UIPopupBase {
 public:
  /// The answer when the player asks for the reward.
  static constexpr int kRewardAsked = 10;
  static constexpr int kMissionsPerDay = 3;

  /// Opens it on a new set of missions. When none is due and no reward waits, it closes unseen.
  void ScriptOpen();
  void Open();

  void RefreshDailyMissionValue();
  /// These two count a won deal, or points alone, and redraw. The second is false when no mission wants points.
  void RefreshDailyMissionValue(int point, float time);
  bool RefreshDailyPointMission(int point);

  void OnClickReward();
  void OnClickClose();
  void OnClickOtherGameBannerUrl();

  /// All three are done, and their reward is not taken.
  static bool IsRewardWaiting();
  /// Draws a new day's missions once the last day has ended, and saves. True when it did.
  static bool DailyInit();

  /// Which rows are done, and how many; counted from the record at every refresh.
  static inline EngineLocal<std::array<bool, kMissionsPerDay>> _missionClear;
  static inline EngineLocal<int> _missionCount;

 private:
  void OnAwake() override;
  void OnOpenComplete() override;
  void CloseByBackKey() override { OnClickClose(); }

  static void NewMission();
  static void ChangeLabelColor();
  void ShowRow(int row, const Mission* mission);
  void SwitchRewardBtn(bool value);
  void ClickOtherGameBannerReward();

  Ref<Node> _otherGameBanner;
  StageHold _hold;
};

}  // namespace km
