#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace km {

/// Named assets packed into one file; docs/assets.md gives the format. An asset stays in the file until it is asked
/// for.
class AssetBundle {
 public:
  static constexpr std::string_view kSignature = "KMABK";

  /// None when the bytes are no bundle, or a damaged one.
  static std::shared_ptr<AssetBundle> FromBytes(std::string_view bytes);
  static std::shared_ptr<AssetBundle> FromFile(const std::filesystem::path& path);

  bool Contains(std::string_view name) const { return _assets.contains(name); }

  /// The asset's bytes, which may outlive the bundle; none for an unknown name or a file that fails now.
  std::shared_ptr<const std::string> LoadAsset(std::string_view name) const;

 private:
  struct Extent {
    size_t offset, size;
  };

  static std::shared_ptr<AssetBundle> FromStream(std::shared_ptr<std::istream> stream, size_t size);

  std::shared_ptr<std::istream> _stream;
  std::map<std::string, Extent, std::less<>> _assets;
};

}  // namespace km
