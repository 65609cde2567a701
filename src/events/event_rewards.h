#pragma once

namespace km {

/// Starts a period of double points, or lengthens the one that runs, and shows it. The caller saves.
void GrantDoublePoints(int minutes);

}  // namespace km
