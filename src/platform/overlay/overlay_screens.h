/*
 * Declares the screens that the local platform draws over the game: the public calls show and hide
 * views, and the private helpers create them and run the ad countdown. Root and banner start empty
 * and are filled on first use.
 */
#pragma once

#include "engine/ref.h"
#include "platform/screens.h"

namespace km {

class Node;
class Sheet;

/// Draws the stand-ins above the game, from the templates in "Prefab/StandIn". They survive scene changes.
class OverlayScreens final : public Screens {
 public:
  explicit OverlayScreens(bool hasNotch);

  void ShowBanner(BannerSize size) override;
  void HideBanner() override;
  void ShowAdCard(float watchSeconds, std::function<void(bool)> onClosed) override;
  void ShowPurchase(const std::string& title, const std::string& price, std::function<void(bool)> onAnswer) override;
  void ShowScores(const std::string& account, const std::vector<Score>& scores) override;
  void ShowAchievements(const std::string& account, const std::vector<Achievement>& achievements) override;
  void ShowShare(const ShareContent& content) override;
  void ShowPrivacy(const std::filesystem::path& analyticsFile) override;

 private:
  Node& Make(const std::string& name);
  // The default empty answer suits sheets that only inform, as Sheet::Close skips an empty one.
  Sheet& Open(const std::string& name, std::function<void(bool)> onAnswer = {});
  void PlayCountdown(Sheet& card, float seconds) const;
  // Until the game installs a lookup, the id itself is shown.
  std::string Text(std::string_view id) const { return text ? text(id) : std::string(id); }

  const bool _hasNotch;
  Ref<Node> _root;
  Ref<Node> _banner;
  int _nextTip;
};

}  // namespace km
