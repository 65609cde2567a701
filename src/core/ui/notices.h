#pragma once

#include <functional>
#include <string_view>

// The plain popups in one line. Each pops itself before it calls back; the back key counts as OK or as No.

namespace km {

class UIPopupBase;

/// A game text under the title "notice", with OK.
UIPopupBase* ShowNotice(std::string_view textId, std::function<void()> onClose = {});
/// The same with Yes and No.
UIPopupBase* AskQuestion(std::string_view textId, std::function<void(bool yes)> onAnswer);

/// For a finished title and text.
UIPopupBase* ShowMessage(std::string_view title, std::string_view text, std::function<void()> onClose = {});
UIPopupBase* AskMessage(std::string_view title, std::string_view text, std::function<void(bool yes)> onAnswer);

}  // namespace km
