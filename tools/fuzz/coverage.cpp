#include "fuzz/coverage.h"

#include <cstdint>
#include <utility>

namespace km::fuzz {
namespace {

constexpr std::uintptr_t kSlots = 1 << 18;

/// A branch is a pair of successive blocks, hashed into a slot.
struct Branches {
  bool taken[kSlots];
  std::uintptr_t lastBlock;
  int count;
  int countWhenAsked;
};

thread_local Branches branches;

}  // namespace

bool TookNewBranch() {
  branches.lastBlock = 0;
  return std::exchange(branches.countWhenAsked, branches.count) != branches.count;
}

int BranchesTaken() { return branches.count; }

/// The compiler calls this in every block of a traced source. It must call nothing, since that might be traced too.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc() {
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  bool& taken = branches.taken[(block ^ branches.lastBlock) % kSlots];
  branches.count += !taken;
  taken = true;
  branches.lastBlock = block >> 1;
}

}  // namespace km::fuzz
