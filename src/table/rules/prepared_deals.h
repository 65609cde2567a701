#pragma once

#include <string_view>
#include <vector>

#include "table/rules/card_rules.h"

namespace km {

/// The cards of one deal by their index: the tableau row by row, then the stock from its bottom card up.
struct CompleteCardDeckList {
  CompleteCardDeckList() = default;
  /// Reads "S:1,H:12,.../D:3,...". Throws FormatError unless these are 28 and 24 cards, all different.
  explicit CompleteCardDeckList(std::string_view text);

  std::vector<CompleteCardInfo> _dataList;
};

/// The deals of a deal file, which "@" separates. A faulty one is logged and skipped.
std::vector<CompleteCardDeckList> ParseDeckFile(std::string_view text);

}  // namespace km
