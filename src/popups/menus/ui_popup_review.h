#pragma once

#include "core/ui/ui_popup_base.h"

namespace km {

enum class RatingAnswer { Rate, Later, Never };

/// Remembers a final answer, and opens the store page for a player who wants to rate.
void ApplyRatingAnswer(RatingAnswer answer);

/// Asks the player to rate the game. It answers with a `RatingAnswer`.
class UIPopupReview : public UIPopupBase {
 public:
  /// The opener holds the stage in the status of a rating prompt.
  void Open();
  void OnClickOk() { CloseWith(static_cast<int>(RatingAnswer::Rate)); }
  void OnClickLater() { OnMessageParam(UIPopupMsg::Cancel, static_cast<int>(RatingAnswer::Later)); }
  void OnClickNo() { CloseWith(static_cast<int>(RatingAnswer::Never)); }

 private:
  void OnStart() override;
  void CloseByBackKey() override { OnClickLater(); }
};

}  // namespace km
