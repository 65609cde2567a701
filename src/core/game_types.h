#pragma once

#include <type_traits>

// The enumerations that the whole game shares. Their numbers are stored and sent, so they never change.

namespace km {

/// How many cards a tap on the stock turns over.
enum class GAME_KIND { ONE, THREE };

enum class GAME_STATUS { NONE, PREPLAY, PLAY, PAUSE, RESULT, END, LOBBY, SHOP, REVIEW, POPUP, MESSAGE, EVENT };

/// What a screen found when it set its own status over the stage, to give back when it closes
/// (`StageManager::HoldGameStatus`).
struct HeldGameStatus {
  GAME_STATUS found = GAME_STATUS::NONE;
  int changesFound = 0;  ///< the count of status changes before the hold
  int changesSet = 0;    ///< and with it
};

/// The side of the table on which the stock and the waste lie.
enum class CARD_POS { LEFT, RIGHT };

enum class AGE_KIND {
  STONE_AGE,
  MIDDLE_AGE,
  INDUSTRIAL_AGE,
  RELAXATION_AGE,
  HALLOWEEN_AGE,
  GLOBAL_AGE,
  CHRISTMAS_AGE,
  SPACE_AGE,
  JAPAN_AGE,
  ICE_AGE,
  USA_AGE,
  CHINA_AGE,
  TURKEY,
  FRANCE,
  THAILAND,
  SPAIN,
  RUSSIA,
};
inline constexpr int kAgeCount = 17;
inline constexpr int kBuildingsPerAge = 9;

enum class DAILY_MISSION { POINT, CONTINUE_WIN, TIMEATTACK, WINS_IN_A_ROW };

/// The cards of the daily reward draw.
enum class DAILY_KIND { HINT1, HINT2, UNDO1, UNDO2, SHUFFLE1, SHUFFLE2, MAGIC1, MAGIC2, POINT };

/// TAI is traditional Chinese, CHI simplified.
enum class LANGUAGE { KOR, ENG, JPN, SPA, GER, FRA, POR, TAI, CHI, RUS, ITA, IND };
inline constexpr int kLanguageCount = 12;

/// The kind of account that a player record is linked to.
enum class PLATFORM_KIND { NONE, FACEBOOK, GoogleGames, GameCenter, AppleLogin };

enum class PURCHASE_KIND {
  NONE = -1,
  NOADS,
  ONECARD,
  HINT5,
  HINT25,
  UNDO5,
  UNDO25,
  SHUFFLE5,
  SHUFFLE25,
  MAGIC5,
  MAGIC25,
  SPECIAL,
  ULTIMATESPECIAL,
  NEWNOADS,
  MAINTAIN1,
  MAINTAIN5,
  MOVIESKIP50,
  MOVIESKIP150,
  VIPPASS,
};

/// A booster, as the game server numbers them.
enum class EITEM_TYPE { eItem_Invalid = -1, eItem_Undo, eItem_Hint, eItem_Shuffle, eItem_Num };

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) { return static_cast<int>(value); }

}  // namespace km
