/*
 * One switch, HoldGame, sets the village particles, the time scale and scroll dragging together,
 * so opening and closing pass it opposite values; closing puts the time scale at 1, whatever it
 * was before.
 */
#include "popups/menus/ui_popup_help.h"

#include "core/game_manager.h"
#include "engine/scene/component_type.h"
#include "stage/village/ui_village.h"

namespace km {
namespace {
const auto kType = ComponentType<UIPopupHelp>("UIPopupHelp").Handler("OnClickClose", &UIPopupHelp::OnClickClose);
}

void UIPopupHelp::HoldGame(bool hold) {
  UIVillage::Instance()->SwitchParticleEffectAllAge(!hold);
  GameManager::Instance()->SetTimeScale(hold ? 0 : 1);
  GameManager::Instance()->SetCanScrollDrag(hold);
}

void UIPopupHelp::OnClickClose() {
  if (!IsCanTouch()) return;
  HoldGame(false);
  OnPopupOk();
}

}  // namespace km
