// The stack of open popups, and how a popup is wrapped and layered.

#include <algorithm>

#include "core/resources/resource_helper.h"
#include "core/ui/ui_button_event.h"
#include "core/ui/ui_popup_base.h"
#include "engine/engine_local.h"
#include "engine/scene/element.h"
#include "engine/scene/scenes.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

/// Bottom first. A popup leaves it when it is destroyed, at the latest.
EngineLocal<std::vector<UIPopupBase*>> listPopup;
// InitPopupRoot searches again whenever this reads as null, and otherwise skips the search.
EngineLocal<Ref<UIRoot>> CacheUIRoot;

// A node found by name counts only if it carries a UIRoot. "UIPopupRoot" wins over "UI Root", then
// comes the first root there is, and a new one is made only when there is none.
UIRoot* FindPopupRoot() {
  for (const char* name : {"UIPopupRoot", "UI Root"}) {
    const Node* node = Scenes::Find(name);
    if (node && node->Get<UIRoot>()) return node->Get<UIRoot>();
  }
  UIRoot* first = UIRoot::First();
  return first ? first : UIRoot::Create();
}

}  // namespace

UIRoot* UIPopupBase::InitPopupRoot() {
  if (!*CacheUIRoot) *CacheUIRoot = FindPopupRoot();
  return *CacheUIRoot;
}

float UIPopupBase::GetPixelSizeAdjustment() { return InitPopupRoot()->PixelSizeAdjustment(); }

Node* UIPopupBase::MakeWrapper() {
  const Element* wrapper = ResourceHelper::LoadAssetPrefab("UIPopup/ui_popup_base");
  // A missing popup template gives null, but no popup can stand without the wrapper, so its
  // absence is an error.
  if (!wrapper) throw AssetError("UIPopup/ui_popup_base is missing");
  return Node::Instantiate(*wrapper, &InitPopupRoot()->GetNode());
}

UIPopupBase* UIPopupBase::Push(const std::string& name) {
  const Element* prefab = ResourceHelper::LoadAssetPrefab("UIPopup/" + name);
  if (!prefab) return nullptr;
  // Made below the root, so that its anchors are right from the start.
  Node* object = Node::Instantiate(*prefab, &InitPopupRoot()->GetNode());
  object->name = name;
  object->SetLocalPosition(Vec3(0));
  object->SetLocalRotation(kNoRotation);
  object->SetLocalScale(Vec3(1));
  return Push(object);
}

UIPopupBase* UIPopupBase::Push(UIPopupPrefab type) {
  UIPopupBase* popup = Push("ui_popup_common");
  // The buttons are set after the push, because OnAwake must have found them by then.
  if (popup) popup->SetButtonType(type);
  return popup;
}

UIPopupBase* UIPopupBase::Push(Node* object) {
  if (!object) return nullptr;
  UIPopupBase* popup = object->GetOrAdd<UIPopupBase>();
  popup->popupTagName = object->name;
  // The level is one above that of the last popup on the stack. The first popup gets level 1 and
  // base depth 1000, the next level 2 and 2000.
  popup->popDepth = listPopup->empty() ? 1 : listPopup->back()->popDepth + 1;
  popup->TakeWrapper(*MakeWrapper());
  popup->RaisePanels();
  // The popup joins the stack before OnPopupInit runs, so there it already is the current popup.
  listPopup->push_back(popup);

  // From here on the popup hangs below its wrapper, which is why Pop needs to hide and destroy
  // only the wrapper.
  object->SetParent(popup->popupRoot, false);
  object->SetLayer(popup->popupRoot->Layer());
  popup->OnPopupInit();
  return popup;
}

void UIPopupBase::TakeWrapper(Node& wrapper) {
  popupRoot = &wrapper;
  popupBaseBG = wrapper.Child<UISprite>("ui_base_bg");
  popupTouchBlcok = wrapper.Child<UIWidget>("ui_touch_block");
  popupBaseCurve = wrapper.Get<UIPopupBaseCurve>();
  _shield = wrapper.Child<UIPanel>("ui_touch_shield");
  UIButtonEvent::Get(&popupTouchBlcok->GetNode())->onClick = Bind([this] { OnClickBackgroundPopup(); });
}

/// Lifts the popup's panels to its level, with the wrapper just below them and the shield above.
void UIPopupBase::RaisePanels() {
  int lowest = popupDepthBase();
  int highest = popupDepthBase();
  for (UIPanel* panel : GetNode().GetAllInChildren<UIPanel>()) {
    // The panels keep their order among themselves. At level 2, panels at 0 and 5 go to 2000 and
    // 2005, the wrapper to 1999 and the shield to 2006. The amount is added, so a second call
    // would lift them again.
    panel->SetDepth(panel->Depth() + popupDepthBase());
    lowest = std::min(lowest, panel->Depth() - 1);
    highest = std::max(highest, panel->Depth());
  }
  popupRoot->Get<UIPanel>()->SetDepth(lowest);
  _shield->SetDepth(highest + 1);
}

void UIPopupBase::AddPopupBaseDepth(int amount) {
  // Starting at the wrapper moves background, popup and shield alike. The popup's level, and so
  // popupDepthBase, stays as it was.
  for (UIPanel* panel : popupRoot->GetAllInChildren<UIPanel>()) panel->SetDepth(panel->Depth() + amount);
}

void UIPopupBase::Pop(UIPopupBase* popup) {
  // Null, or a popup that has already left the stack, ends here, so a wrapper is destroyed once.
  if (std::erase(*listPopup, popup) == 0 || !popup->popupRoot) return;
  popup->popupRoot->SetActive(false);
  popup->popupRoot->Destroy();
}

void UIPopupBase::Clear() {
  while (PopupCount() > 0) Pop();
}

int UIPopupBase::PopupCount() { return static_cast<int>(listPopup->size()); }

UIPopupBase* UIPopupBase::CurrentPopupIndex(int index) {
  // An empty stack makes CurrentPopup ask for index -1, which gives null.
  return index >= 0 && index < PopupCount() ? (*listPopup)[index] : nullptr;
}

UIPopupBase* UIPopupBase::GetPopupTagName(std::string_view tag) {
  // The search runs from the bottom, so of two popups with the same name the lower one is found.
  const auto found = std::ranges::find(*listPopup, tag, &UIPopupBase::popupTagName);
  return found == listPopup->end() ? nullptr : *found;
}

void UIPopupBase::PopupToTop(UIPopupBase* popup) {
  if (std::erase(*listPopup, popup) > 0) listPopup->push_back(popup);
}

}  // namespace km
