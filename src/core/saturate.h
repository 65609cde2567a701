#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace km {

/// Adds to a count, which stops at the limits of its type instead of wrapping round.
template <std::signed_integral T>
constexpr void AddSaturating(T& count, std::type_identity_t<T> amount) {
  if (__builtin_add_overflow(count, amount, &count)) {
    count = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
}

}  // namespace km
