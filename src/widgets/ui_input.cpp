/*
 * Keeps the typed value and mirrors it in a label, with a bar at the end while selected; typing
 * and code both go through SetValue, which updates the label before it calls onChange.
 */
#include "widgets/ui_input.h"

#include "base/text.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<UIInput>("UIInput");

}  // namespace

void UIInput::SetValue(std::string value) {
  if (_value == value) return;
  _value = std::move(value);
  ShowValue();
  if (onChange) onChange();
}

void UIInput::Load(const Element& element) {
  const Node* node = GetNode().Find(element.Text("label"));
  _label = node ? node->Get<UILabel>() : nullptr;
  if (!_label) element.Report("an input needs a label");
  _value = element.Text("value");
  _digitsOnly = element.Bool("digits");
  _limit = element.Int("limit");
}

void UIInput::SetSelected(bool selected) {
  _selected = selected;
  ShowValue();
}

void UIInput::Type(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Erase) {
    // Works on code points, so a character of several bytes goes as a whole. An empty value stays
    // as it is, and onChange is not called.
    std::u32string characters = DecodeUtf8(_value);
    if (!characters.empty()) characters.pop_back();
    return SetValue(EncodeUtf8(characters));
  }
  if (_digitsOnly && event.text.find_first_not_of("0123456789") != std::string::npos) return;
  // Text that would pass the limit is refused whole: with a limit of 5, "abc" does not take a
  // 3-byte character.
  if (_limit == 0 || _value.size() + event.text.size() <= _limit) SetValue(_value + event.text);
}

void UIInput::ShowValue() {
  if (_label) _label->SetText(_selected ? _value + "|" : _value);
}

}  // namespace km
