/*
 * Separates refusal from failure: Accepts turns only a FormatError into false, so Expect's
 * logic_error passes through it.
 */
#include "fuzz/target.h"

#include <stdexcept>

#include "base/format_error.h"

namespace km::fuzz {

void Expect(bool holds, const char* fault) {
  if (!holds) throw std::logic_error(fault);
}

bool Accepts(const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

}  // namespace km::fuzz
