#pragma once

#include <functional>
#include <vector>

#include "core/singleton.h"

namespace km {

/// Decides what the back key does. Screens that are not popups register how they close on its stack.
class MessagePopupManager : public EngineSingleton<MessagePopupManager> {
 public:
  using CloseFunc = std::function<void(bool)>;

  void AddCloseFunc(CloseFunc close) { _popupOnStack.push_back(std::move(close)); }
  /// Drops the newest entry without calling it.
  void DeleteCloseFunc();
  void AllClearCloseFunc() { _popupOnStack.clear(); }

 private:
  void LateUpdate() override;
  void OnBackKey();
  /// Takes the newest entry off the stack and calls it. False when there is none.
  bool CloseTopScreen();

  std::vector<CloseFunc> _popupOnStack;
};

}  // namespace km
