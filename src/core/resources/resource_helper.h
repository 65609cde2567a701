#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace km {

class Picture;
struct Element;

/// The bytes of an asset in a bundle.
using BundleAsset = std::shared_ptr<const std::string>;

/// Loads the assets that ship with the game by their path, and keeps them. A missing one gives null and a warning.
class ResourceHelper {
 public:
  /// Nothing, a template, a picture or a text.
  using AnyAsset = std::variant<std::monostate, const Element*, const Picture*, const std::string*>;

  /// T is Element, Picture or std::string.
  template <class T>
  static const T* LoadResource(const std::string& path);
  /// For a path whose kind the caller does not know.
  static AnyAsset LoadObject(const std::string& path);

  static const Element* LoadAssetPrefab(const std::string& path) { return LoadResource<Element>(path); }
  static const Picture* LoadAssetTexture(const std::string& path) { return LoadResource<Picture>(path); }
  static const Picture* LoadAssetSprite(const std::string& path) { return LoadAssetTexture(path); }
  /// Valid until the path is unloaded.
  static const std::string* LoadAssetText(const std::string& path) { return LoadResource<std::string>(path); }
  static const std::string* LoadAssetBytes(const std::string& path) { return LoadAssetText(path); }

  static const Picture* GetAgeAtlas(int age);
  static const Picture* GetAgeAtlas(const std::string& name);
  static const Picture* GetGroundImage(const std::string& name);
  static const Picture* GetTableShopImage(int number);
  static const Picture* GetTableEffectImage(int number);

  static BundleAsset LoadBundleAsset(const std::string& bundle, const std::string& asset);
  static void LoadBundleAssetAsync(const std::string& bundle, const std::string& asset,
                                   std::function<void(BundleAsset)> finish);

  /// These release texts and bundle assets. Templates and pictures belong to the engine, whose widgets point to them.
  static void UnLoadObject(const std::string& path);
  static void ClearCache();
};

}  // namespace km
