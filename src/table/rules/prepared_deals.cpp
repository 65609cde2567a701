/*
 * Turns the text of a deal file into checked decks. ParseDeckFile cuts it into pieces, and the
 * constructor of CompleteCardDeckList reads each one as a tableau list and a stock list, throwing
 * FormatError at the first fault.
 */
#include "table/rules/prepared_deals.h"

#include "base/log.h"
#include "base/parse.h"
#include "base/text.h"

namespace km {
namespace {

POOL_NAME SuitOfLetter(std::string_view letter) {
  if (letter == "S") return POOL_NAME::SPADE;
  if (letter == "D") return POOL_NAME::DIAMOND;
  if (letter == "C") return POOL_NAME::CLOVER;
  if (letter == "H") return POOL_NAME::HEART;
  return {};
}

void AppendCards(std::string_view list, std::vector<CompleteCardInfo>& cards) {
  for (const std::string& entry : Split(list, ',')) {
    const std::vector<std::string> fields = Split(entry, ':');
    // Fields after the second are ignored.
    if (fields.size() < 2) throw FormatError("a card lacks its rank");
    cards.push_back({SuitOfLetter(fields[0]), ParseInt(fields[1])});
  }
}

}  // namespace

CompleteCardDeckList::CompleteCardDeckList(std::string_view text) {
  const std::vector<std::string> lists = Split(text, '/');
  if (lists.size() < 2) throw FormatError("there is no stock");
  AppendCards(lists[0], _dataList);
  // Checked before the stock is added, since 27 and 25 cards would also make a full deck.
  if (_dataList.size() != kFirstStockIndex) throw FormatError("the tableau is not 28 cards");
  AppendCards(lists[1], _dataList);
  if (!IsFullDeck(_dataList)) throw FormatError("these are not 52 different cards");
}

std::vector<CompleteCardDeckList> ParseDeckFile(std::string_view text) {
  std::vector<CompleteCardDeckList> deals;
  int number = 0;
  for (std::string& piece : Split(text, '@')) {
    // Counts skipped deals too, so the logged number is the place in the file, from 1.
    ++number;
    // Lines may therefore break anywhere, even inside a card; spaces stay.
    std::erase_if(piece, [](char character) { return character == '\n' || character == '\r' || character == '\t'; });
    try {
      // If the constructor throws, the list keeps the deals read so far.
      deals.emplace_back(piece);
    } catch (const FormatError& error) {
      Log::Warning("Prepared deal {} is skipped: {}", number, error.what());
    }
  }
  return deals;
}

}  // namespace km
