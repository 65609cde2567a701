/*
 * Wraps zlib for whole buffers in memory. Decompression goes chunk by chunk, because the stream
 * does not tell its size in advance and the result must stay within a limit.
 */
#include "base/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>
#include <utility>

namespace km {
namespace {

const Bytef* In(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

}  // namespace

std::string ZlibCompress(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  // The buffer has the worst-case size, so a lack of memory is the failure that remains.
  if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, In(bytes), bytes.size()) != Z_OK) throw std::bad_alloc();
  stream.resize(size);
  return stream;
}

std::string ZlibDecompress(std::string_view stream, size_t limit) {
  if (!std::in_range<uInt>(stream.size())) throw FormatError("the compressed data is too large");
  z_stream state{};
  if (inflateInit(&state) != Z_OK) throw std::bad_alloc();
  // Releases zlib's state on every way out, the exceptions below included.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&state, inflateEnd);
  state.next_in = In(stream);
  state.avail_in = static_cast<uInt>(stream.size());

  std::string bytes;
  std::array<char, 16 << 10> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    state.next_out = reinterpret_cast<Bytef*>(chunk.data());
    state.avail_out = chunk.size();
    status = inflate(&state, Z_NO_FLUSH);
    // A stream that is cut short ends here too: with no input left, inflate makes no progress and
    // reports Z_BUF_ERROR.
    if (status != Z_OK && status != Z_STREAM_END) throw FormatError("the compressed data is damaged or incomplete");
    const size_t produced = chunk.size() - state.avail_out;
    // `bytes` never exceeds the limit, so the subtraction cannot wrap. With a limit of 20000, a
    // first full chunk of 16384 leaves 3616, and a second full one throws.
    if (produced > limit - bytes.size()) throw FormatError("the compressed data is too large");
    bytes.append(chunk.data(), produced);
  }
  return bytes;
}

uint32_t Crc32(std::string_view bytes, uint32_t before) {
  return static_cast<uint32_t>(crc32_z(before, In(bytes), bytes.size()));
}

}  // namespace km
