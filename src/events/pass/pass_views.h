#pragma once

#include <vector>

#include "events/pass/pass_rules.h"

// The pieces that the gem pass's screens share.
namespace km {

class Node;
class UILabel;
class UISlider;

VipPassData& CurrentPassWeek();

/// Fills a node's "icon" and "Label", and for a second reward "icon2" and "Label2". Two rewards stand `spread` to
/// either side of the middle, with their icons at the height `iconY`.
void ShowPassRewards(const Node& holder, const std::vector<PassReward>& rewards, float spread, float iconY);

/// Shows the week's level and the gems towards the next.
void ShowGemGauge(UILabel& level, UILabel& gems, UISlider& bar);

}  // namespace km
