#pragma once

#include "engine/scene/component.h"
#include "events/pass/pass_rules.h"

namespace km {

class UIPopupGemPass;

/// One level of the gem pass: its free reward on the left and its VIP reward on the right.
class CGemPassItem : public Component {
 public:
  void Init(int index, const ExportVipPassProperty& data, UIPopupGemPass* popup);
  /// Shows which rewards are locked, waiting or claimed in the current week.
  void Refresh();
  /// Draws this level, as it stands now, on a row of the same shape that takes no taps.
  void CopyLookTo(const Node& row) const;
  void OnClickLeft() { Claim(PassTrack::Free); }
  void OnClickRight() { Claim(PassTrack::Vip); }

 private:
  struct Side {
    Ref<Node> node;
    std::vector<PassReward> rewards;
  };

  Side& SideOf(PassTrack track) { return track == PassTrack::Free ? _left : _right; }
  void ShowStatesOn(const Node& row, const VipPassData& week) const;
  void Claim(PassTrack track);

  int _index = 0;
  std::int64_t _shownWeek = 0;  ///< the start of the week that the row was drawn for
  Ref<UIPopupGemPass> _popupGem;
  Side _left, _right;
};

}  // namespace km
