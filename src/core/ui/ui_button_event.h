#pragma once

#include <functional>
#include <map>

#include "engine/scene/component.h"

namespace km {

/// Hands the touches of its node's collider to callbacks.
class UIButtonEvent : public Component {
 public:
  /// The node's component, added when it is missing.
  static UIButtonEvent* Get(Node* node) { return node->GetOrAdd<UIButtonEvent>(); }

  /// Entries run after `onClick`, in the order of their adding. Gives the number that removes the entry.
  int AddClickEvent(std::function<void()> callback);
  bool RemoveClickEvent(int entry) { return onClickEvent.erase(entry) > 0; }
  static void PlaySoundClick();
  /// The sound comes from `PlaySoundClick`, which openers add beside their handler.
  void OnClickBtnSound() {}

  void OnClick() override;
  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;

  std::function<void()> onClick;
  std::function<void(bool pressed)> onPress;
  std::function<void(Vec2 delta)> onDrag;

 private:
  std::map<int, std::function<void()>> onClickEvent;
  int _nextEntry = 0;
};

}  // namespace km
