/*
 * Serves a bundle from disk when a readable copy is there, and otherwise downloads, checks and
 * stores it. Each name has its own folder, in which the file name is the version's hash. Load
 * serves both the first lookup and the re-reading of a bundle just stored. The download callback
 * uses the cache itself, so the cache must outlive the requests under way.
 */
#include "platform/bundle_cache.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/http_client.h"

namespace km {
namespace {

constexpr double kStallSeconds = 15;
constexpr size_t kMaxBundleSize = 64 << 20;

}  // namespace

// A request served from disk has no transfer, so isDone has to be tested first.
float BundleRequest::Progress() const { return isDone ? 1 : _transfer->progress; }

BundleCache::BundleCache(std::filesystem::path folder, HttpClient& http) : _folder(std::move(folder)), _http(http) {}

// Reads the whole file to check it, so each question costs a full pass over the bundle.
bool BundleCache::IsVersionCached(const CachedAssetBundle& key) const { return Load(key) != nullptr; }

void BundleCache::MarkAsUsed(const CachedAssetBundle& key) const {
  std::error_code ignored;
  std::filesystem::last_write_time(PathOf(key), std::filesystem::file_time_type::clock::now(), ignored);
}

std::shared_ptr<BundleRequest> BundleCache::Request(const std::string& url, const CachedAssetBundle& key) {
  auto request = std::make_shared<BundleRequest>();
  request->bundle = Load(key);
  request->isDone = request->bundle != nullptr;
  if (request->isDone) return request;

  // The request owns the transfer, so it outlives this callback.
  auto onDone = [this, key, &waiting = *request](const HttpTransfer& transfer) {
    waiting.isDone = true;
    waiting.responseCode = transfer.status;
    waiting.error = transfer.errorText;
    if (waiting.error.empty()) waiting.bundle = AssetBundle::FromBytes(transfer.body);
    // Bytes that do not parse are not stored, so an older version on disk survives a bad download.
    if (!waiting.bundle) return;
    Keep(key, transfer.body);
    // The copy in memory serves only when the disk has no room.
    if (std::shared_ptr<AssetBundle> kept = Load(key)) waiting.bundle = std::move(kept);
  };
  request->_transfer =
      _http.Send({.url = url, .stallTimeout = kStallSeconds, .maxResponseSize = kMaxBundleSize}, onDone);
  return request;
}

std::filesystem::path BundleCache::PathOf(const CachedAssetBundle& key) const {
  // The fixed width keeps the two halves apart: high 1 and low 255 give
  // 000000000000000100000000000000ff.abk.
  return _folder / (UrlEscape(key.name) + ".versions") / fmt::format("{:016x}{:016x}.abk", key.hash.high, key.hash.low);
}

std::shared_ptr<AssetBundle> BundleCache::Load(const CachedAssetBundle& key) const {
  std::shared_ptr<AssetBundle> bundle = AssetBundle::FromFile(PathOf(key));
  std::error_code ignored;
  // The removal succeeds only if something was there, so a plain miss gives no warning.
  if (!bundle && std::filesystem::remove(PathOf(key), ignored)) {
    Log::Warning("The cached bundle {} was damaged and is dropped", key.name);
  }
  return bundle;
}

void BundleCache::Keep(const CachedAssetBundle& key, const std::string& bytes) const {
  const std::filesystem::path path = PathOf(key);
  std::error_code ignored;
  // Clears the name's whole folder, and with it the other versions.
  std::filesystem::remove_all(path.parent_path(), ignored);
  WriteFile(path, bytes);
}

}  // namespace km
