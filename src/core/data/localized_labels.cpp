/*
 * Gives labels the font and the text of the player's language. `SetChangeFont` swaps the faces
 * behind the shared fonts, while `FontChange` picks which of those fonts a label uses.
 * `ReplaceWordForLanguage` looks up its key, puts the text into an optional format and sets it on
 * the label; `OnAppFontChangeEvent` repeats this for the labels in the scene tree. `UIFontLocale`
 * also watches rebuilds of the glyph texture and fills it when it has not grown.
 */
#include "core/data/localized_labels.h"

#include <fmt/format.h>

#include <array>

#include "base/text.h"
#include "core/data/data_manager.h"
#include "core/data/message_manager.h"
#include "engine/draw/font.h"
#include "engine/draw/picture.h"
#include "engine/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

const auto kFontLocale = ComponentType<UIFontLocale>("UIFontLocale");
const auto kFontChange = ComponentType<FontChange>("FontChange");
const auto kReplaceWord = ComponentType<ReplaceWordForLanguage>("ReplaceWordForLanguage", "text-id");

UIFont* FontOf(FONT_KIND kind) {
  // The enum's value is the index, so the names must keep the order of `FONT_KIND`.
  constexpr std::array kNames = {"normal", "bold", "japanese"};
  return UIFont::Named(kNames[ToInt(kind)]);
}

Font::HanStyle HanStyleOf(LANGUAGE language) {
  switch (language) {
    case LANGUAGE::KOR:
      return Font::HanStyle::Korean;
    case LANGUAGE::JPN:
      return Font::HanStyle::Japanese;
    case LANGUAGE::TAI:
      return Font::HanStyle::Traditional;
    default:
      return Font::HanStyle::Simplified;
  }
}

}  // namespace

void UIFontLocale::Awake() {
  Font::OnTextureRebuilt(*this, [this](const Font& font) { OnTextureRebuilt(font); });
}

// Labels keep their `UIFont`; only the face that it draws from changes, so no label need be
// visited here.
void UIFontLocale::SetChangeFont(LANGUAGE language) {
  const bool isJapanese = language == LANGUAGE::JPN;
  FontOf(FONT_KIND::MALGUN)->dynamicFont = &Font::Get(isJapanese ? Font::Face::Japanese : Font::Face::Regular);
  FontOf(FONT_KIND::MALGUNBD)->dynamicFont = &Font::Get(isJapanese ? Font::Face::Japanese : Font::Face::Bold);
  Font::SetHanStyle(HanStyleOf(language));
}

// Unicode lists the syllables by first consonant, then vowel, then final, where final 0 means
// none. For example (18, 0, 4) gives (18 * 21 + 0) * 28 + 4 = 10588, and 0xAC00 + 10588 is U+D55C.
char32_t UIFontLocale::GetKoreanCharacter(int first, int middle, int last) {
  constexpr char32_t kFirstSyllable = 0xAC00;
  constexpr int kVowels = 21;
  constexpr int kFinals = 28;
  return kFirstSyllable + (first * kVowels + middle) * kFinals + last;
}

/// A texture that was rebuilt without growing would soon be rebuilt again, so it is fed glyphs until it grows.
void UIFontLocale::OnTextureRebuilt(const Font& font) {
  constexpr int kPasses = 10;
  constexpr int kSyllablesPerPass = 5;
  constexpr int kSyllableRange = 10000;
  constexpr int kPixelSize = 36;

  const Vec2 size = Font::GlyphTexture().size;
  // A changed size means that the texture has grown, so there is nothing to do but note it. The
  // second test stops the requests below from starting another round when they cause a rebuild
  // themselves.
  if (std::exchange(_textureSize, size) != size || std::exchange(_isWarming, true)) return;

  // Its own numbers, so that drawing never changes the deals.
  RandomStream random;
  // Each pass asks for more, 5 syllables, then 10, up to 50, and the loop ends early once the size
  // changes.
  for (int pass = 1; pass <= kPasses && Font::GlyphTexture().size == size; ++pass) {
    std::string text;
    for (int i = 0; i < pass * kSyllablesPerPass; ++i) {
      // With first and middle at 0, `last` is simply an offset from the first syllable. It may
      // pass 27 here: the range of 10000 stays inside the block of 11172 syllables.
      AppendUtf8(text, GetKoreanCharacter(0, 0, random.Range(0, kSyllableRange)));
    }
    font.RequestCharacters(text, kPixelSize);
  }
  _isWarming = false;
}

