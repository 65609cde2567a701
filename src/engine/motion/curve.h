#pragma once

#include <string_view>
#include <vector>

namespace km {

struct Element;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  Step,
  Smooth
};

float Evaluate(Ease ease, float t);

/// A value over time, given by keys. The ease shapes each stretch between two keys; `Ease::Smooth` runs one spline
/// through them all.
class Curve {
 public:
  struct Key {
    float time, value;
  };

  /// From 0 to 1 in one second.
  explicit Curve(Ease ease = Ease::Linear) : _ease(ease) {}
  Curve(std::vector<Key> keys, Ease ease) : _keys(std::move(keys)), _ease(ease) {}

  /// Keys from an attribute "time:value time:value ...", and the element's `ease` ("out-back", "smooth" ...).
  static Curve Read(const Element& element, std::string_view attribute, Ease fallback = Ease::Linear);

  float operator()(float time) const;
  float EndTime() const { return _keys.empty() ? 1 : _keys.back().time; }

 private:
  float Slope(size_t key) const;

  std::vector<Key> _keys;
  Ease _ease;
};

}  // namespace km
