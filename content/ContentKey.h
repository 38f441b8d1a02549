#pragma once
// The one key of every content file, a build setting (DACTYRA_CONTENT_KEY),
// and the usual way to read a content file with it.
#include <string>

namespace content {

// The key bytes (26 with the shipped setting), used byte for byte.
const std::string& ContentKey();

// A fresh CContentCipher deciphers the file with the content key; the cipher
// is discarded. Raises CFileFault when the file cannot be read.
std::string ReadContentText(const std::string& strWinPath);

}  // namespace content
