#pragma once

namespace km::fuzz {

/// Whether this thread has taken a branch for the first time since the last call. Always false unless the readers are
/// built with KESTRELMOOR_FUZZ_COVERAGE.
bool TookNewBranch();
int BranchesTaken();

}  // namespace km::fuzz
