#pragma once

#include <string>
#include <string_view>

#include "core/game_types.h"
#include "engine/scene/component.h"

namespace km {

class Font;
class UILabel;

/// The labels' fonts: regular, bold and Japanese.
enum class FONT_KIND { MALGUN, MALGUNBD, MEIRYO };

/// Gives the regular and the bold font the faces of a language, and keeps room in the glyph texture.
class UIFontLocale : public Component {
 public:
  void SetChangeFont(LANGUAGE language);
  static char32_t GetKoreanCharacter(int first, int middle, int last);

  void Awake() override;

 private:
  void OnTextureRebuilt(const Font& font);

  Vec2 _textureSize{0};
  bool _isWarming = false;
};

/// Switches its label to the Japanese font while that is the language.
class FontChange : public Component {
 public:
  void Refresh();

  void Awake() override;

 protected:
  void FindLabel();

  Ref<UILabel> _label;

 private:
  FONT_KIND _defaultFontKind = FONT_KIND::MALGUN;
};

/// Keeps a label showing a game text in the current language. In a template `text-id="ok"` adds one, and
/// `text-format="{0}:"` puts the text into a frame.
class ReplaceWordForLanguage : public FontChange {
 public:
  void SetFindKey(std::string key);
  void ApplyLocaleText();
  static const std::string& GetFindText(std::string_view key);
  static void LocaleTextCommit(ReplaceWordForLanguage* target, std::string_view text, std::string_view format);
  void SetLocalText(std::string_view text);

  /// Applies the text of every such label anew, after a change of language.
  static void OnAppFontChangeEvent();
  /// Has every such label that is written in that face laid out and drawn anew.
  static void OnFontRequestCharactersInTexture(const Font& face);

  void Load(const Element& element) override;
  void Awake() override;

  std::string format;

 private:
  std::string _key;
};

}  // namespace km
