/*
 * Downloads bundles or loads them from files, keeps them registered by name with a reference
 * count, and hands out their assets. A download is listed in loadingAssetBunldeDic while it runs,
 * and its bundle moves to assetReferenceDic on success. Later callers for the same name wait for
 * that download instead of starting another. FreeAsset drops a reference, and the entry goes when
 * none is left.
 */
#include "core/resources/asset_bundle_manager.h"

#include <fmt/format.h>

#include "base/settings.h"
#include "base/text.h"
#include "engine/time.h"
#include "platform/asset_bundle.h"
#include "platform/http_client.h"
#include "platform/platform.h"

namespace km {
namespace {

// Part of the cache key through Hash128, so raising it makes copies cached under the old number
// stop matching.
constexpr std::uint32_t kBundleVersion = 1;
constexpr float kProbeSeconds = 7;

/// The server files each bundle under the release that brought it.
std::string_view ReleaseOf(std::string_view bundle) {
  // Names are compared in upper case, before the URL lowers them. A bundle without a line here is
  // requested under v1.4.7.
  if (bundle == "14_THAILAND") return "v1.5.1";
  if (bundle == "15_SPAIN" || bundle == "16_RUSSIA") return "v1.5.3";
  return "v1.4.7";
}

void Succeed(const OnFinishDownload& finish) {
  if (finish) finish(true, 0, {});
}

void Fail(const OnFinishDownload& finish, int code, const std::string& error, std::string_view logLine = {}) {
  Log::Error("AssetBundleManager : {}", logLine.empty() ? error : logLine);
  if (finish) finish(false, code, error);
}

}  // namespace

std::vector<AssetBundleInfo> AssetBundleManager::GetAssetBundleInfoList() {
  std::vector<AssetBundleInfo> bundles;
  for (const char* name : kBundleNames) {
    // 15_SPAIN gives the base address followed by "v1.5.3%2F15_spain.abk?alt=media", where %2F is
    // an encoded slash.
    const std::string url =
        fmt::format("{}{}%2F{}.abk?alt=media", Platform::Get().settings.bundleUrl, ReleaseOf(name), ToLower(name));
    bundles.emplace_back(name, kBundleVersion, std::vector{url});
  }
  return bundles;
}

Routine AssetBundleManager::DownloadAssetBundle(std::string name, std::string url, std::uint32_t version,
                                                OnFinishDownload finish, OnDownloadProgress progress) {
  return DownloadAssetBundle(std::move(name), std::move(url), Hash128{0, version}, std::move(finish),
                             std::move(progress));
}

// The parameters are taken by value because the routine outlives the call, and references could
// dangle after the first wait.
Routine AssetBundleManager::DownloadAssetBundle(std::string name, std::string url, Hash128 hash,
                                                OnFinishDownload finish, OnDownloadProgress progress) {
  if (assetReferenceDic.contains(name) || RunningDownload(name)) {
    // Chosen before the wait, while it is still known whether the name was registered or only
    // being downloaded.
    const int failure = assetReferenceDic.contains(name) ? kBundleReleased : kSharedDownloadFailed;
    while (RunningDownload(name)) {
      if (progress) progress(GetDownloadProgress(name));
      co_await NextFrame{};
    }
    GetAssetBundle(name) ? Succeed(finish) : Fail(finish, failure, "Downloaded data but the actual data is null.");
    co_return;
  }

  const CachedAssetBundle key{name, hash};
  BundleCache& cache = Platform::Get().bundles;
  cache.MarkAsUsed(key);
  const std::shared_ptr<BundleRequest> request = cache.Request(url, key);
  // The map does not keep the request alive; the local pointer does. If this routine is dropped,
  // the entry can expire and waiting callers are released.
  loadingAssetBunldeDic[name] = request;
  while (!request->isDone) {
    co_await NextFrame{};
    if (progress) progress(request->Progress());
  }
  // No wait lies between this and Register, so a waiting caller that finds the download gone also
  // finds its bundle, if there is one.
  loadingAssetBunldeDic.erase(name);

  if (!request->error.empty()) {
    Fail(finish, request->responseCode, request->error,
         fmt::format("{} - {} - {}", request->responseCode, request->error, url));
  } else if (!request->bundle) {
    Fail(finish, kNoBundleInResponse, "Downloaded assetbundle is null");
  } else {
    Register(name, request->bundle);
    Succeed(finish);
  }
}

std::shared_ptr<BundleRequest> AssetBundleManager::RunningDownload(const std::string& name) const {
  const auto found = loadingAssetBunldeDic.find(name);
  return found == loadingAssetBunldeDic.end() ? nullptr : found->second.lock();
}

// Returns 0 when nothing is running too, so 0 does not tell a download that has just begun from
// one that has ended.
float AssetBundleManager::GetDownloadProgress(const std::string& name) const {
  const std::shared_ptr<BundleRequest> request = RunningDownload(name);
  return request ? Clamp01(request->Progress()) : 0;
}

Routine AssetBundleManager::WebResponseCheck(std::string url, std::function<void(bool)> completion) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeout = request.stallTimeout = kProbeSeconds;
  const std::shared_ptr<HttpTransfer> transfer = Platform::Get().http.Send(std::move(request));
  // Unscaled time keeps the limit working when game time is stopped. With frames of 0.5 s, the
  // loop gives up after 15 of them, once waited reaches 7.5.
  for (float waited = 0; !transfer->isDone && waited <= kProbeSeconds; waited += Time::UnscaledDelta()) {
    co_await NextFrame{};
  }

