#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace km {

class UILabel;
class UIPanel;
class UIPopupBase;
class UIRoot;
class UISprite;
class UIWidget;
enum class TextAlign;

enum class UIPopupMsg { Ok, Cancel, Custom };
enum class UIPopupPrefab { Ok, OkCancel };
enum class UIPopupTween { None, Tween, SlideInLeft, SlideInRight, SlideInBottom };

/// A popup's answer.
struct PopupParameter {
  UIPopupMsg msg = UIPopupMsg::Ok;
  int param = 0;  ///< each popup's own code for the choice
  std::any obj;
};

/// Told that a popup has closed; it reads `popupParam` and pops the popup.
using PopupMessage = std::function<void(UIPopupBase*)>;

/// The curves of the popups' animations, on the wrapper template.
class UIPopupBaseCurve : public Component {
 public:
  enum Entry { kSlideIn, kScaleIn, kSlideOut, kRise, kSink };

  std::vector<Curve> curveList;

  void Load(const Element& element) override;
};

/// The base of every popup, and the stack of open ones. A push wraps the template "UIPopup/NAME" in a dim background
/// and lays it above all others. A popup takes touches only between its two animations, and closes once.
///
/// The component's element may name the labels, `title="popup/Title" text="popup/Text"`, and the animation,
/// `tween="none|scale|left|right|bottom"`. Buttons can `click` OnPopupOk, OnPopupCancel, OnPopupCustom and
/// PlaySoundBtnClick.
class UIPopupBase : public Component {
 public:
  static constexpr int PopupBaseDepth = 1000;

  /// Null when there is no such template.
  static UIPopupBase* Push(const std::string& name);
  /// Also null when the template's popup is no T.
  template <class T>
  static T* Push(const std::string& name) {
    return dynamic_cast<T*>(Push(name));
  }
  /// The plain notice; see also notices.h.
  static UIPopupBase* Push(UIPopupPrefab type);
  static UIPopupBase* Push(Node* object);

  /// Takes a popup off the stack and destroys it at the end of the frame.
  static void Pop(UIPopupBase* popup);
  static void Pop() { Pop(CurrentPopup()); }
  static void Clear();

  static int PopupCount();
  /// These give null when there is no such popup. Positions count from the bottom.
  static UIPopupBase* CurrentPopup() { return CurrentPopupIndex(PopupCount() - 1); }
  static UIPopupBase* CurrentPopupIndex(int index);
  static UIPopupBase* GetPopupTagName(std::string_view tag);
  /// Changes only the order of the stack, not the depths.
  static void PopupToTop(UIPopupBase* popup);
  /// Popups dim what lies below them, and blur nothing.
  static void PopupBlurEnable(bool, float) {}
  /// The root below which the popups stand.
  static UIRoot* InitPopupRoot();

  /// The usual `onPopupMessage`: pops the popup, then hands its `param` on.
  void PopThen(std::function<void(int param)> next = {});
  /// Plays the closing animation and then tells `onPopupMessage`.
  void PopupClose();
  /// What the back key calls: `OnKeyBack`, if the popup takes input now.
  bool PressBackKey() { return IsCanTouch() && OnKeyBack(); }

  // Each sets the answer and closes, unless an animation runs.
  virtual void OnPopupOk() { Answer(UIPopupMsg::Ok); }
  virtual void OnPopupCancel() { Answer(UIPopupMsg::Cancel); }
  virtual void OnPopupCustom() { Answer(UIPopupMsg::Custom); }
  void OnMessageParam(UIPopupMsg msg, int param, std::any obj = {});
  void OnExecuteMessage();

  virtual void SetButtonType(UIPopupPrefab) {}
  // Without their label these read as empty and set nothing.
  virtual std::string PopupTitle() const;
  virtual std::string PopupText() const;
  virtual void SetPopupTitle(std::string_view text);
  virtual void SetPopupText(std::string_view text);
  void SetPopupTextAlign(TextAlign align);
  bool EnableText() const;
  void SetEnableText(bool enabled);

  float BGAlpha() const;
  void SetBGAlpha(float alpha);
  Color BGColor() const;
  void SetBGColor(Color color);
  bool EnableBG() const;
  void SetEnableBG(bool enabled);
  bool PopupEnable() const { return popupRoot->IsActiveSelf(); }
  void SetPopupEnable(bool enabled) { popupRoot->SetActive(enabled); }

  bool IsCanTouch() const { return isCanTouch && !isPopupTween && !_isClosed; }
  void SetCanTouch(bool can);
  bool IsPopupTweening() const { return isPopupTween; }
  /// From the start of the closing animation on.
  bool IsClosed() const { return _isClosed; }

  int popupDepthBase() const { return popDepth * PopupBaseDepth; }
  void AddPopupBaseDepth(int amount);
  void SetTouchBlockLowDepth();
  static float GetPixelSizeAdjustment();
  static void PlaySoundBtnClick();

  /// Overrides call this first.
  void Load(const Element& element) override;
  void Awake() final;
  void Start() final;
  void OnDestroy() final;

  std::string popupTagName;  ///< the template's name
  PopupParameter popupParam;
  UIPopupTween popupTween = UIPopupTween::Tween;
  PopupMessage onPopupMessage;
  std::function<void()> OnClickBackground;
  bool isKeyBackUsed = true;

 protected:
  /// On creation: popups find their widgets here.
  virtual void OnAwake() {}
  /// At the end of the push.
  virtual void OnPopupInit() {}
  /// Just before the opening animation.
  virtual void OnStart() {}
  virtual void OnOpenComplete() {}
  virtual void OnCloseComplete() {}
  virtual void OnDestoryPopup() {}
  virtual void OnClickBackgroundPopup();
  /// Runs `CloseByBackKey` when `isKeyBackUsed`.
  virtual bool OnKeyBack();
  virtual void CloseByBackKey() { OnPopupCancel(); }
  virtual void OnPopupTweenOpen(std::function<void()> finish);
  virtual void OnPopupTweenClose(std::function<void()> finish);

  /// Closes with Ok and the popup's own code.
  void CloseWith(int param) { OnMessageParam(UIPopupMsg::Ok, param); }

  Ref<Node> popupRoot;  ///< the wrapper
  Ref<UISprite> popupBaseBG;
  Ref<UILabel> popupTitle;
  Ref<UILabel> popupText;

 private:
  static Node* MakeWrapper();
  void TakeWrapper(Node& wrapper);
  void RaisePanels();
  void RefreshShield();
  void Answer(UIPopupMsg msg);
  void PlayTween(Tween tween, std::function<void()> finish);
  Curve CurveOf(UIPopupBaseCurve::Entry entry) const;

  Ref<UIWidget> popupTouchBlcok;
  Ref<UIPopupBaseCurve> popupBaseCurve;
  Ref<UIPanel> _shield;  ///< covers the popup while it takes no touches
  Tween _tween;
  int popDepth = 0;
  bool isCanTouch = false;
  bool isPopupTween = false;
  bool _isClosed = false;
};

}  // namespace km
