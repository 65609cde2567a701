/*
 * Plays many deals in a single Game and compares the memory of the process at two moments.
 * GoOnToNextDeal clears the way before each deal, the first included, and TablePlayer then wins
 * it. Both readings are taken right after a win, with the game still alive, so that they compare
 * like with like.
 */
#include "drive/endurance.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "core/game_manager.h"
#include "harness/table_player.h"
#include "services/ads/ads_manager.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"

namespace km {
namespace {

constexpr double kMegabyte = 1e6;

/// In megabytes.
struct Memory {
  double resident = 0, heap = 0;

  static Memory Now() {
    long totalPages = 0, residentPages = 0;
    // The first two fields of statm count pages, hence the page size below: 25,000 pages of 4096
    // bytes are 102.4 MB.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the blocks that malloc maps separately, so hblkhd is added. Freed memory
    // that malloc keeps shows in the resident figure but not in this one.
    return {static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / kMegabyte,
            static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte};
  }
};

/// Takes the points, builds, and declines whatever is offered, until the next deal lies on the table.
void GoOnToNextDeal(Game& game) {
  constexpr float kGlance = 0.5f;
  // At half a second each, this is five minutes of play.
  constexpr int kMostGlances = 600;
  constexpr std::array kButtons{"GetBtn",          "FirstBtns/NewGameBtn", "SecontBtns/NewGameBtn",
                                "SecontBtns/Done", "StartCheck",           "BUILDING/Touch"};

  for (int glance = 0; glance < kMostGlances; ++glance) {
    game.Wait(kGlance);
    // The first button that can be tapped wins, so the order of the list is a priority.
    const auto* button = std::ranges::find_if(kButtons, [&](auto path) { return game.CanTap(path); });
    const bool isCovered = !game.TopPopup().empty() || AdsManager::Instance()->_adColonyFullBannerShow;
    // This comes before any tap, so a table that is ready is left untouched.
    if (!isCovered && CardManager::Instance()->IsFree() && StageManager::Instance()->_canGameSave) return;
    // A listed button is preferred even under a popup, since it may belong to it. The back key is
    // for popups without one.
    if (button != kButtons.end()) {
      game.Tap(*button);
    } else if (isCovered) {
      game.Back();
    }
  }
  throw HarnessError(fmt::format("found no way to the next deal (top popup \"{}\")", game.TopPopup()));
}

}  // namespace

std::string Endurance(int deals) {
  Game game;
  TablePlayer player(game);
  Memory early;
  for (int deal = 1; deal <= deals; ++deal) {
    GoOnToNextDeal(game);
    player.Draw();
    player.WinQuickly();
    // The division rounds down: 25 deals give deal 2. Fewer than 10 would give 0, which no deal
    // matches, and `early` would stay zero.
    if (deal == deals / 10) early = Memory::Now();
  }
  const Memory late = Memory::Now();
  const auto row = [](std::string_view name, double from, double to) {
    return fmt::format("\n{:<10}{:>12.2f}{:>12.2f}{:>10.2f}", name, from, to, to - from);
  };
  return fmt::format("{:<10}{:>12}{:>12}{:>10}", "MB", fmt::format("deal {}", deals / 10),
                     fmt::format("deal {}", deals), "growth") +
         row("resident", early.resident, late.resident) + row("heap", early.heap, late.heap);
}

}  // namespace km
