#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace km {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsScalarValue(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }
char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

bool IsUnreserved(char character) {
  return Lower(character) != Upper(character) ||
         std::string_view("0123456789-._~").find(character) != std::string::npos;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& position) {
  constexpr char32_t kLeastForTailLength[] = {0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead > 0xF4) return kReplacementCharacter;

  const size_t tailLength = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() - position < tailLength) return kReplacementCharacter;
  char32_t codePoint = lead & (0x3F >> tailLength);
  for (const unsigned char byte : text.substr(position, tailLength)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  if (codePoint < kLeastForTailLength[tailLength] || !IsScalarValue(codePoint)) return kReplacementCharacter;
  position += tailLength;
  return codePoint;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  for (size_t position = 0; position < text.size();) codePoints += NextCodePoint(text, position);
  return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  constexpr unsigned char kLeadForTailLength[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsScalarValue(codePoint)) codePoint = kReplacementCharacter;
  int tailLength = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  text += static_cast<char>(kLeadForTailLength[tailLength] | codePoint >> 6 * tailLength);
  while (tailLength-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * tailLength & 0x3F));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t found = text.find(from); !from.empty() && found != std::string_view::npos; found = text.find(from)) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

bool IsSpace(char character) { return kWhiteSpace.find(character) != std::string_view::npos; }

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }

std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ToHex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string UrlEscape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    if (IsUnreserved(character)) {
      escaped += character;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return escaped;
}

std::string UrlUnescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    unsigned char byte = 0;
    const bool isEscape = text.front() == '%' && text.size() >= 3 &&
                          std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    plain += isEscape ? static_cast<char>(byte) : text.front();
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return plain;
}

}  // namespace km
