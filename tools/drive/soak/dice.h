#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>

#include "engine/random.h"

namespace km::soak {

/// One thing that may happen, and how often compared with the others.
struct Action {
  int weight;
  std::function<void()> run;
};

/// The soak's own random numbers, apart from the game's.
class Dice : public RandomStream {
 public:
  using RandomStream::RandomStream;

  bool Chance(int percent) { return Range(0, 100) < percent; }

  template <class List>
  auto Pick(const List& list) {
    return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
  }
  template <class T>
  T Pick(std::initializer_list<T> list) {
    return Pick<std::initializer_list<T>>(list);
  }

  void RunOneOf(std::initializer_list<Action> actions) {
    int total = 0;
    for (const Action& action : actions) total += action.weight;
    int roll = Range(0, total);
    for (const Action& action : actions) {
      if ((roll -= action.weight) < 0) return action.run();
    }
  }
};

}  // namespace km::soak
