#pragma once

#include <stdexcept>

namespace km {

/// Text or bytes that are not in the form they should have: a bad number, Base64, padding, zlib stream or JSON.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace km
