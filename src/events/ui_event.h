#pragma once

#include <array>
#include <string_view>

#include "core/singleton.h"
#include "events/pairs/event_progress.h"

namespace km {

class EventStageMap;
class UILabel;

/// The lobby of the pair game, with its stage map, the chapters' rewards and the notice that the event has ended. It
/// also owns the hearts in the top bar.
class UIEvent : public SingletonBase<UIEvent> {
 public:
  /// The village's event badge.
  void ClickIcon();
  void OpenPopup();
  /// Comes back from a board.
  void ReOpen();
  void ClickStart();
  /// These two go back to the village: by the close button, and by the back key.
  void ClickClose2();
  void CloseFunc(bool);

  void ClickRewardItem();
  /// Ends the reward popup.
  void UpdateEvent() { UpdateItem(); }
  /// Shows the end notice if it is due, after a chapter's reward that is still waiting, and brings the double-points
  /// badge up to date.
  void OpenEventEnd();
  void ClickEventEnd();

  /// Shows the stored hearts, animating those that changed, and returns their number.
  int InitHeart();
  void OffHeart();
  void SetTimeLabel(std::string_view text);

 private:
  void OnInit() override;
  void ShowLobby();
  void HideLobby();
  /// Takes the lobby away, together with its entry for the back key.
  void ClickClose();
  /// Hands out a chapter's reward if one is waiting, and tells whether one was.
  bool OfferReward();
  Routine RewardPopupOpenProc(ChapterReward reward);
  void OpenRewardPopup(const ChapterReward& reward);
  void UpdateItem();

  Ref<Node> _popup, _cardPanel, _eventCardPanel, _eventBg, _eventEndPopup, _rewardPopup, _complete, _playBtnObj;
  Ref<Node> _shield;  ///< covers the lobby's buttons while a reward box plays
  Ref<EventStageMap> _map;
  Ref<UILabel> _timeLabel;
  std::array<Ref<Node>, CEventStageInfo::kMaxHearts> _eventHeartsBack;
  int _heartIndex = 0;  ///< hearts shown filled
  bool _preBestScoreActive = false;
};

}  // namespace km
