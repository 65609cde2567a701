/*
 * Shows and hides a prompt node that belongs to the scene, and keeps the stage status in step:
 * REVIEW while it is up, LOBBY once it is gone. A button first closes the prompt and only then has
 * its answer applied.
 */
#include "popups/menus/ui_review.h"

#include "core/message_popup_manager.h"
#include "core/record/play_data.h"
#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "popups/menus/ui_popup_review.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

const auto kType = ComponentType<UIReview>("UIReview")
                       .Handler("Rate", [](UIReview& review) { review.ClickButton("0"); })
                       .Handler("Later", [](UIReview& review) { review.ClickButton("1"); })
                       .Handler("Never", [](UIReview& review) { review.ClickButton("2"); });

}  // namespace

void UIReview::Load(const Element& element) { _popup = Child(element.Text("popup", "Popup")); }

void UIReview::Open() {
  if (PlayerRecord()._isRating) return;
  StageManager::Instance()->SetGameStatus(GAME_STATUS::REVIEW);
  MessagePopupManager::Instance()->AddCloseFunc(Bind([this](bool byKey) { CloseFunc(byKey); }));
  _popup->SetActive(true);
}

void UIReview::ClickButton(std::string_view answer) {
  ClosePopup();
  // The answer "1" matches neither test, so nothing is recorded and the prompt can be opened again
  // later.
  if (answer == "0") ApplyRatingAnswer(RatingAnswer::Rate);
  if (answer == "2") ApplyRatingAnswer(RatingAnswer::Never);
}

void UIReview::ClosePopup() {
  // Pairs with the AddCloseFunc in Open, since here a button ends the prompt and not the
  // registered function.
  MessagePopupManager::Instance()->DeleteCloseFunc();
  CloseFunc(false);
}

void UIReview::CloseFunc(bool) {
  _popup->SetActive(false);
  StageManager::Instance()->SetGameStatus(GAME_STATUS::LOBBY);
}

}  // namespace km
