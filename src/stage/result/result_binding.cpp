// The result's widgets and the village's notices: binding them, and their small switches.

#include "core/config/firebase_database_manager.h"
#include "core/pool/c_object.h"
#include "core/sound/fire_works_sound_manager.h"
#include "core/sound/sound_manager.h"
#include "stage/effects/ramp.h"
#include "stage/ingame_ui_controller.h"
#include "stage/result/result_widgets.h"
#include "stage/village/building.h"
#include "stage/village/ui_village.h"
#include "table/card_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr float kSlideAwaySeconds = 0.583f;
constexpr float kSlideBackSeconds = 0.584f;
constexpr float kMusicFadeSeconds = 0.5f;

}  // namespace

// The other methods here use these pointers without a null check, so this must run before them.
// Its own order matters too: the two notice labels are looked up under _goodJob and _ageClearObj,
// and the share figure is written through _result.
void IngameUIController::BindResultWidgets() {
  _result = _uiRootTr->Child<ResultWidgets>("ResultPanel/popup");
  _early = _uiRootTr->Child<EarlyWidgets>("ResultPanel/earlyPopup");
  _youWinSpr = _uiRootTr->Child<UITexture>("ResultPanel/YouWinWidget/YouWin");
  _goodJob = _uiRootTr->Child("VillagePanel/GoodJob");
  _buildCompletelabel = _goodJob->Child<UILabel>("Label");
  _ageClearObj = _uiRootTr->Child("VillagePanel/AgeClearObj");
  _ageClearName = _ageClearObj->Child<UILabel>("AgeName");
  _fireWorksSoundManager = Scenes::Find<FireWorksSoundManager>();
  _result->_sharePoint->SetNumber(RemoteConfig()._shareCoinCount);
}

// The text is wiped on showing as well as on hiding, so words for the notice have to be set after
// this call.
void IngameUIController::SwitchGoodjob(bool value) {
  _goodJob->SetActive(value);
  SetBuildCompleteText("");
}

void IngameUIController::SetBuildCompleteText(std::string_view text) { _buildCompletelabel->SetText(text); }

void IngameUIController::SwitchAgeClear(bool value, std::string_view ageName) {
  _ageClearObj->SetActive(value);
  _ageClearName->SetText(ageName);
}

// The rays held so far are switched off before the new set replaces them, so an empty vector
// simply clears them. A ray that is in both sets is switched off too.
void IngameUIController::SetGodsRay(std::vector<Ref<CObject>> rays) {
  for (CObject* ray : _godsRay) {
    if (ray) ray->ObjectOff();
  }
  _godsRay = std::move(rays);
}

void IngameUIController::FadeMusic(bool up) {
  SoundManager::Instance()->VolumeControlLerp(AUDIOMIXER::BGM, kMusicFadeSeconds, up);
}

// At 0 everything rests at its start and at 1 it is fully moved. Each pose is worked out from the
// stored end points and not from the last frame, so repeated slides cannot drift.
void IngameUIController::PoseSlide(float away) {
  _cardPanel->SetLocalPosition(Lerp(_cardPanelStart, _cardPanelEnd, away));
  _villageObj->SetLocalPosition(Lerp(_villagePanelStart, _villagePanelEnd, away));
  _villageScrollViewPanel->SetBaseClipRegion(Lerp(_scrollPanelStart, _scrollPanelEnd, away));
  if (CBuilding* marker = UIVillage::Instance()->CurrentMarker()) {
    marker->SetScale(Lerp(_buildingScale[0], _buildingScale[1], away));
  }
}

// The card table is initialised after the ramp, once the panel has reached its far end.
Routine IngameUIController::SlideAwayProc() {
  Routine slide = Ramp(kSlideAwaySeconds, [this](float t) { PoseSlide(t); });
  co_await slide;
  CardManager::Instance()->CardMamagerInit();
}

// Runs the same poses backwards: t = 0.25 gives an away value of 0.75.
Routine IngameUIController::SlideBackProc() {
  return Ramp(kSlideBackSeconds, [this](float t) { PoseSlide(1 - t); });
}

}  // namespace km
