/*
 * Tells bundle files from others by address or leading bytes, derives their names, and reads and
 * writes them with an optional encryption layer. Writing and reading use the same key from the
 * platform settings, and the header in front of the encrypted bytes is what makes AssetDecrypt
 * decrypt at all.
 */
#include "core/resources/bundle_files.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/storage/crypt_util.h"
#include "platform/asset_bundle.h"
#include "platform/platform.h"

namespace km {
namespace {

constexpr std::string_view kFileCryptHeader = "CryptData";

const std::string& FileCryptKey() { return Platform::Get().settings.assetFileKey; }

// The size must exceed the header's, so bytes that consist of the header alone do not count.
bool HasHeader(std::string_view bytes, std::string_view header) {
  return bytes.size() > header.size() && bytes.starts_with(header);
}

}  // namespace

bool IsAssetBundle(std::string_view url) { return url.find(".abk", 1) != std::string_view::npos; }

// "x/9_ICE_Android.abk" gives "9_ICE"; an address that is no bundle, such as "x/y.png", loses
// folder and extension and gives "y".
std::string GetBundleName(std::string_view url) {
  const std::filesystem::path path(url);
  return IsAssetBundle(url) ? ReplaceAll(path.filename().string(), "_Android.abk", "") : path.stem().string();
}

bool IsHeaderAssetBundle(std::string_view bytes) { return HasHeader(bytes, AssetBundle::kSignature); }

std::string AssetEncrypt(std::string_view bytes) {
  return std::string(kFileCryptHeader) + CryptUtil::AesEncrypt(bytes, FileCryptKey());
}

std::string AssetDecrypt(std::string_view bytes) {
  if (!HasHeader(bytes, kFileCryptHeader)) return std::string(bytes);
  return CryptUtil::AesDecrypt(bytes.substr(kFileCryptHeader.size()), FileCryptKey());
}

bool FileWriteAssetEncrypt(const std::filesystem::path& path, std::string_view bytes) {
  return WriteFile(path, AssetEncrypt(bytes));
}

std::optional<std::string> FileReadAssetDecrypt(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return AssetDecrypt(*bytes);
}

}  // namespace km
