/*
 * Builds the overlay's views from templates and fills in their texts, pictures and sizes. Make
 * creates the kept root on first use and hangs each view under it; Open adds the answer callback
 * for views that are sheets. A sheet is a new node on each call and is destroyed by Sheet::Close,
 * while the banner is made once and then only shown and hidden. Banner and ad card draw their tips
 * from one shared counter, so each showing moves on to the next.
 */
#include "platform/overlay/overlay_screens.h"

#include "base/clock.h"
#include "base/format.h"
#include "engine/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/element.h"
#include "engine/scene/scenes.h"
#include "platform/overlay/carousel.h"
#include "platform/overlay/sheet.h"
#include "widgets/ui_label.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

// Interface units.
constexpr float kPhoneBannerHeight = 100;
constexpr float kTabletBannerHeight = 76;
constexpr float kNotchHeight = 84;
constexpr float kSharePictureSide = 400;

Node& Instantiate(const std::string& name, Node* parent) {
  const std::string path = "Prefab/StandIn/" + name;
  const Element* source = Resources::LoadTemplate(path);
  if (!source) throw AssetError(path + " is missing");
  return *Node::Instantiate(*source, parent);
}

void SetText(const Node& node, std::string_view path, std::string_view text) {
  node.Child<UILabel>(path)->SetText(text);
}

}  // namespace

// The first tip comes from the clock, so that the game's random numbers do not depend on the ads.
OverlayScreens::OverlayScreens(bool hasNotch) : _hasNotch(hasNotch), _nextTip(Clock::LocalNow().Second()) {}

Node& OverlayScreens::Make(const std::string& name) {
  // The root is made with the first view and not in the constructor, as the platform is built
  // before the engine.
  if (!_root) {
    _root = &Instantiate("Root", nullptr);
    Scenes::Keep(*_root);
  }
  return Instantiate(name, _root);
}

Sheet& OverlayScreens::Open(const std::string& name, std::function<void(bool)> onAnswer) {
  Sheet& sheet = *Make(name).Get<Sheet>();
  sheet.onAnswer = std::move(onAnswer);
  return sheet;
}

void OverlayScreens::ShowBanner(BannerSize size) {
  if (!_banner) _banner = &Make("AdBanner");
  const float height = size == BannerSize::Phone320x50 ? kPhoneBannerHeight : kTabletBannerHeight;
  // Positions count from the middle of the screen, so half the height is its upper edge. For a
  // height of 1280, a notch and the phone banner: 640 - 84 = 556, and the banner's centre lies at
  // 556 - 50 = 506.
  const float top = Screen::Height() / 2 - (_hasNotch ? kNotchHeight : 0);
  _banner->Child<UISprite>("Back")->SetSize(Screen::Width(), height);
  _banner->SetLocalPosition({0, top - height / 2, 0});
  _banner->Child<Carousel>("Tips")->Select(_nextTip++);
  _banner->SetActive(true);
}

void OverlayScreens::HideBanner() {
  if (_banner) _banner->SetActive(false);
}

void OverlayScreens::ShowAdCard(float watchSeconds, std::function<void(bool)> onClosed) {
  Sheet& card = Open("AdCard", std::move(onClosed));
  card.Child<Carousel>("Tips")->Select(_nextTip++);
  const bool isRewarded = watchSeconds > 0;
  SetText(card.GetNode(), "Close/Label", Text(isRewarded ? "standin_ad_collect" : "standin_ad_continue"));
  card.Child("Close")->SetActive(!isRewarded);
  card.Child("Countdown")->SetActive(isRewarded);
  card.Child("Skip")->SetActive(isRewarded);
  // The back key follows the Close button: it answers false while the countdown runs and true once
  // Close is visible.
  card.backAccepts = !isRewarded;
  if (isRewarded) PlayCountdown(card, watchSeconds);
}

