#include "core/resources/resource_helper.h"

#include <fmt/format.h>

#include <map>

#include "core/resources/asset_bundle_manager.h"
#include "engine/resources.h"

namespace km {
namespace {

EngineLocal<std::map<std::string, std::string>> cacheResDic;
EngineLocal<std::map<std::string, BundleAsset>> cacheBundleDic;

template <class T>
const T* WarnIfMissing(const T* asset, const std::string& path) {
  if (!asset) Log::Warning("can't load Object : {}", path);
  return asset;
}

BundleAsset& CacheSlot(const std::string& bundle, const std::string& asset) {
  return (*cacheBundleDic)[fmt::format("{}:{}", bundle, asset)];
}

}  // namespace

const Element* ResourceHelper::LoadAssetPrefab(const std::string& path) {
  return WarnIfMissing(Resources::LoadTemplate(path), path);
}

const Picture* ResourceHelper::LoadAssetTexture(const std::string& path) {
  return WarnIfMissing(Resources::LoadPicture(path), path);
}

const std::string* ResourceHelper::LoadAssetText(const std::string& path) {
  if (const auto cached = cacheResDic->find(path); cached != cacheResDic->end()) return &cached->second;
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return WarnIfMissing<std::string>(nullptr, path);
  return &cacheResDic->emplace(path, std::move(*text)).first->second;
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
  if (const BundleAsset cached = CacheSlot(bundle, asset)) return finish(cached);
  AssetBundleManager::Instance()->LoadAssetAsync(bundle, asset, [=](BundleAsset loaded) {
    CacheSlot(bundle, asset) = loaded;
    finish(loaded);
  });
}

void ResourceHelper::UnLoadObject(const std::string& path) { cacheResDic->erase(path); }

void ResourceHelper::ClearCache() {
  cacheResDic->clear();
  cacheBundleDic->clear();
}

}  // namespace km
