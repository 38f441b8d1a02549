#include "CTextDecoder.h"

#include <iconv.h>

#include <cerrno>

#include "Utf8Text.h"

namespace {

// A text with a stray control character or two is still a text; more than
// one in a hundred characters, or a few dozen in all, is data.
constexpr std::size_t kStrayControls = 2;
constexpr std::size_t kControlsAllowed = 32;

bool IsAllowedControl(char32_t cp) { return cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f' || cp == '\v'; }

bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0); }

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

}  // namespace

const char* CTextDecoder::NameOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8: return "UTF-8";
    case TextEncoding::kUtf8Bom: return "UTF-8 (BOM)";
    case TextEncoding::kUtf16Le: return "UTF-16LE";
    case TextEncoding::kUtf16Be: return "UTF-16BE";
    case TextEncoding::kGb18030: return "GBK/GB18030";
  }
  return "";
}

bool CTextDecoder::Iconv(const char* pszFrom, std::string_view bytes, std::u32string& out) {
  out.clear();
  // UTF-32LE, put back together byte by byte below.
  const iconv_t cd = ::iconv_open("UTF-32LE", pszFrom);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string strOut(bytes.size() * 4 + 16, '\0');
  char* pIn = const_cast<char*>(bytes.data());
  std::size_t nIn = bytes.size();
  char* pOut = strOut.data();
  std::size_t nOut = strOut.size();
  bool bOk = true;
  while (nIn > 0) {
    if (::iconv(cd, &pIn, &nIn, &pOut, &nOut) == static_cast<std::size_t>(-1)) {
      // Every input byte makes at most four output bytes, so the room never runs out.
      bOk = false;
      break;
    }
  }
  // A sequence cut off at the end is a fault too.
  if (bOk && ::iconv(cd, nullptr, nullptr, &pOut, &nOut) == static_cast<std::size_t>(-1)) bOk = false;
  ::iconv_close(cd);
  if (!bOk) return false;
  const std::size_t nBytes = strOut.size() - nOut;
  out.reserve(nBytes / 4);
  for (std::size_t i = 0; i + 3 < nBytes; i += 4) {
    const auto* p = reinterpret_cast<const unsigned char*>(strOut.data() + i);
    out.push_back(static_cast<char32_t>(p[0]) | static_cast<char32_t>(p[1]) << 8 | static_cast<char32_t>(p[2]) << 16 |
                  static_cast<char32_t>(p[3]) << 24);
  }
  return true;
}

bool CTextDecoder::LooksBinary(const std::u32string& text) {
  std::size_t nControls = 0;
  for (char32_t cp : text) {
    if (cp == 0) return true;
    if (IsControl(cp) && !IsAllowedControl(cp)) ++nControls;
  }
  return nControls >= kControlsAllowed || (nControls > kStrayControls && nControls * 100 > text.size());
}

CTextDecoder::CResult CTextDecoder::Decode(std::string_view bytes) {
  CResult result;
  // UTF-32's marks begin like UTF-16's; it is no encoding we read.
  if (StartsWith(bytes, std::string_view("\xFF\xFE\0\0", 4)) || StartsWith(bytes, std::string_view("\0\0\xFE\xFF", 4))) {
    result.m_fault = Fault::kUnknownEncoding;
    return result;
  }
  bool bRead = false;
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    result.m_encoding = TextEncoding::kUtf8Bom;
    bRead = utf8text::Decode(bytes.substr(3), result.m_text);
  } else if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
    const bool bLittle = bytes[0] == '\xFF';
    result.m_encoding = bLittle ? TextEncoding::kUtf16Le : TextEncoding::kUtf16Be;
    bRead = Iconv(bLittle ? "UTF-16LE" : "UTF-16BE", bytes.substr(2), result.m_text);
  } else {
    // Zero bytes belong to no text in these encodings (UTF-16 without its
    // mark included): they are data.
    if (bytes.find('\0') != std::string_view::npos) {
      result.m_fault = Fault::kBinary;
      return result;
    }
    result.m_encoding = TextEncoding::kUtf8;
    bRead = utf8text::Decode(bytes, result.m_text);
    if (!bRead) {
      result.m_encoding = TextEncoding::kGb18030;
      bRead = Iconv("GB18030", bytes, result.m_text);
    }
  }
  if (!bRead) {
    result.m_text.clear();
    result.m_fault = Fault::kUnknownEncoding;
    return result;
  }
  if (LooksBinary(result.m_text)) {
    result.m_text.clear();
    result.m_fault = Fault::kBinary;
  }
  return result;
}