void OverlayScreens::PlayCountdown(Sheet& card, float seconds) const {
  const auto show = [&card, seconds, format = Text("standin_ad_countdown")](float share) {
    card.Child<UISlider>("Countdown/Bar")->SetValue(share);
    // Rounded up, so that 0 appears only at the very end: of 15 seconds, a share of 0.5 leaves 7.5
    // and shows 8.
    SetText(card.GetNode(), "Countdown/Label", Format(format, static_cast<int>(std::ceil(seconds * (1 - share)))));
  };
  // Sets the bar and the label before the tween's first step, so the template's own values are not
  // seen.
  show(0);
  // Linear progress keeps the label in step with real seconds, and unscaled time keeps it
  // independent of the game's time scale.
  Tween::Progress(card.GetNode(), seconds, show).Eased(Ease::Linear).Unscaled().OnComplete([&card] {
    card.Child("Countdown")->SetActive(false);
    card.Child("Skip")->SetActive(false);
    card.Child("Close")->SetActive(true);
    card.backAccepts = true;
  });
}

void OverlayScreens::ShowPurchase(const std::string& title, const std::string& price,
                                  std::function<void(bool)> onAnswer) {
  const Node& sheet = Open("StoreSheet", std::move(onAnswer)).GetNode();
  SetText(sheet, "popup/Product", title);
  SetText(sheet, "popup/Price", price);
}

void OverlayScreens::ShowScores(const std::string& account, const std::vector<Score>& scores) {
  const Node& sheet = Open("ScoresSheet").GetNode();
  SetText(sheet, "popup/Account", account);
  const Node& rows = *sheet.Child("popup/Rows");
  // Stops at the shorter of the two: surplus scores are left out and surplus rows stay as the
  // template has them.
  for (int i = 0; i < rows.ChildCount() && i < std::ssize(scores); ++i) {
    SetText(*rows.ChildAt(i), "Title", Text(scores[i].titleId));
    SetText(*rows.ChildAt(i), "Value", Format("{0:N0}", scores[i].best));
  }
}

void OverlayScreens::ShowAchievements(const std::string& account, const std::vector<Achievement>& achievements) {
  const Node& sheet = Open("AchievementsSheet").GetNode();
  SetText(sheet, "popup/Account", account);
  sheet.Child("popup/Empty")->SetActive(achievements.empty());
  const Node& cells = *sheet.Child("popup/Cells");
  for (int i = 0; i < cells.ChildCount(); ++i) {
    Node& cell = *cells.ChildAt(i);
    // Cells past the last achievement are hidden, and the next line keeps them from indexing
    // beyond the list.
    cell.SetActive(i < std::ssize(achievements));
    if (!cell.IsActiveSelf()) continue;
    const auto& [number, steps, percent] = achievements[i];
    cell.Child<UISprite>("Icon")->SetSprite(percent >= 100 ? "item_trophy" : "item_star_empty");
    SetText(cell, "Title", Format(Text("standin_achievement"), number));
    // The percentage if there is one, else the bare step count: 40 percent shows 40%, while 0
    // percent with 12 steps shows 12.
    SetText(cell, "Value", percent > 0 ? Format("{0:N0}%", percent) : Format("{0:N0}", steps));
  }
}

void OverlayScreens::ShowShare(const ShareContent& content) {
  const Node& sheet = Open("ShareSheet").GetNode();
  SetText(sheet, "popup/Text", content.text);

  Image image = content.image.empty() ? Image() : Image::Load(content.image);
  sheet.Child("popup/Picture")->SetActive(!image.IsEmpty());
  sheet.Child("popup/NoPicture")->SetActive(image.IsEmpty());
  if (image.IsEmpty()) return;
  // Read before the image is moved away below.
  const Vec2 pixels(image.width, image.height);
  UITexture& picture = *sheet.Child<UITexture>("popup/Picture/Image");
  picture.SetImage(std::move(image));
  // The longer side becomes 400 and the ratio stays: 1600 by 800 gives 400 by 200.
  picture.SetSize(pixels * kSharePictureSide / std::max(pixels.x, pixels.y));
  SetText(sheet, "popup/Picture/Path", content.image.string());
}

void OverlayScreens::ShowPrivacy(const std::filesystem::path& analyticsFile) {
  SetText(Open("PrivacySheet").GetNode(), "popup/Path", analyticsFile.string());
}

}  // namespace km
