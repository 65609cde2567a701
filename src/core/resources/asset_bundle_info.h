#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bundle_cache.h"

namespace km {

/// One downloadable bundle: its name, its version, and the mirrors that have it.
class AssetBundleInfo {
 public:
  AssetBundleInfo(std::string name, std::uint32_t version, std::vector<std::string> urls)
      : _cachedBundle{std::move(name), {0, version}}, _urlList(std::move(urls)) {}

  const std::string& Name() const { return _cachedBundle.name; }
  std::uint32_t Verison() const { return static_cast<std::uint32_t>(_cachedBundle.hash.low); }
  const CachedAssetBundle& CachedBundle() const { return _cachedBundle; }

  int UrlIndex() const { return _urlIndex; }
  int UrlCount() const { return static_cast<int>(_urlList.size()); }
  /// The current mirror; empty when there is none.
  std::string Url() const { return _urlList.empty() ? std::string() : _urlList[_urlIndex]; }
  /// Moves on to the next mirror, after the last to the first.
  void AddUrlIndexCount() { _urlIndex = _urlIndex + 1 < UrlCount() ? _urlIndex + 1 : 0; }

 private:
  CachedAssetBundle _cachedBundle;
  std::vector<std::string> _urlList;
  int _urlIndex = 0;
};

}  // namespace km
