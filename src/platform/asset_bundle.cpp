#include "platform/asset_bundle.h"

#include "base/compression.h"
#include "base/files.h"

namespace km {
namespace {

constexpr size_t kCheckSize = 4;

std::string_view Take(std::string_view& bytes, size_t count) {
  if (count > bytes.size()) throw FormatError("the bundle is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

uint32_t TakeNumber(std::string_view& bytes, size_t size) {
  uint32_t number = 0;
  int shift = 0;
  for (const unsigned char byte : Take(bytes, size)) {
    number |= uint32_t{byte} << shift;
    shift += 8;
  }
  return number;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return nullptr;
  std::string_view content = Take(bytes, bytes.size() - kCheckSize);
  if (TakeNumber(bytes, kCheckSize) != Crc32(content)) return nullptr;

  auto bundle = std::make_shared<AssetBundle>();
  try {
    Take(content, kSignature.size());
    for (uint32_t left = TakeNumber(content, 4); left > 0; --left) {
      const std::string_view name = Take(content, TakeNumber(content, 2));
      const std::string_view asset = Take(content, TakeNumber(content, 4));
      bundle->_assets.emplace(name, std::make_shared<const std::string>(asset));
    }
  } catch (const FormatError&) {
    return nullptr;
  }
  return content.empty() ? bundle : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::FromFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? FromBytes(*bytes) : nullptr;
}

std::shared_ptr<const std::string> AssetBundle::LoadAsset(std::string_view name) const {
  const auto found = _assets.find(name);
  return found == _assets.end() ? nullptr : found->second;
}

}  // namespace km
