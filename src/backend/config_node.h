#pragma once

#include <filesystem>
#include <string>

namespace km {

/// The JSON of the database node "Config": the defaults, with the file, when it exists, laid over them as a merge patch
/// (RFC 7396), so that null removes a value. Throws FormatError when the file is malformed.
std::string ReadConfigNode(const std::filesystem::path& file);

}  // namespace km
