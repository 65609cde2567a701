#pragma once

#include <functional>
#include <string>

namespace km {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// In density-independent pixels.
enum class BannerSize { Phone320x50, Tablet970x90 };

enum class AdEvent {
  Loaded,
  LoadFailed,
  Expired,
  Shown,
  FailedToShow,
  Clicked,
  LeavingApplication,
  Rewarded,  ///< a rewarded ad ran to its end; comes before `Closed`
  Closed,
};

struct AdNotice {
  AdEvent event = AdEvent::Loaded;
  int errorCode = 0;
  std::string errorText;
};

struct AdImpression {
  std::string adGroupType;
  std::string adGroupName;
  std::string networkName;
};

/// The advertising service: a banner at the top centre of the screen, interstitials and rewarded videos.
class Advertising {
 public:
  virtual ~Advertising() = default;

  /// Prepares an ad unit. The other calls name only units that were prepared.
  virtual void Prepare(const std::string& unit, AdFormat format) = 0;
  /// Starts the service, and reports when it is ready for requests.
  virtual void Initialize(std::function<void()> onInitialized) = 0;

  /// One listener for each format.
  virtual void Subscribe(AdFormat format, std::function<void(const AdNotice&)> listener) = 0;
  virtual void SubscribeImpressions(std::function<void(const AdImpression&)> listener) = 0;

  /// Loads the banner and leaves it hidden.
  virtual void RequestBanner(const std::string& unit, BannerSize size) = 0;
  virtual void ShowBanner(const std::string& unit, bool show) = 0;

  /// These three serve interstitials and rewarded videos. Showing an ad uses it up.
  virtual void Load(const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;
};

}  // namespace km
