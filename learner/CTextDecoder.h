#pragma once
// Reads the bytes of a text the learner brings (a file or the clipboard) as
// code points: UTF-8 with or without its byte-order mark, UTF-16 with one
// (either byte order), or else GBK and its superset GB18030. Anything that
// none of them reads, and anything that reads but is full of control
// characters, is not taken for a text.
#include <cstddef>
#include <string>
#include <string_view>

enum class TextEncoding { kUtf8, kUtf8Bom, kUtf16Le, kUtf16Be, kGb18030 };

class CTextDecoder {
 public:
  enum class Fault {
    kNone,
    kBinary,           // zero bytes or control characters: a program, a picture, an archive
    kUnknownEncoding,  // none of the encodings reads it
  };
  struct CResult {
    Fault m_fault = Fault::kNone;
    TextEncoding m_encoding = TextEncoding::kUtf8;
    std::u32string m_text;  // the byte-order mark left out
  };

  static CResult Decode(std::string_view bytes);

  // The encoding's name as a learner would know it ("UTF-16LE", "GB18030").
  static const char* NameOf(TextEncoding encoding);

 private:
  static bool Iconv(const char* pszFrom, std::string_view bytes, std::u32string& out);
  static bool LooksBinary(const std::u32string& text);
};
