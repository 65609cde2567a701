#pragma once

#include <string_view>

#include "core/game_types.h"
#include "core/pool/pool_name.h"

// The sizes and places of the Klondike table. The enumerations are stored in the deal snapshot.

namespace km {

inline constexpr int kAceRank = 1;
inline constexpr int kJackRank = 11;
inline constexpr int kKingRank = 13;
inline constexpr int kCardCount = 52;
inline constexpr int kColumnCount = 7;
inline constexpr int kFoundationCount = 4;
inline constexpr int kFanSlotCount = 3;
/// A deal's cards are numbered: the tableau row by row, then the stock from its bottom card up.
inline constexpr int kFirstStockIndex = 28;
inline constexpr int kNoCard = -1;

enum class CARD_STATUS { BACK, FRONT };

/// Stock and waste, tableau, foundations.
enum class CARD_POSITION { TOP, BOTTOM, RESULT };

/// A tableau column, or with ONE to FOUR a foundation.
enum class CARD_LINE { ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, NONE = 100 };

/// The piles as undo records name them. Smaller numbers in a record are card indexes.
enum class INDEX_KIND {
  APPEAR = 100,
  BOT_1,
  BOT_2,
  BOT_3,
  BOT_4,
  BOT_5,
  BOT_6,
  BOT_7,
  RESULT_1,
  RESULT_2,
  RESULT_3,
  RESULT_4,
  APPEARBASE,
};

inline constexpr int kWasteCode = ToInt(INDEX_KIND::APPEAR);
inline constexpr int kFirstColumnCode = ToInt(INDEX_KIND::BOT_1);
inline constexpr int kFirstFoundationCode = ToInt(INDEX_KIND::RESULT_1);
inline constexpr int kStockCode = ToInt(INDEX_KIND::APPEARBASE);

constexpr bool IsCardIndex(int code) { return code >= 0 && code < kCardCount; }
constexpr bool IsColumnCode(int code) { return code >= kFirstColumnCode && code < kFirstFoundationCode; }
constexpr bool IsFoundationCode(int code) { return code >= kFirstFoundationCode && code < kStockCode; }

/// The index of the card dealt to a row of a column; row 0 lies on the base, and column c has the rows 0 to c.
constexpr int DealIndex(int row, int column) { return row * kColumnCount - row * (row + 1) / 2 + column; }

constexpr std::string_view RecordName(CARD_STATUS) { return "CARD_STATUS"; }
constexpr std::string_view RecordName(CARD_POSITION) { return "CARD_POSITION"; }
constexpr std::string_view RecordName(CARD_LINE) { return "CARD_LINE"; }
constexpr std::string_view RecordName(POOL_NAME) { return "POOL_NAME"; }
constexpr std::string_view RecordName(GAME_KIND) { return "GAME_KIND"; }

}  // namespace km
