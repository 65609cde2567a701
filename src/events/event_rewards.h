#pragma once

// Grants that several events pay. Each updates the screen and leaves the saving to its caller.
namespace km {

void GrantEveryBooster(int count);

/// Starts a period of double points, or lengthens the one that runs.
void GrantDoublePoints(int minutes);

}  // namespace km
