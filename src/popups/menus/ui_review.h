#pragma once

#include <string_view>

#include "core/singleton.h"

namespace km {

/// The rating prompt for a scene that holds one of its own instead of pushing the popup. The attribute `popup` is the
/// path of the prompt; its buttons click `UIReview.Rate`, `UIReview.Later` and `UIReview.Never`.
class UIReview : public SingletonBase<UIReview> {
 public:
  /// Does nothing for a player who has given a final answer.
  void Open();
  /// "0" rates now, "2" never; anything else is later.
  void ClickButton(std::string_view answer);
  void ClosePopup();

  void Load(const Element& element) override;

 private:
  void CloseFunc(bool);

  Ref<Node> _popup;
};

}  // namespace km
