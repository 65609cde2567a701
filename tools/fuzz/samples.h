#pragma once

#include <string>
#include <vector>

// Sound data, as the game itself writes or receives it. The first three run a game of their own to get it.

namespace km::fuzz {

/// JSON: a new player, and one with events and missions under way.
std::vector<std::string> SampleRecords();
/// Record streams of deals in both draw modes, whose undo stacks hold every kind of move.
std::vector<std::string> SampleSnapshots();
/// The record stream of the stored configuration.
std::string SampleStoredConfig();

/// The cloud database's "Config" node, with a mail.
std::string SampleConfigNode();

}  // namespace km::fuzz
