/*
 * Loads shipped assets by path and bundle assets by bundle and name, with one cache for texts and
 * another for bundle assets. Templates and pictures go straight to the engine's loader on each
 * call. Failed loads are not remembered as failures, so a later request tries again.
 */
#include "core/resources/resource_helper.h"

#include <fmt/format.h>

#include <map>

#include "core/resources/asset_bundle_manager.h"
#include "engine/draw/picture.h"
#include "engine/resources.h"

namespace km {
namespace {

EngineLocal<std::map<std::string, std::string>> cacheResDic;
EngineLocal<std::map<std::string, BundleAsset>> cacheBundleDic;

// The pointer leads into the map. Inserting other texts does not move it, but erasing the path or
// clearing the cache leaves it dangling.
const std::string* LoadText(const std::string& path) {
  if (const auto cached = cacheResDic->find(path); cached != cacheResDic->end()) return &cached->second;
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return nullptr;
  return &cacheResDic->emplace(path, std::move(*text)).first->second;
}

// Creates a null entry when there is none yet, so callers must test the result before using it.
// The key for bundle "9_ICE" and asset "a" is "9_ICE:a".
BundleAsset& CacheSlot(const std::string& bundle, const std::string& asset) {
  return (*cacheBundleDic)[fmt::format("{}:{}", bundle, asset)];
}

}  // namespace

template <class T>
const T* ResourceHelper::LoadResource(const std::string& path) {
  const T* asset = nullptr;
  if constexpr (std::is_same_v<T, Element>) asset = Resources::LoadTemplate(path);
  if constexpr (std::is_same_v<T, Picture>) asset = Resources::LoadPicture(path);
  if constexpr (std::is_same_v<T, std::string>) asset = LoadText(path);
  if (!asset) Log::Warning("can't load Object : {}", path);
  return asset;
}

// The template's body is visible only here, so a type without a line in this list fails to link
// elsewhere.
template const Element* ResourceHelper::LoadResource(const std::string&);
template const Picture* ResourceHelper::LoadResource(const std::string&);
template const std::string* ResourceHelper::LoadResource(const std::string&);

// Tries a template first, then a picture, then a text. The first two tests bypass LoadResource, so
// a path that is merely of another kind logs no warning.
ResourceHelper::AnyAsset ResourceHelper::LoadObject(const std::string& path) {
  if (const Element* prefab = Resources::LoadTemplate(path)) return prefab;
  if (Picture::IsBuilt(Resources::Folder() / path)) return LoadAssetTexture(path);
  if (const std::string* text = LoadAssetText(path)) return text;
  return {};
}

const Picture* ResourceHelper::GetAgeAtlas(int age) { return GetAgeAtlas(fmt::format("Age_{}", age)); }
const Picture* ResourceHelper::GetAgeAtlas(const std::string& name) { return LoadAssetTexture("Ages/" + name); }
const Picture* ResourceHelper::GetGroundImage(const std::string& name) { return LoadAssetTexture("Ground/" + name); }

const Picture* ResourceHelper::GetTableShopImage(int number) {
  return LoadAssetTexture(fmt::format("TablesShop/{}_SHOP", number));
}

const Picture* ResourceHelper::GetTableEffectImage(int number) {
  return LoadAssetTexture(fmt::format("TableTouchEff/{}", number));
}

BundleAsset ResourceHelper::LoadBundleAsset(const std::string& bundle, const std::string& asset) {
  BundleAsset& cached = CacheSlot(bundle, asset);
  if (!cached) cached = AssetBundleManager::Instance()->LoadAsset(bundle, asset);
  return cached;
}

void ResourceHelper::LoadBundleAssetAsync(const std::string& bundle, const std::string& asset,
                                          std::function<void(BundleAsset)> finish) {
  // With a cached asset, `finish` runs before this method returns.
  if (const BundleAsset cached = CacheSlot(bundle, asset)) return finish(cached);
  AssetBundleManager::Instance()->LoadAssetAsync(bundle, asset, [=](BundleAsset loaded) {
    // The slot is looked up anew, because ClearCache may have removed the earlier entry while the
    // load was under way.
    CacheSlot(bundle, asset) = loaded;
    finish(loaded);
  });
}

void ResourceHelper::UnLoadObject(const std::string& path) { cacheResDic->erase(path); }

// Text pointers handed out earlier become invalid, while a BundleAsset still held elsewhere keeps
// its bytes alive.
void ResourceHelper::ClearCache() {
  cacheResDic->clear();
  cacheBundleDic->clear();
}

}  // namespace km