void FontChange::Awake() {
  // Must precede `Refresh`, which may replace the very font that `FindLabel` remembers as the
  // default.
  FindLabel();
  Refresh();
}

void FontChange::FindLabel() {
  _label = Get<UILabel>();
  if (!_label) return;
  // A label with neither of the two fonts below counts as `MEIRYO`, and `Refresh` then gives it
  // that font in every language.
  _defaultFontKind = FONT_KIND::MEIRYO;
  for (const FONT_KIND kind : {FONT_KIND::MALGUN, FONT_KIND::MALGUNBD}) {
    if (_label->GetFont() == FontOf(kind)) _defaultFontKind = kind;
  }
}

void FontChange::Refresh() {
  if (_label)
    _label->SetFont(FontOf(MessageManager::Language() == LANGUAGE::JPN ? FONT_KIND::MEIRYO : _defaultFontKind));
}

void ReplaceWordForLanguage::Load(const Element& element) {
  _key = element.Text("text-id");
  format = element.Text("text-format");
  // Reports a wrong id against its element at load, before any text is looked up. An empty key is
  // allowed, as `SetFindKey` may give one later.
  if (!_key.empty() && !DataManager::Instance()->HasGameText(_key)) {
    element.Report(fmt::format("unknown text id \"{}\"", _key));
  }
}

void ReplaceWordForLanguage::Awake() {
  FindLabel();
  ApplyLocaleText();
}

void ReplaceWordForLanguage::SetFindKey(std::string key) {
  _key = std::move(key);
  ApplyLocaleText();
}

const std::string& ReplaceWordForLanguage::GetFindText(std::string_view key) { return GameText(key); }

void ReplaceWordForLanguage::ApplyLocaleText() {
  if (_key.empty()) return;
  const std::string& text = GetFindText(_key);
  // The label keeps its present text in this case, since `LocaleTextCommit` ignores an empty one.
  if (text.empty()) Log::Error("{} Empty TextValue : {}", GetNode().name, _key);
  LocaleTextCommit(this, text, format);
}

void ReplaceWordForLanguage::LocaleTextCommit(ReplaceWordForLanguage* target, std::string_view text,
                                              std::string_view format) {
  constexpr std::string_view kPlace = "{0}";
  if (!target || text.empty()) return;
  // A format "Lv. {0}" with the text "5" gives "Lv. 5", and each "{0}" is replaced. A format
  // without the place, such as an empty one, is left out and the text stands alone.
  target->SetLocalText(format.find(kPlace) == std::string_view::npos ? std::string(text)
                                                                     : ReplaceAll(format, kPlace, text));
}

void ReplaceWordForLanguage::SetLocalText(std::string_view text) {
  // The text may be set before `Awake` has found the label.
  if (!_label) FindLabel();
  if (_label) _label->SetText(text);
}

void ReplaceWordForLanguage::OnAppFontChangeEvent() {
  for (auto* label : Scenes::Root().GetAllInChildren<ReplaceWordForLanguage>()) label->ApplyLocaleText();
}

void ReplaceWordForLanguage::OnFontRequestCharactersInTexture(const Font& face) {
  for (const auto* word : Scenes::Root().GetAllInChildren<ReplaceWordForLanguage>()) {
    // Only labels whose font currently draws from this face are redrawn; the others don't depend
    // on its glyphs.
    if (word->_label && word->_label->GetFont()->dynamicFont == &face) word->_label->Invalidate();
  }
}

}  // namespace km
