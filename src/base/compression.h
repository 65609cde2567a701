#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/format_error.h"

namespace km {

inline constexpr size_t kDefaultInflateLimit = 16 << 20;

/// A zlib stream (RFC 1950) at the default level.
std::string ZlibCompress(std::string_view bytes);
/// Throws FormatError when the stream is damaged, is cut short or holds more than `limit` bytes.
std::string ZlibDecompress(std::string_view stream, size_t limit = kDefaultInflateLimit);

/// `before` is the sum of the bytes that came before these.
uint32_t Crc32(std::string_view bytes, uint32_t before = 0);

}  // namespace km
