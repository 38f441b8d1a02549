#pragma once
// The candidate table of the tutor's Wubi input method (wb/wbime.txt, made at
// build time from Rime's Wubi 86 dictionary): every character, symbol and
// phrase under each code, the input method's first candidate first, and the
// same entries by text with each text's cheapest code first. The file's text
// is kept whole; the table only indexes its lines, so a lookup is a binary
// search and never copies.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CWubiPhraseTable {
 public:
  static constexpr const char* kFileName = "wbime.txt";
  static constexpr std::size_t kMaxCodeLength = 4;

  // One candidate: its text (GBK), the code it stands under, and its 1-based
  // place among that code's candidates.
  struct CEntry {
    std::string_view m_strText;
    std::string_view m_strCode;
    int m_nRank = 0;
  };

  // Reads the table file; false (and an empty table) when it cannot be read
  // or is not a table.
  bool Load(const std::string& strPath);
  // Takes the file's text; false when it holds no candidates.
  bool LoadText(std::string strText);
  bool IsEmpty() const { return m_arrByCode.empty(); }
  std::size_t GetSize() const { return m_arrByCode.size(); }
  // Bytes held: the text and both indexes.
  std::size_t GetMemoryBytes() const;

  // Candidates in code order: [nFirst, nLast) are those of strCode, first
  // candidate first (nFirst == nLast when the code has none).
  void FindCode(std::string_view strCode, std::size_t& nFirst, std::size_t& nLast) const;
  // The first candidate whose code is not below strCode in byte order.
  std::size_t LowerBound(std::string_view strCode) const;
  CEntry At(std::size_t n) const;
  std::string_view CodeAt(std::size_t n) const;
  std::size_t CountOf(std::string_view strCode) const {
    std::size_t nFirst = 0, nLast = 0;
    FindCode(strCode, nFirst, nLast);
    return nLast - nFirst;
  }

  // How strText is typed most cheaply as one unit (fewest keys, then the
  // shorter code); false when no code gives it.
  bool FindText(std::string_view strText, CEntry& entry) const;
  // The longest text of the table, in bytes.
  std::size_t GetLongestText() const { return m_nLongestText; }

  // Keys that type the candidate of rank nRank under a code of nLength
  // letters and commit it: the letters, then Space or the choosing key; a
  // four-letter code's first candidate commits without either (by itself, or
  // when the next code begins).
  static int KeysFor(std::size_t nLength, int nRank) { return static_cast<int>(nLength) + (nLength == 4 && nRank == 1 ? 0 : 1); }

 private:
  // A line of the file: where it starts, and the lengths of its fields.
  struct CLine {
    std::uint32_t m_nStart = 0;
    std::uint8_t m_nFirst = 0;   // bytes of the first field
    std::uint8_t m_nSecond = 0;  // bytes of the second field
    std::uint16_t m_nRank = 0;   // the candidate's place under its code
  };

  bool IndexLine(std::size_t nStart, std::size_t nEnd, bool bByText);
  std::string_view FirstOf(const CLine& line) const { return std::string_view(m_strText).substr(line.m_nStart, line.m_nFirst); }
  std::string_view SecondOf(const CLine& line) const {
    return std::string_view(m_strText).substr(line.m_nStart + line.m_nFirst + 1u, line.m_nSecond);
  }
  void Clear();

  std::string m_strText;
  std::vector<CLine> m_arrByCode;  // code, text
  std::vector<CLine> m_arrByText;  // text, code, rank
  std::size_t m_nLongestText = 0;
};
