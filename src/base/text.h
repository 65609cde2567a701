#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace km {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code point at `position`, which moves past it. A malformed byte reads as kReplacementCharacter.
char32_t NextCodePoint(std::string_view text, size_t& position);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// White space and letter case are those of ASCII.
bool IsSpace(char character);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// Percent-encodes all but the unreserved characters of RFC 3986; a space becomes "%20".
std::string UrlEscape(std::string_view text);
/// Leaves "+" and malformed escapes as they are.
std::string UrlUnescape(std::string_view text);

}  // namespace km
