#pragma once

#include <optional>
#include <string>

#include "core/game_types.h"
#include "core/ui/ui_popup_base.h"
#include "popups/boosters.h"

namespace km {

/// The developers' panel: jumps to an age and building, sets streak and best score, wins the deal, adds boosters and
/// resets the event. Nothing in the game opens it.
class UIPopupCheat : public UIPopupBase {
 public:
  void Open();

  void StepAge(int step);
  void StepLevel(int step);
  void OnClickOk();
  void OnClickScoreOk();
  void OnGameClear();
  static void OnClickEventInit();
  static void AddItem(Booster booster);
  void OnClickClose();

 private:
  void CloseByBackKey() override { OnClickClose(); }
  void CheckAge();
  void CheckAgeLevel();
  /// None for an input that is empty or 0.
  std::optional<int> NumberIn(std::string_view input) const;

  AGE_KIND _selectedAge = AGE_KIND::STONE_AGE;
  int _level = 0;
};

}  // namespace km
