/*
 * Turns files in an inbox folder into callbacks. Poll counts its calls and now and then lists the
 * folder, then hands each name to Deliver, which parses the file, removes it and only then calls
 * the subscriber. Until Subscribe is called nothing is read, so files wait in the folder.
 */
#include "platform/local/push_inbox.h"

#include <nlohmann/json.hpp>
#include <set>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace km {
namespace {

constexpr int kPollsPerScan = 50;
constexpr uintmax_t kMaxMessageSize = 4096;

}  // namespace

PushInbox::PushInbox(const std::filesystem::path& dataFolder) : _folder(dataFolder / "inbox") {
  std::error_code ignored;
  std::filesystem::create_directories(_folder, ignored);
  _listing.reset(opendir(_folder.c_str()));
}

void PushInbox::Subscribe(std::function<void(const Data&)> onMessage) {
  _onMessage = std::move(onMessage);
  _pollsUntilScan = 0;
}

void PushInbox::Poll() {
  // Subscribe leaves 0, which drops to -1 here, so the next call scans at once; after that the
  // counter runs from 50 down to 0, one scan in 50 calls.
  if (!_onMessage || !_listing || --_pollsUntilScan > 0) return;
  _pollsUntilScan = kPollsPerScan;

  // Listed in full first, since Deliver renames and removes entries of the folder being read; the
  // set also gives delivery in name order.
  std::set<std::string> names;
  rewinddir(_listing.get());
  while (const dirent* entry = readdir(_listing.get())) {
    if (std::string_view(entry->d_name).ends_with(".json")) names.emplace(entry->d_name);
  }
  for (const std::string& name : names) Deliver(_folder / name);
}

void PushInbox::Deliver(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  // An empty file is still being written.
  if (error || size == 0) return;

  const std::optional<Json> message =
      size <= kMaxMessageSize ? TryParseJson(ReadFile(file).value_or("")) : std::nullopt;
  if (!message || !message->is_object()) {
    Log::Warning("{} is no push message", file.string());
    std::filesystem::rename(file, file.string() + ".rejected", error);
    return;
  }
  // A file that stays would be delivered again.
  if (!std::filesystem::remove(file, error)) return;

  Data data;
  for (const auto& [key, value] : message->items()) ReadJson(value, data[key]);
  _onMessage(data);
}

}  // namespace km
