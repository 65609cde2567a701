#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace km {

class Font;

enum class TextAlign { Left, Center, Right };

/// A text broken into lines and placed. "[RRGGBB]" or "[RRGGBBAA]" sets a colour; "[-]" goes back to the one before.
struct TextLayout {
  struct Style {
    const Font* font = nullptr;
    float fontSize = 28;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.25f;
    TextAlign align = TextAlign::Center;
    /// The room for the text; 0 is no limit. Text that does not fit is set smaller.
    Vec2 box{0};
    int maxLines = 0;
  };
  struct Letter {
    char32_t character;
    /// On the baseline, from the top left of the text.
    Vec2 pen;
    std::optional<Color> color;
  };

  std::vector<Letter> letters;
  Vec2 size{0};
  /// After shrinking.
  float fontSize = 0;
  int lineCount = 0;

  static TextLayout Make(std::string_view text, const Style& style);
};

}  // namespace km
