#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/asset_bundle_info.h"
#include "core/resources/resource_helper.h"
#include "core/singleton.h"

namespace km {

class AssetBundle;

/// `code` is 0, the HTTP status of a failed request, or one of AssetBundleManager's own.
using OnFinishDownload = std::function<void(bool success, int code, const std::string& error)>;
using OnDownloadProgress = std::function<void(float progress)>;

/// Fetches the music bundles, from the cache or the server, and keeps the loaded ones.
class AssetBundleManager : public EngineSingleton<AssetBundleManager> {
 public:
  /// One for each age in order, then the music that belongs to none.
  static constexpr std::array kBundleNames = {"0_STONE",  "1_MIDDLE",    "2_INDUSTRIAL", "3_RELAXATION", "4_HALLOWEEN",
                                              "5_GLOBAL", "6_CHRISTMAS", "7_SPACE",      "8_JAPAN",      "9_ICE",
                                              "10_USA",   "11_CHINA",    "12_TURKEY",    "13_FRANCE",    "14_THAILAND",
                                              "15_SPAIN", "16_RUSSIA",   "common"};
  /// The registered bundle is gone; the download that this one waited for brought nothing; the response held no bundle.
  static constexpr int kBundleReleased = -11;
  static constexpr int kSharedDownloadFailed = -12;
  static constexpr int kNoBundleInResponse = -13;

  /// A loaded bundle and the number of its holders. Assets already taken from a bundle outlive it.
  struct AssetBundleReference {
    std::shared_ptr<AssetBundle> bundle;
    int count = 0;

    // Both give the new count. The last holder to leave releases the bundle.
    int Increase() { return ++count; }
    int Decrease();
    void Dispose() { bundle.reset(); }
  };

  static std::vector<AssetBundleInfo> GetAssetBundleInfoList();

  /// Loads and registers a bundle, and reports to `finish` exactly once. Requests for the same bundle share a download.
  Routine DownloadAssetBundle(std::string name, std::string url, Hash128 hash, OnFinishDownload finish = {},
                              OnDownloadProgress progress = {});
  Routine DownloadAssetBundle(std::string name, std::string url, std::uint32_t version, OnFinishDownload finish = {},
                              OnDownloadProgress progress = {});
  float GetDownloadProgress(const std::string& name) const;
  /// Tells `completion` whether the address answers with success within seven seconds.
  static Routine WebResponseCheck(std::string url, std::function<void(bool)> completion);

  /// Null, and an error line, when the bundle is not loaded or lacks the asset.
  BundleAsset LoadAsset(const std::string& bundle, const std::string& asset) const;
  void LoadAssetAsync(const std::string& bundle, const std::string& asset, std::function<void(BundleAsset)> finish);
  const AssetBundle* GetAssetBundle(const std::string& name) const;
  bool LoadAssetBundleFile(const std::string& name, const std::filesystem::path& path);
  /// Drops one holder, and with the last the bundle.
  void FreeAsset(const std::string& name);
  void FreeAllAssets();

 private:
  void OnDestroy() override { FreeAllAssets(); }
  void Register(const std::string& name, std::shared_ptr<AssetBundle> bundle);
  std::shared_ptr<BundleRequest> RunningDownload(const std::string& name) const;
  Routine LoadAssetProc(std::string bundle, std::string asset, std::function<void(BundleAsset)> finish);

  std::map<std::string, AssetBundleReference> assetReferenceDic;
  /// Weak, so that a download ends with the routine that asked for it.
  std::map<std::string, std::weak_ptr<BundleRequest>> loadingAssetBunldeDic;
};

}  // namespace km
