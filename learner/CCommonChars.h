#pragma once
// The national list of common characters (通用规范汉字表), its first level of
// 3,500 常用字, read from the table the build generates (wb/common.txt: UTF-8,
// one character a line, "#" lines are comments).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CCommonChars {
 public:
  static constexpr const char* kFileName = "common.txt";

  // False when the file cannot be read; the list is then empty.
  bool Load(const std::string& strPath);
  void LoadText(std::string_view utf8);
  bool IsEmpty() const { return m_nCount == 0; }
  int GetCount() const { return m_nCount; }

  bool Contains(char32_t cp) const {
    return cp < 0x10000 && (m_arrBits[cp >> 6] >> (cp & 63) & 1) != 0;
  }

 private:
  // One bit for every character of the Basic Multilingual Plane, where
  // every common character is.
  std::vector<std::uint64_t> m_arrBits = std::vector<std::uint64_t>(0x10000 / 64);
  int m_nCount = 0;
};
