/*
 * Loads assets from the configured folder on first use and keeps them by path for later calls.
 * Pictures, clips and mixers each have a map whose entry is filled once; templates are cached by
 * their library, and texts are read afresh each time.
 */
#include "engine/resources.h"

#include <map>

#include "base/files.h"
#include "engine/audio/audio.h"
#include "engine/draw/picture.h"
#include "engine/engine.h"
#include "engine/engine_local.h"
#include "engine/scene/template_library.h"

namespace km {
namespace {

namespace fs = std::filesystem;

struct Loaded {
  TemplateLibrary templates;
  std::map<std::string, std::unique_ptr<Picture>> pictures;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  std::map<std::string, std::unique_ptr<AudioMixer>> mixers;
};
EngineLocal<Loaded> loaded;

std::optional<std::string> Read(const std::string& file) {
  const fs::path path = Resources::Folder() / file;
  std::error_code ignored;
  // The error code makes a missing file count as no regular file instead of throwing.
  return fs::is_regular_file(path, ignored) ? ReadFile(path) : std::nullopt;
}

}  // namespace

const fs::path& Resources::Folder() { return Engine::Current().Config().assets; }

const Element* Resources::LoadTemplate(const std::string& path) { return loaded->templates.Load(path); }

const Picture* Resources::LoadPicture(const std::string& path) {
  // Creates an empty entry for a new path. If the file is missing the entry stays null, and the
  // next call looks on disk again.
  std::unique_ptr<Picture>& picture = loaded->pictures[path];
  if (const auto description = picture ? std::nullopt : Read(path + ".json")) {
    picture = std::make_unique<Picture>(Folder() / path, *description);
  }
  return picture.get();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  // The first file found wins, so a .json hides a .txt of the same name.
  for (const char* extension : {"", ".json", ".txt"}) {
    if (auto text = Read(path + extension)) return text;
  }
  return {};
}

std::shared_ptr<const AudioClip> Resources::LoadAudio(const std::string& path) {
  std::shared_ptr<const AudioClip>& clip = loaded->clips[path];
  if (auto bytes = clip ? std::nullopt : Read(path + ".ogg")) {
    clip = AudioClip::FromBytes(fs::path(path).filename().string(), std::move(*bytes));
    // The entry is still null here, so a later call reads the file again and throws again.
    if (!clip) throw AssetError(path + ".ogg is not Ogg Vorbis");
  }
  return clip;
}

AudioMixer* Resources::LoadMixer(const std::string& path) {
  std::unique_ptr<AudioMixer>& mixer = loaded->mixers[path];
  if (const Element* master = mixer ? nullptr : LoadTemplate(path)) {
    mixer = std::make_unique<AudioMixer>(fs::path(path).filename().string(), *master);
  }
  return mixer.get();
}

std::vector<std::string> Resources::List(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code ignored;
  // A folder that cannot be opened gives an empty list.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder() / folder, ignored)) {
    // The PNG files are the densities of a picture, which its description stands for.
    if (!entry.is_regular_file() || entry.path().extension() == ".png") continue;
    // Gives the form that the Load functions take: ui/menu.xml below the folder becomes ui/menu.
    paths.push_back(entry.path().lexically_relative(Folder()).replace_extension().string());
  }
  // Directory iteration has no defined order.
  std::ranges::sort(paths);
  return paths;
}

fs::path Resources::DefaultFolder() { return ProgramAssetsFolder(); }

}  // namespace km
