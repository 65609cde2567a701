#pragma once

#include <array>
#include <vector>

#include "core/data/small_records.h"
#include "core/ui/ui_popup_base.h"
#include "popups/stage_hold.h"

namespace km {

enum class AUDIOCLIP;

/// The daily draw: four cards face down, of which the player picks one, and for a video one more. Nothing is granted
/// before the receive button.
class UIPopupDaily : public UIPopupBase {
 public:
  /// Its answers.
  enum Outcome { kItemsTaken, kPointsTaken };

  void Open();
  void ClickCard(int index);
  void ClickOnemore();
  void ClickRecv();

 private:
  static constexpr int kCardCount = 4;

  struct Card {
    Ref<Node> node;
    DailyPresentInfo reward;

    void SetIcon() const;
    void SetPickable(bool pickable) const;
    void SetGlow(bool on) const;
    void SetPulse(bool on) const;
    /// From face down at 0 to face up at 1.
    void Turn(float t) const;
    void Play(AUDIOCLIP clip) const;
  };

  void OnAwake() override;
  bool OnKeyBack() override { return false; }

  void InitRewardCard();
  void ShowButtons();
  void SetOneMoreCard();
  Routine InitPosProc();
  Routine OpenCardProc(int index);
  Routine TurnUpProc(int index, float speed);
  Routine OneMoreProc();
  Routine ShufflePassProc(std::vector<int> cards);

  std::array<Card, kCardCount> _cards;
  Ref<Node> _recvBtn, _adsBtn;
  /// The cards picked so far, and the others in the order in which they are turned up.
  std::vector<int> _selectedIndex, _rotIndex;
  StageHold _hold;
};

}  // namespace km
