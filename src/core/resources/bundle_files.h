#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Names and bytes of bundle files.

namespace km {

bool IsAssetBundle(std::string_view url);
std::string GetBundleName(std::string_view url);
bool IsHeaderAssetBundle(std::string_view bytes);

/// The optional cipher of a bundle file: a header, then the bytes under the settings' asset key.
std::string AssetEncrypt(std::string_view bytes);
/// Data without the header comes back unchanged.
std::string AssetDecrypt(std::string_view bytes);
bool FileWriteAssetEncrypt(const std::filesystem::path& path, std::string_view bytes);
/// None when the file cannot be read.
std::optional<std::string> FileReadAssetDecrypt(const std::filesystem::path& path);

}  // namespace km
