#pragma once

#include <functional>
#include <string>

#include "core/ui/ui_popup_base.h"

namespace km {

/// Pushes a popup and opens it with `arguments`. When it closes it is popped, and `next`, if any, is given its answer.
template <class Popup, class... Arguments>
void OpenPopup(const std::string& name, std::function<void(int answer)> next, Arguments&&... arguments) {
  Popup* popup = UIPopupBase::Push<Popup>(name);
  if (!popup) return;
  popup->PopThen(std::move(next));
  popup->Open(std::forward<Arguments>(arguments)...);
}

/// The missions popup's follow-up: opens the reward when its answer asks for that.
void PayMissionReward(int answer);

/// Asks whether to watch a video for what `textId` describes. `onAccepted` learns whether a ticket was spent instead;
/// `keepBought`, if any, stores what the ticket bought together with its spending.
void OfferVideo(std::string_view textId, std::function<void(bool ticketSpent)> onAccepted,
                std::function<void()> keepBought = {});

}  // namespace km
