#pragma once
// Pinyin and full Wubi codes of the GB2312 characters, for the mistake book.
// Read from a table the build generates (wb/wbpinyin.txt: per line the GBK
// character, a tab, its pinyin, a tab, its full code).
#include <string>
#include <string_view>
#include <vector>

class CWubiDictionary {
 public:
  static constexpr const char* kFileName = "wbpinyin.txt";

  // False when the file cannot be read; the dictionary is then empty.
  bool Load(const std::string& strPath);
  // Reads the table from its text (for tests).
  void LoadText(std::string_view strText);
  bool IsEmpty() const { return m_nEntries == 0; }

  // Tone-less pinyin as the dictionary writes it ("jing"); "" if unknown.
  std::string GetPinyin(std::string_view strChar) const;
  // The full code ("xcag"); "" if unknown.
  std::string GetFullCode(std::string_view strChar) const;

 private:
  struct CEntry {
    std::string m_strPinyin;
    std::string m_strFullCode;
  };
  static int IndexOf(std::string_view strChar);

  // By GBK code (lead byte - 0x81) * 191 + (trail - 0x40); a lookup, not a search.
  std::vector<CEntry> m_arrEntries;
  int m_nEntries = 0;
};