  const bool answered = transfer->isDone && !transfer->IsNetworkError() && !transfer->IsHttpError();
  // A failed or late answer becomes -1, which lies outside 200 to 299 and so reports false.
  const int status = answered ? transfer->status : -1;
  Log::Info("status_code : {}", status);
  completion(status >= 200 && status <= 299);
}

// Null for an unknown name and for an entry without a bundle. The register keeps ownership, so the
// pointer must not be held across FreeAsset.
const AssetBundle* AssetBundleManager::GetAssetBundle(const std::string& name) const {
  const auto found = assetReferenceDic.find(name);
  return found == assetReferenceDic.end() ? nullptr : found->second.bundle.get();
}

BundleAsset AssetBundleManager::LoadAsset(const std::string& bundle, const std::string& asset) const {
  const AssetBundle* loaded = GetAssetBundle(bundle);
  if (loaded && loaded->Contains(asset)) return loaded->LoadAsset(asset);
  Log::Error("Asset Load : can not found asset. {}, asset = {}", bundle, asset);
  return nullptr;
}

void AssetBundleManager::LoadAssetAsync(const std::string& bundle, const std::string& asset,
                                        std::function<void(BundleAsset)> finish) {
  StartRoutine(LoadAssetProc(bundle, asset, std::move(finish)));
}

Routine AssetBundleManager::LoadAssetProc(std::string bundle, std::string asset,
                                          std::function<void(BundleAsset)> finish) {
  const AssetBundle* loaded = GetAssetBundle(bundle);
  // Fetched before the wait, so the bundle pointer is not used after a frame in which it could
  // have been freed.
  const BundleAsset bytes = loaded ? loaded->LoadAsset(asset) : nullptr;
  if (bytes) {
    co_await NextFrame{};
  } else {
    Log::Error("Asset LoadAsync : not found asset. {}, asset = {}", bundle, asset);
  }
  finish(bytes);
}

bool AssetBundleManager::LoadAssetBundleFile(const std::string& name, const std::filesystem::path& path) {
  // Does not add a reference, so repeated loads of one name are undone by a single FreeAsset.
  if (GetAssetBundle(name)) return true;
  if (assetReferenceDic.contains(name)) {
    Log::Error("AssetBundleManager: Load assetbundle but the actual asetbundle data is null. {}", name);
    return false;
  }
  std::shared_ptr<AssetBundle> bundle = AssetBundle::FromFile(path);
  if (!bundle) {
    Log::Error("AssetBundleManager: Load assetbundle is null. {}, path = {}", name, path.string());
    return false;
  }
  Register(name, std::move(bundle));
  return true;
}

int AssetBundleManager::AssetBundleReference::Decrease() {
  if (--count < 1) Dispose();
  return count;
}

void AssetBundleManager::Register(const std::string& name, std::shared_ptr<AssetBundle> bundle) {
  // Replaces any entry of that name, together with its count.
  AssetBundleReference& reference = assetReferenceDic[name] = {std::move(bundle)};
  reference.Increase();
}

void AssetBundleManager::FreeAsset(const std::string& name) {
  const auto found = assetReferenceDic.find(name);
  if (found != assetReferenceDic.end() && found->second.Decrease() < 1) assetReferenceDic.erase(found);
}

void AssetBundleManager::FreeAllAssets() {
  // Walks a copy, because FreeAsset erases entries from the map, which would invalidate the
  // iterator and the name in use.
  for (const auto registered = assetReferenceDic; const auto& [name, reference] : registered) FreeAsset(name);
}

}  // namespace km
