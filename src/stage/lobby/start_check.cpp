#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "engine/scene/component_type.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"

namespace km {

/// The lobby's start control: a tap on the empty table deals.
class StartCheck : public Component {
 public:
  void OnClick() override {
    StageManager& stage = *StageManager::Instance();
    // The lobby must have stood for a frame, or the tap that closed a popup could also start a deal.
    const bool isInLobby = stage._gameStatus == GAME_STATUS::LOBBY && stage._preGameStatus == GAME_STATUS::LOBBY;
    if (!isInLobby || !GameManager::Instance()->CAN_CLICK || IngameUIController::Instance()->_isLevelUpPointProc)
      return;

    if (!UIVillage::Instance()->IsClearAge() || PlayerRecord()._isScoreMessagePopup) {
      stage.GameStart();
      return;
    }
    PlayerRecord().SetBestScoreMessagePopup(true);
    SavePlayerRecord();
    stage.SetGameStatus(GAME_STATUS::MESSAGE);
    ShowMessage(GameText("infomation"), GameText("complete_age_no_point"), stage.Bind([&stage] { stage.GameStart(); }));
  }
};

namespace {
const auto kType = ComponentType<StartCheck>("StartCheck");
}

}  // namespace km
