/*
 * Reads a bundle from front to back once, checks its layout and checksum, and notes where each
 * asset lies without keeping its bytes. Both public factories end in FromStream, which drives a
 * CheckedReader and turns its FormatError into a null result. The bundle holds on to the stream,
 * and LoadAsset moves that stream's position, so two loads on one bundle must not overlap.
 */
#include "platform/asset_bundle.h"

#include <array>
#include <fstream>
#include <sstream>

#include "base/compression.h"

namespace km {
namespace {

constexpr size_t kCheckSize = 4;

/// Goes through a stream of known size once, and sums up what it passes.
class CheckedReader {
 public:
  CheckedReader(std::istream& stream, size_t size) : _stream(stream), _size(size) {}

  size_t Offset() const { return _offset; }
  uint32_t Check() const { return _check; }

  std::string Take(size_t count) {
    std::string bytes(count, '\0');
    Read(bytes.data(), count);
    return bytes;
  }

  // The lowest byte comes first: 0x34 0x12 gives 0x34 | 0x12 << 8 = 0x1234. A size above 4 would
  // shift past the 32 bits.
  uint32_t TakeNumber(size_t size) {
    uint32_t number = 0;
    int shift = 0;
    for (const unsigned char byte : Take(size)) {
      number |= uint32_t{byte} << shift;
      shift += 8;
    }
    return number;
  }

  // Reads instead of seeking, because the checksum covers the skipped bytes too. 150000 bytes go
  // as two chunks of 65536 and a rest of 18928.
  void Skip(size_t count) {
    std::array<char, 64 << 10> chunk;
    for (; count > chunk.size(); count -= chunk.size()) Read(chunk.data(), chunk.size());
    Read(chunk.data(), count);
  }

 private:
  void Read(char* bytes, size_t count) {
    // _offset never passes _size, so the subtraction cannot wrap, while a sum with a huge count
    // could.
    if (count > _size - _offset || !_stream.read(bytes, static_cast<std::streamsize>(count))) {
      throw FormatError("the bundle is cut short");
    }
    _offset += count;
    _check = Crc32({bytes, count}, _check);
  }

  std::istream& _stream;
  size_t _size, _offset = 0;
  uint32_t _check = 0;
};

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) {
  return FromStream(std::make_shared<std::istringstream>(std::string(bytes)), bytes.size());
}

std::shared_ptr<AssetBundle> AssetBundle::FromFile(const std::filesystem::path& path) {
  // Only a regular file has a size.
  std::error_code error;
  const size_t size = std::filesystem::file_size(path, error);
  return error ? nullptr : FromStream(std::make_shared<std::ifstream>(path, std::ios::binary), size);
}

std::shared_ptr<AssetBundle> AssetBundle::FromStream(std::shared_ptr<std::istream> stream, size_t size) {
  auto bundle = std::make_shared<AssetBundle>();
  bundle->_stream = std::move(stream);
  CheckedReader reader(*bundle->_stream, size);
  try {
    if (reader.Take(kSignature.size()) != kSignature) return nullptr;
    for (uint32_t left = reader.TakeNumber(4); left > 0; --left) {
      std::string name = reader.Take(reader.TakeNumber(2));
      const size_t assetSize = reader.TakeNumber(4);
      // The offset is taken after the name and size are read and before the skip, so it is the
      // asset's first byte. Of two equal names the first stays.
      bundle->_assets.emplace(std::move(name), Extent{reader.Offset(), assetSize});
      reader.Skip(assetSize);
    }
    // Taken before the stored checksum is read, since that read would change the sum. Bytes left
    // over after it make the bundle invalid.
    const uint32_t check = reader.Check();
    return reader.TakeNumber(kCheckSize) == check && reader.Offset() == size ? bundle : nullptr;
  } catch (const FormatError&) {
    return nullptr;
  }
}

std::shared_ptr<const std::string> AssetBundle::LoadAsset(std::string_view name) const {
  const auto found = _assets.find(name);
  if (found == _assets.end()) return nullptr;
  const auto [offset, size] = found->second;
  auto bytes = std::make_shared<std::string>(size, '\0');
  // An earlier failed read leaves its error state behind, and the seek would then fail as well.
  _stream->clear();
  _stream->seekg(static_cast<std::streamoff>(offset));
  return _stream->read(bytes->data(), static_cast<std::streamsize>(size)) ? bytes : nullptr;
}

}  // namespace km
