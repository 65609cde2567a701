#pragma once

#include <functional>
#include <string>

#include "engine/input.h"
#include "widgets/ui_label.h"

namespace km {

/// A line of text that the player types after tapping it.
class UIInput : public Component {
 public:
  std::function<void()> onChange, onSubmit;

  const std::string& Value() const { return _value; }
  void SetValue(std::string value);

  void Load(const Element& element) override;
  void Awake() override { ShowValue(); }

 private:
  friend class UIToolkit;
  void SetSelected(bool selected);
  void Type(const InputEvent& event);
  void ShowValue();

  Ref<UILabel> _label;
  std::string _value;
  /// Bytes; 0 for no limit.
  size_t _limit = 0;
  bool _digitsOnly = false, _selected = false;
};

}  // namespace km
