// BMP reading. Every count, size and offset taken from the file is checked
// against the bytes actually there before it is used, in 64-bit arithmetic,
// so hostile headers fail instead of reading out of bounds or allocating
// without limit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "CImageCodec.h"

namespace imagecodec {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::int64_t kMaxSide = 32768;
// Tighter than the side limit alone: a picture 32768 wide may have at most 2048 rows.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;
// The largest file worth reading: the most pixels at 32 bits, and the headers.
constexpr std::size_t kMaxFileBytes = (std::size_t{1} << 28) + 4096;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

// Little-endian read, byte by byte, so p needs no alignment and the host's byte order does not
// matter. The caller must have checked that four bytes are there.
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The header fields ReadInfo has accepted. With kBiBitfields the masks are still zero at that
// point; DecodeWith reads them once it knows where they lie.
struct BmpInfo {
  std::int64_t nWidth = 0;
  std::int64_t nHeight = 0;  // absolute
  bool bTopDown = false;
  unsigned nBits = 0;
  std::uint32_t nCompression = 0;
  std::int64_t nColorsUsed = 0;   // the header's field
  std::int64_t nTableColors = 0;  // entries of the colour table that are read
  std::size_t nHeaderSize = 0;
  std::array<std::uint32_t, 3> masks{};
};

// Where the pixel rows start: at the offset stored in the file header, or at a position worked out
// from the header and table sizes.
enum class BitsRule { kFileOffset, kAfterTable };

// Shift and width of a contiguous bit mask; false when the mask is empty.
bool MaskShape(std::uint32_t mask, int& nShift, int& nWidth) {
  // A zero mask would keep the first loop below from ending. For 0x07E0 the result is shift 5,
  // width 6.
  if (mask == 0) return false;
  nShift = 0;
  while (((mask >> nShift) & 1u) == 0) ++nShift;
  nWidth = 0;
  while (nShift + nWidth < 32 && ((mask >> (nShift + nWidth)) & 1u) != 0) ++nWidth;
  return true;
}

// Brings a channel of nWidth bits to 0..255. Wide channels lose their low bits; narrow ones are
// scaled with rounding, so 5-bit 31 gives 255 and 16 gives 4095 / 31 = 132. nWidth must not be 0,
// or the division is by zero.
int ScaleTo8(std::uint32_t v, int nWidth) {
  if (nWidth >= 8) return static_cast<int>(v >> (nWidth - 8));
  std::uint32_t max = (1u << nWidth) - 1;
  return static_cast<int>((v * 255 + max / 2) / max);
}

// Checks the headers only; the table and the pixel rows are checked against the file size in
// DecodeWith.
std::optional<BmpInfo> ReadInfo(const std::uint8_t* p, std::size_t n) {
  if (n < kFileHeaderSize + kInfoHeaderSize || p[0] != 'B' || p[1] != 'M') return std::nullopt;
  const std::uint8_t* h = p + kFileHeaderSize;
  BmpInfo info;
  info.nHeaderSize = U32(h);
  // n is at least 54 here, so the subtraction cannot wrap, while adding to a huge header size
  // could on a 32-bit size_t.
  if (info.nHeaderSize < kInfoHeaderSize || info.nHeaderSize > n - kFileHeaderSize) return std::nullopt;
  auto w = static_cast<std::int32_t>(U32(h + 4));
  auto ht = static_cast<std::int32_t>(U32(h + 8));
  if (w <= 0 || ht == 0 || ht == INT32_MIN) return std::nullopt;
  info.nWidth = w;
  // A negative height marks rows stored top first. It is widened before negation so the sign
  // change cannot overflow.
  info.bTopDown = ht < 0;
  info.nHeight = ht < 0 ? -static_cast<std::int64_t>(ht) : ht;
  if (info.nWidth > kMaxSide || info.nHeight > kMaxSide || info.nWidth * info.nHeight > kMaxPixels)
    return std::nullopt;
  if (U16(h + 12) != 1) return std::nullopt;
  info.nBits = U16(h + 14);
  info.nCompression = U32(h + 16);
  info.nColorsUsed = U32(h + 32);
  switch (info.nBits) {
    case 1:
    case 4:
    case 8:
      if (info.nCompression != kBiRgb) return std::nullopt;
      if (info.nColorsUsed > 256) return std::nullopt;
      // Zero means a full table: 16 entries at 4 bits, 256 at 8 bits.
      info.nTableColors = info.nColorsUsed != 0 ? info.nColorsUsed : (std::int64_t{1} << info.nBits);
      break;
    case 16:
    case 24:
    case 32:
      if (info.nCompression != kBiRgb && !(info.nCompression == kBiBitfields && info.nBits != 24))
        return std::nullopt;
      if (info.nColorsUsed > 256) return std::nullopt;
      // Deep pixels do not index a table, so none is read. nColorsUsed is still kept, as
      // BitsRule::kAfterTable has to skip such a table.
      info.nTableColors = 0;
      break;
    default:
      return std::nullopt;
  }
  // Without explicit masks, 16-bit pixels are 5-5-5 and 32-bit pixels 8-8-8, so both depths share
  // the mask path when decoding. 24-bit pixels use no masks.
  if (info.nBits == 16 && info.nCompression == kBiRgb) info.masks = {0x7C00, 0x03E0, 0x001F};
  if (info.nBits == 32 && info.nCompression == kBiRgb) info.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  return info;
}

Color PaletteEntry(const std::uint8_t* pTable, std::int64_t nEntries, std::uint32_t index) {
  // A table may be shorter than the pixel depth allows, so an index from the file can point past
  // it.
  if (static_cast<std::int64_t>(index) >= nEntries) return 0;  // out of the table: black
  const std::uint8_t* e = pTable + 4 * static_cast<std::size_t>(index);
  // Table entries are four bytes: blue, green, red and one unused.
  return Rgb(e[2], e[1], e[0]);
}

// Works in three stages: read the header, fix and check where every part lies, then convert the
// rows. The pixel loop has no bounds checks of its own and relies on those made before it.
std::optional<CPixelImage> DecodeWith(const std::uint8_t* p, std::size_t n, BitsRule rule) {
  if (p == nullptr) return std::nullopt;
  auto oInfo = ReadInfo(p, n);
  if (!oInfo) return std::nullopt;
  BmpInfo& info = *oInfo;
  const auto nSize = static_cast<std::int64_t>(n);

  // Where the masks, the colour table and the bits are.
  std::int64_t nMasksAt = static_cast<std::int64_t>(kFileHeaderSize + info.nHeaderSize);
  std::int64_t nTableAt = nMasksAt;
  std::int64_t nBitsAt = 0;
  // The masks start at byte 54 in both layouts. Only after a 40-byte header do they take 12 bytes
  // of their own, which pushes the colour table down.
  bool bMasksAfterHeader = info.nCompression == kBiBitfields && info.nHeaderSize == kInfoHeaderSize;
  if (info.nCompression == kBiBitfields) {
    // Version 4 and 5 headers carry the masks inside themselves, at offset 40.
    if (!bMasksAfterHeader) nMasksAt = static_cast<std::int64_t>(kFileHeaderSize + kInfoHeaderSize);
    if (nMasksAt + 12 > nSize) return std::nullopt;
    for (int k = 0; k < 3; ++k) info.masks[k] = U32(p + nMasksAt + 4 * k);
    if (bMasksAfterHeader) nTableAt += 12;
  }
  if (rule == BitsRule::kFileOffset) {
    nBitsAt = U32(p + 10);
  } else {
    // The icon loader's own layout: the file header's offset is not trusted.
    if (info.nHeaderSize != kInfoHeaderSize) return std::nullopt;
    // An 8-bit picture with a full table starts its rows at 54 + 4 * 256 = 1078.
    nBitsAt = static_cast<std::int64_t>(kFileHeaderSize + kInfoHeaderSize);
    if (info.nBits <= 8)
      nBitsAt += 4 * info.nTableColors;
    else
      nBitsAt += 4 * info.nColorsUsed + (info.nCompression == kBiBitfields ? 12 : 0);
  }
  if (nTableAt + 4 * info.nTableColors > nSize) return std::nullopt;
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, which take 16
  // bytes.
  const std::int64_t nStride = ((info.nWidth * info.nBits + 31) / 32) * 4;
  // nBitsAt is compared with nSize first, so the remaining length on the right is not negative.
  if (nBitsAt < nTableAt || nBitsAt > nSize || nStride * info.nHeight > nSize - nBitsAt) return std::nullopt;

  std::array<int, 3> shift{};
  std::array<int, 3> width{};
  if (info.nBits == 16 || info.nBits == 32) {
    // An empty mask is refused here because ScaleTo8 cannot take a width of 0.
    for (int k = 0; k < 3; ++k)
      if (!MaskShape(info.masks[k], shift[k], width[k])) return std::nullopt;
  }

  CPixelImage img(static_cast<int>(info.nWidth), static_cast<int>(info.nHeight));
  img.SetSourceFormat(static_cast<int>(info.nBits), static_cast<int>(info.nBits <= 8 ? info.nTableColors : info.nColorsUsed));
  const std::uint8_t* pTable = p + nTableAt;
  for (std::int64_t row = 0; row < info.nHeight; ++row) {
    const std::uint8_t* src = p + nBitsAt + row * nStride;
    // The usual file order is bottom row first: with 10 rows, file row 0 goes to y = 9.
    int y = static_cast<int>(info.bTopDown ? row : info.nHeight - 1 - row);
    Color* dst = img.Row(y);
    for (std::int64_t x = 0; x < info.nWidth; ++x) {
      switch (info.nBits) {
        case 1:
          // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
          dst[x] = PaletteEntry(pTable, info.nTableColors, (src[x >> 3] >> (7 - (x & 7))) & 1u);
          break;
        case 4:
          // Even x takes the high half of the byte, odd x the low half.
          dst[x] = PaletteEntry(pTable, info.nTableColors, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu);
          break;
        case 8:
          dst[x] = PaletteEntry(pTable, info.nTableColors, src[x]);
          break;
        case 24:
          // Stored as blue, green, red.
          dst[x] = Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
          break;
        default: {
          std::uint32_t v = info.nBits == 16 ? U16(src + 2 * x) : U32(src + 4 * x);
          int c[3];
          for (int k = 0; k < 3; ++k) c[k] = ScaleTo8((v & info.masks[k]) >> shift[k], width[k]);
          dst[x] = Rgb(c[0], c[1], c[2]);
          break;
        }
      }
    }
  }
  return img;
}

// The bytes of a regular file. A folder, a pipe, a file that cannot be read
// or one larger than any picture is no picture (and a pipe must not stop the
// program, hence non-blocking).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // The open descriptor is examined, not the path, so the checks apply to the very file that is
  // read. A negative size becomes huge in the cast and is refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buffer[65536];
  bool bOk = true;
  // The size from fstat only sets the reservation. A file that grows meanwhile is read until it
  // ends or passes the limit, by at most one buffer.
  while (data.size() <= kMaxFileBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // A read error drops what was gathered, so a partial file is not decoded.
    if (n < 0) bOk = false;
    if (n <= 0) break;
    data.insert(data.end(), buffer, buffer + n);
  }
  ::close(fd);
  if (!bOk || data.size() > kMaxFileBytes) return std::nullopt;
  return data;
}

}  // namespace

std::optional<CPixelImage> DecodeBmp(const std::uint8_t* pData, std::size_t nSize) {
  return DecodeWith(pData, nSize, BitsRule::kFileOffset);
}

// Accepts 40-byte headers only, since the start of the rows is computed from that size.
std::optional<CPixelImage> DecodeBmpIgnoringOffset(const std::uint8_t* pData, std::size_t nSize) {
  return DecodeWith(pData, nSize, BitsRule::kAfterTable);
}

// An unreadable file and an undecodable one give the same empty result.
std::optional<CPixelImage> LoadBmpFile(const std::string& path) {
  auto data = ReadWholeFile(path);
  if (!data) return std::nullopt;
  return DecodeBmp(data->data(), data->size());
}

std::optional<CPixelImage> LoadBmpFileIgnoringOffset(const std::string& path) {
  auto data = ReadWholeFile(path);
  if (!data) return std::nullopt;
  return DecodeBmpIgnoringOffset(data->data(), data->size());
}

}  // namespace imagecodec
