#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/asset_bundle.h"

namespace km {

class HttpClient;
struct HttpTransfer;

/// A bundle's 128-bit version.
struct Hash128 {
  uint64_t high = 0;
  uint64_t low = 0;

  bool operator==(const Hash128&) const = default;
};

/// What the cache files a bundle under.
struct CachedAssetBundle {
  std::string name;
  Hash128 hash;
};

/// A bundle on its way from the cache or the server. Poll it each frame; letting go of it aborts it.
class BundleRequest {
 public:
  bool isDone = false;  ///< true from the start for a cached bundle
  int responseCode = 0;
  std::string error;                    ///< set for a network or HTTP error, a stalled download among them
  std::shared_ptr<AssetBundle> bundle;  ///< none after an error, and when the response held no bundle

  /// From 0 to 1.
  float Progress() const;

 private:
  friend class BundleCache;
  std::shared_ptr<HttpTransfer> _transfer;
};

/// Keeps downloaded bundles on disk, one version of each, and serves them without the network. It is ready from the
/// start.
class BundleCache {
 public:
  BundleCache(std::filesystem::path folder, HttpClient& http);

  /// A damaged copy is dropped, and counts as missing.
  bool IsVersionCached(const CachedAssetBundle& key) const;
  void MarkAsUsed(const CachedAssetBundle& key) const;

  [[nodiscard]] std::shared_ptr<BundleRequest> Request(const std::string& url, const CachedAssetBundle& key);
  /// The file that holds, or would hold, a version.
  std::filesystem::path PathOf(const CachedAssetBundle& key) const;

 private:
  std::shared_ptr<AssetBundle> Load(const CachedAssetBundle& key) const;
  void Keep(const CachedAssetBundle& key, const std::string& bytes) const;

  std::filesystem::path _folder;
  HttpClient& _http;
};

}  // namespace km
