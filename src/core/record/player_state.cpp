/*
 * Sets a new player's values, which differ in places from the field defaults, such as
 * GAME_KIND::THREE. The user id, linked account, daily missions, events and double-point time are
 * left as they were.
 */
#include "core/record/player_state.h"

namespace km {

void PlayerState::SetStartingValues() {
  _isNoBanner = _isNoBanner_n_interstitial = _isCardSwitchItem = false;

  _hintItemCount = _undoItemCount = _shuffleItemCount = _magicItemCount = kStartingBoosters;
  _rewardVideoSkipCount = kStartingTickets;
  _maintainItemCount = 0;
  // The starting gifts are already in the counts above, so they are marked as given.
  _isInitShuffle = _isInitMagic = _isInitRewardVideoSkip = true;

  _ageKind = _selectedAgeKind = AGE_KIND::STONE_AGE;
  _ageLevel = _ageCount = -1;
  _ageLevelAddedPoint = 0;

  _preGameKind = GAME_KIND::THREE;
  _cardPos = CARD_POS::RIGHT;
  _bestScore = _winningStreakPoint = _bestWinningStreak = _completeOneCard = _completeThreeCard = 0;

  _freeCoinDelay = _shareCoinDelay = _dailyTime = 0;
  _isRating = _isScoreMessagePopup = _preStateFacebookLogin = false;
  _otherGameBannerIndex = 0;
  _mailBoxId = -1;

  _saveTime = _coin = _noticeTime = 0;
  _point = 0;
  _tutorialShow = _isFaceBookLike = _isFenwhistleBanner = _isConfirmPolicy = false;
}

}  // namespace km
