#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/advertising.h"
#include "platform/share_sheet.h"

namespace km {

/// What the local stand-ins for the store, the ads, the game services and the share sheet put on the screen.
class Screens {
 public:
  struct Score {
    std::string titleId;
    int64_t best = 0;
  };

  struct Achievement {
    int number = 0;  ///< counted from 1
    int64_t steps = 0;
    double percent = 0;
  };

  virtual ~Screens() = default;

  virtual void ShowBanner(BannerSize size) = 0;
  virtual void HideBanner() = 0;
  /// `onClosed` learns whether the card stayed for `watchSeconds`.
  virtual void ShowAdCard(float watchSeconds, std::function<void(bool watched)> onClosed) = 0;
  virtual void ShowPurchase(const std::string& title, const std::string& price,
                            std::function<void(bool buy)> onAnswer) = 0;
  virtual void ShowScores(const std::string& account, const std::vector<Score>& scores) = 0;
  virtual void ShowAchievements(const std::string& account, const std::vector<Achievement>& achievements) = 0;
  virtual void ShowShare(const ShareContent& content) = 0;
  virtual void ShowPrivacy(const std::filesystem::path& analyticsFile) = 0;

  /// Looks up a text id in the player's language. The game installs it.
  std::function<std::string(std::string_view id)> text;
};

}  // namespace km
