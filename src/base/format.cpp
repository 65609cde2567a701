/*
 * Fills "{index,width:pattern}" items in a format text with arguments written for a culture.
 * FormatArguments finds the items, FillItem splits each one and pads its result, and
 * ArgumentWriter picks the conversion by the argument's type. Numbers first become decimal digit
 * strings, then Layout turns the pattern into digit limits, and Lay rounds and assembles the text.
 * An empty optional at any of these stages means that the item does not fit, and its source text
 * is then copied unchanged.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/text.h"

namespace km {
namespace {

// Bounds both the digit count of a pattern and the width of an item, so a format text cannot ask
// for enormous padding.
constexpr int kMostDigits = 99;
constexpr int kDefaultDecimals = 2;
/// Digits beyond these are noise of the binary form.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

/// A number as decimal digits, so that rounding acts on what a reader would see.
struct Decimal {
  // The sign is kept apart from the digits, so rounding works on the magnitude. The whole part may
  // be empty, as for 0.5.
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// Digit limits for Lay. The prefix and suffix are views into the pattern, which must outlive the
// layout.
struct NumberLayout {
  size_t leastWhole = 1;
  size_t leastFraction = 0;
  size_t mostFraction = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

Decimal ToDecimal(int64_t number) {
  const auto bits = static_cast<uint64_t>(number);
  // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude does not
  // fit the signed type.
  return {number < 0, std::to_string(number < 0 ? 0 - bits : bits), ""};
}

Decimal ToDecimal(double number, int significantDigits) {
  // One digit stands before the point, hence one less after it. 1234.5 with 15 digits gives
  // "1.23450000000000e+03".
  const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
  const size_t mark = scientific.find('e');
  std::string digits = ReplaceAll(scientific.substr(0, mark), ".", "");
  const int wholeCount = ParseInt(scientific.substr(mark + 1)) + 1;
  // Numbers below 1 have no whole digits and need the zeros after the point restored: 0.05 has
  // exponent -2, so the count is -1 and one zero goes in front of the 5.
  if (wholeCount <= 0) return {number < 0, "", std::string(-wholeCount, '0') + digits};
  // Large numbers can have more whole digits than significant ones; 1e20 is filled up with zeros
  // to 21 digits.
  digits.resize(std::max<size_t>(digits.size(), wholeCount), '0');
  return {number < 0, digits.substr(0, wholeCount), digits.substr(wholeCount)};
}

// Rounds on the digits, with a 5 going away from zero. 0.995 to two decimals starts a carry at the
// 5, turns "99" into "00" and runs on into the whole part, giving 1.00. Without a carry the digits
// are only cut or padded.
void RoundHalfAway(Decimal& number, size_t decimals) {
  bool carry = number.fraction.size() > decimals && number.fraction[decimals] >= '5';
  number.fraction.resize(decimals, '0');
  for (std::string* digits : {&number.fraction, &number.whole}) {
    for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
  }
  if (carry) number.whole.insert(0, 1, '1');
}

std::string Lay(Decimal number, const NumberLayout& layout, const Culture& culture) {
  RoundHalfAway(number, layout.mostFraction);
  // Both parts are stripped of needless zeros before the padding below, so only the layout decides
  // how many zeros are shown.
  number.whole.erase(0, number.whole.find_first_not_of('0'));
  number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
  const bool isZero = number.whole.empty() && number.fraction.empty();
  if (number.whole.size() < layout.leastWhole) number.whole.insert(0, layout.leastWhole - number.whole.size(), '0');
  if (number.fraction.size() < layout.leastFraction) number.fraction.resize(layout.leastFraction, '0');

  // The sign is decided after rounding, so -0.001 with two decimals is written "0.00" without a
  // minus. It stands before the prefix: "-$5".
  std::string text = number.negative && !isZero ? "-" : "";
  text += layout.prefix;
  for (size_t i = 0; i < number.whole.size(); ++i) {
    // Separators go where the number of digits left is a multiple of three: 1234567 gets them
    // before its second and fifth digits.
    if (layout.grouped && i > 0 && (number.whole.size() - i) % 3 == 0) text += culture.groupSeparator;
    text += number.whole[i];
  }
  if (!number.fraction.empty()) text.append(culture.decimalSeparator).append(number.fraction);
  return text.append(layout.suffix);
}

// Reads a pattern drawn with 0 and #. "$#,##0.00" has the prefix "$", at least one whole digit,
// exactly two decimals and grouping. Whatever stands before the first or after the last 0 or # is
// copied as prefix or suffix.
std::optional<NumberLayout> PictureLayout(std::string_view pattern) {
  const size_t first = pattern.find_first_of("0#");
  if (first == std::string_view::npos) return std::nullopt;
  const size_t end = pattern.find_last_of("0#") + 1;
  const std::string_view picture = pattern.substr(first, end - first);
  const size_t point = std::min(picture.find('.'), picture.size());
  const std::string whole = ReplaceAll(picture.substr(0, point), ",", "");
  const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
  // Every place from the first 0 up to the point must be filled, even if a # follows it; without a
  // 0 none must.
  return NumberLayout{.leastWhole = whole.size() - std::min(whole.find('0'), whole.size()),
                      .leastFraction = fraction.rfind('0') + 1,
                      .mostFraction = fraction.size(),
                      .grouped = whole.size() != point,
                      .prefix = pattern.substr(0, first),
                      .suffix = pattern.substr(end)};
}

/// The digit count that follows the letter of a standard pattern such as "N0".
std::optional<size_t> DigitCount(std::string_view pattern, int fallback) {
  const std::optional<int> count = pattern.size() == 1 ? fallback : TryParseInt(pattern.substr(1));
  if (!count || *count < 0 || *count > kMostDigits) return std::nullopt;
  return *count;
}

std::optional<NumberLayout> Layout(std::string_view pattern, const Decimal& number) {
  // Keeps every digit the number has; Lay drops the trailing zeros, so 1234.5 stays "1234.5".
  if (pattern.empty()) return NumberLayout{.mostFraction = number.fraction.size()};
  const std::string letter = ToUpper(pattern.substr(0, 1));
  if (letter == "D") {
    // "D" leaves the decimals at zero, so a real number is rounded to a whole one; 7 under "D2"
    // gives "07".
    if (const auto digits = DigitCount(pattern, 1)) return NumberLayout{.leastWhole = std::max<size_t>(*digits, 1)};
  } else if (letter == "N" || letter == "F") {
    if (const auto digits = DigitCount(pattern, kDefaultDecimals)) {
      return NumberLayout{.leastFraction = *digits, .mostFraction = *digits, .grouped = letter == "N"};
    }
  }
  // Also reached by a standard letter whose digit count is refused; the pattern is then read as a
  // picture.
  return PictureLayout(pattern);
}

/// Writes one argument; none when the pattern does not suit it.
struct ArgumentWriter {
  using Text = std::optional<std::string>;

  Text operator()(std::string_view text) const { return std::string(text); }
  Text operator()(DateTime moment) const { return pattern.empty() ? moment.ToString() : moment.ToString(pattern); }
  Text operator()(float number) const { return Real(number, kFloatDigits); }
  Text operator()(double number) const { return Real(number, kDoubleDigits); }
  Text operator()(int64_t number) const {
    if (!pattern.starts_with('x') && !pattern.starts_with('X')) return Number(ToDecimal(number));
    const std::optional<size_t> digits = DigitCount(pattern, 1);
    if (!digits) return std::nullopt;
    // The cast shows negative numbers in two's complement: -1 gives sixteen f digits. 255 under
    // "x4" gives "00ff".
    const std::string hex = fmt::format("{:0{}x}", static_cast<uint64_t>(number), *digits);
    return pattern.front() == 'X' ? ToUpper(hex) : hex;
  }

  Text Real(double number, int significantDigits) const {
    // NaN and the infinities have no digits for ToDecimal, so they are written as words whatever
    // the pattern says.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return Number(ToDecimal(number, significantDigits));
  }

  Text Number(const Decimal& number) const {
    const std::optional<NumberLayout> layout = Layout(pattern, number);
    if (!layout) return std::nullopt;
    return Lay(number, *layout, culture);
  }

  const Culture& culture;
  std::string_view pattern;
};

/// `item` is what stands between the braces.
std::optional<std::string> FillItem(const Culture& culture, std::string_view item,
                                    std::span<const FormatArgument> arguments) {
  // Only the first colon separates, so a pattern such as "HH:mm" may hold more. "0,-8:N2" gives
  // the index 0, the width -8 and the pattern "N2".
  const size_t colon = item.find(':');
  const std::string_view head = item.substr(0, colon);
  const size_t comma = head.find(',');
  const std::optional<int> index = TryParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == std::string_view::npos ? 0 : TryParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -kMostDigits || *width > kMostDigits) return std::nullopt;

  const std::string_view pattern = colon == std::string_view::npos ? "" : item.substr(colon + 1);
  std::optional<std::string> text = std::visit(ArgumentWriter{culture, pattern}, arguments[*index].value);
  if (text && *width != 0) {
    // The width counts decoded characters, not bytes. A positive width pads on the left, a
    // negative one on the right, and text that is already wider is not cut.
    const auto padding = std::max<ptrdiff_t>(0, std::abs(*width) - std::ssize(DecodeUtf8(*text)));
    text->insert(*width > 0 ? 0 : text->size(), padding, ' ');
  }
  return text;
}

}  // namespace

std::string FormatArguments(const Culture& culture, std::string_view format,
                            std::span<const FormatArgument> arguments) {
  std::string text;
  while (!format.empty()) {
    if (format.starts_with("{{") || format.starts_with("}}")) {
      // Drops one brace of the pair; the other is copied as plain text below.
      format.remove_prefix(1);
    } else if (const size_t close = format.front() == '{' ? format.find('}') : 0; close > 0 && close < format.size()) {
      // When the item cannot be filled, only its opening brace is copied and the scan goes on, so
      // "{9}" with a single argument comes out as "{9}".
      if (const auto item = FillItem(culture, format.substr(1, close - 1), arguments)) {
        text += *item;
        format.remove_prefix(close + 1);
        continue;
      }
    }
    text += format.front();
    format.remove_prefix(1);
  }
  return text;
}

}  // namespace km
