#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace km {

class AudioMixer;
class Picture;
struct AudioClip;
struct Element;

/// The assets that ship with the game, by their path without extension. A missing one gives null and logs nothing; a
/// malformed one throws `AssetError`. What is loaded stays valid until the engine ends.
class Resources {
 public:
  static const std::filesystem::path& Folder();

  /// A scene or template (".xml") with its styles and includes resolved, for `Node::Instantiate`.
  static const Element* LoadTemplate(const std::string& path);
  /// An atlas or a texture.
  static const Picture* LoadPicture(const std::string& path);
  /// The bytes of a ".json" or ".txt" file, or of the file with exactly that path.
  static std::optional<std::string> LoadText(const std::string& path);
  static std::shared_ptr<const AudioClip> LoadAudio(const std::string& path);
  static AudioMixer* LoadMixer(const std::string& path);

  /// The paths of the assets in and below a folder, sorted.
  static std::vector<std::string> List(const std::string& folder);

  /// The assets that belong to the running program: beside it, or in its installation prefix.
  static std::filesystem::path DefaultFolder();
};

}  // namespace km
