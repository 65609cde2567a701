#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/format_error.h"

namespace km {

/// Reading of values in the invariant form: a sign, a decimal point, no grouping, white space around allowed.
/// A number out of range or not finite is malformed. Booleans are "true" and "false" in any letter case.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

/// These throw FormatError for a malformed text.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace km
