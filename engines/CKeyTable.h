#pragma once
// The key descriptions of the key drill: one line per key, the key, one
// space and the text shown while that key is the next one to press. Lines
// end with CR LF. A key of one byte stands for that byte; a longer key is a
// decimal character code ("13" is Enter, "32" the space bar).
#include <string>
#include <vector>

class CKeyTable {
 public:
  // Replaces the table with the lines of strText (GBK). A line without a
  // space is skipped; a last line without its CR is not read.
  void Parse(const std::string& strText);
  // The description of the first entry that stands for ch (a byte, possibly
  // sign-extended); empty when none does.
  std::string Find(int ch) const;

  std::size_t GetCount() const { return m_arrKeys.size(); }
  const std::vector<std::string>& GetKeys() const { return m_arrKeys; }
  const std::vector<std::string>& GetDescriptions() const { return m_arrDescriptions; }

  // The byte a key stands for; -1 when it stands for none (code 0, a code
  // past 255, or a long key that does not start with digits).
  static int KeyByte(const std::string& strKey);

 private:
  void ParseLine(const std::string& strLine);

  std::vector<std::string> m_arrKeys;
  std::vector<std::string> m_arrDescriptions;
  std::vector<int> m_arrBytes;  // KeyByte of each key, worked out once
};
