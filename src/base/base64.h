#pragma once

#include <string>
#include <string_view>

#include "base/format_error.h"

namespace km {

/// The standard alphabet with "=" padding and no line breaks (RFC 4648).
std::string Base64Encode(std::string_view bytes);
/// Skips white space; throws FormatError for any other foreign character and for wrong padding.
std::string Base64Decode(std::string_view text);

}  // namespace km
