/*
 * Turns marked-up text into placed letters. ReadMarkup strips the colour tags, Measure adds widths
 * and break points, Wrap cuts lines, and TextLayout::Make shrinks the font until they fit before
 * placing each letter. Widths are in ems, so trying another font size only means wrapping again
 * with a different room. Measure must run before Wrap, which relies on its advances and break
 * flags.
 */
#include "widgets/text_layout.h"

#include <linebreak.h>

#include <charconv>

#include "base/text.h"
#include "engine/draw/font.h"

namespace km {
namespace {

constexpr float kSmallestFontSize = 8;
/// From the top of a line to its baseline, in ems: it centres the capitals in a box of one em.
constexpr float kBaseline = 0.85f;

struct Character {
  char32_t code;
  std::optional<Color> color;
  /// In ems.
  float advance = 0;
  bool mayBreakAfter = false;
};

struct Line {
  size_t begin, end;
  /// In ems, without the spaces at its end.
  float width;
};

// Accepts six or eight hex digits in brackets, the last two of eight being alpha: [FF800080] is
// FF8000 at 128 / 255. Without a closing bracket, digits becomes a huge number and fails the
// length test. The text must not be empty.
std::optional<Color> ColorTag(std::string_view text) {
  constexpr size_t kRgbDigits = 6, kRgbaDigits = 8;
  const size_t digits = text.find(']') - 1;
  if (text[0] != '[' || (digits != kRgbDigits && digits != kRgbaDigits)) return {};
  unsigned value = 0;
  const char* end = text.data() + 1 + digits;
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
  return digits == kRgbDigits ? Color::Hex(value) : Color::Hex(value >> 8).WithAlpha((value & 255) / 255.f);
}

std::vector<Character> ReadMarkup(std::string_view text) {
  std::vector<Character> characters;
  // A stack of open colours. Its bottom entry, no colour, is never popped, so a surplus [-] does
  // nothing. In [FF0000]a[00FF00]b[-]c the c is red again.
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    size_t used = 0;
    if (text.starts_with("[-]")) {
      if (colors.size() > 1) colors.pop_back();
      used = 3;
    } else if (const std::optional<Color> color = ColorTag(text)) {
      colors.push_back(color);
      used = text.find(']') + 1;
    } else {
      // The search starts at 1, so a bracket that opens no tag is kept as text and every turn uses
      // up at least one byte.
      used = std::min(text.find('[', 1), text.size());
      for (const char32_t code : DecodeUtf8(text.substr(0, used))) characters.push_back({code, colors.back()});
    }
    text.remove_prefix(used);
  }
  return characters;
}

bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

/// Small kana and the long vowel mark, which Japanese typesetting never puts at the start of a line. The breaker
/// allows a break before them, as the loosest rules do.
bool IsSmallKana(char32_t code) {
  constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
  constexpr char32_t kPhoneticFirst = 0x31F0, kPhoneticLast = 0x31FF, kHalfwidthFirst = 0xFF67, kHalfwidthLast = 0xFF70;
  return kSmallKana.find(code) != kSmallKana.npos || (code >= kPhoneticFirst && code <= kPhoneticLast) ||
         (code >= kHalfwidthFirst && code <= kHalfwidthLast);
}

void Measure(std::vector<Character>& characters, const Font& font) {
  [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
  std::vector<utf32_t> codes;
  codes.reserve(characters.size());
  for (const Character& character : characters) codes.push_back(character.code);
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

  for (size_t i = 0; i < characters.size(); ++i) {
    // The last character and one before a newline have no neighbour, which is passed as 0.
    const char32_t code = codes[i], next = i + 1 < codes.size() && codes[i + 1] != '\n' ? codes[i + 1] : 0;
    characters[i].advance = code == '\n' ? 0 : font.Advance(code, next);
    // Korean reads best broken at its spaces.
    characters[i].mayBreakAfter =
        breaks[i] == LINEBREAK_ALLOWBREAK && (code == ' ' || (!IsHangul(next) && !IsSmallKana(next)));
  }
}

/// Fills lines of `room` ems word by word. A word that is longer stands out.
std::vector<Line> Wrap(const std::vector<Character>& characters, float room) {
  // There is always at least one line, even for empty text; SizeInEms depends on that.
  std::vector<Line> lines{{0, 0, 0}};
  float pen = 0;
  for (size_t next = 0; next < characters.size();) {
    const size_t word = next;
    // The advance counts trailing spaces but ink does not, so spaces may hang over the edge
    // without forcing a break.
    float advance = 0, ink = 0;
    for (bool ended = false; !ended && next < characters.size(); ++next) {
      const Character& character = characters[next];
      advance += character.advance;
      if (character.code != ' ' && character.code != '\n') ink = advance;
      ended = character.mayBreakAfter || character.code == '\n';
    }
    // At the start of a line a word is placed whatever its width, which avoids an empty line
    // before it. In a room of 2.5, with every character 0.5 wide, "aa bb cc" puts "aa bb" on the
    // first line, as 1.5 + 1 just fits, and "cc" on the next.
    if (pen > 0 && pen + ink > room) {
      lines.push_back({word, word, 0});
      pen = 0;
    }
    lines.back().end = next;
    if (ink > 0) lines.back().width = pen + ink;
    pen += advance;
    if (characters[next - 1].code == '\n') {
      lines.push_back({next, next, 0});
      pen = 0;
    }
  }
  return lines;
}

/// As many lines as `Wrap` gives, but of about one length, so that no word is left alone on the last.
std::vector<Line> WrapEvenly(const std::vector<Character>& characters, float room) {
  constexpr float kPrecision = 0.25f;
  const size_t count = Wrap(characters, room).size();
  // Halves the gap between a width known to keep the line count and one taken as too narrow. From
  // a room of 10 it tries 7.5 first, which becomes the new room if the count is unchanged.
  for (float tooNarrow = room / 2; room - tooNarrow > kPrecision;) {
    const float middle = (room + tooNarrow) / 2;
    (Wrap(characters, middle).size() == count ? room : tooNarrow) = middle;
  }
  return Wrap(characters, room);
}

Vec2 SizeInEms(const std::vector<Line>& lines, float lineHeight) {
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + static_cast<float>(lines.size() - 1) * lineHeight};
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const Style& style) {
  std::vector<Character> characters = ReadMarkup(text);
  if (!characters.empty()) Measure(characters, *style.font);

  // A box side of 0 or less means no limit. The slack absorbs rounding when sizes are compared.
  constexpr float kUnlimited = 1e6f, kSlack = 0.01f;
  const Vec2 box(style.box.x > 0 ? style.box.x : kUnlimited, style.box.y > 0 ? style.box.y : kUnlimited);
  TextLayout layout{.fontSize = style.fontSize};
  std::vector<Line> lines;
  for (;; --layout.fontSize) {
    lines = Wrap(characters, box.x / layout.fontSize);
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = SizeInEms(lines, style.lineHeight) * layout.fontSize;
    const bool fits = layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack &&
                      (style.maxLines == 0 || layout.lineCount <= style.maxLines);
    // At the smallest size the text is accepted even if it still overflows.
    if (fits || layout.fontSize <= kSmallestFontSize) break;
  }

  if (style.align == TextAlign::Center && layout.lineCount > 1) {
    // Starts from the width the lines really take, since an unlimited box would be far too wide to
    // search from.
    lines = WrapEvenly(characters, std::min(box.x, layout.size.x + kSlack) / layout.fontSize);
    layout.size = SizeInEms(lines, style.lineHeight) * layout.fontSize;
  }

  Vec2 pen(0, -kBaseline * layout.fontSize);
  for (const Line& line : lines) {
    pen.x = (layout.size.x - line.width * layout.fontSize) * static_cast<float>(style.align) / 2;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& character = characters[i];
      // Spaces and control characters yield no letter but still move the pen.
      if (character.code > ' ') layout.letters.push_back({character.code, pen, character.color});
      pen.x += character.advance * layout.fontSize;
    }
    pen.y -= style.lineHeight * layout.fontSize;
  }
  return layout;
}

}  // namespace km
