#pragma once
// The Wubi code table as the typing line reads it: the code of a character is
// whatever follows its first occurrence in the table (at a character
// boundary) up to the next CR or LF. The first occurrence of every byte pair
// is indexed once when the table is taken, so looking a character up never
// walks the table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CWubiCodeTable {
 public:
  CWubiCodeTable() = default;
  explicit CWubiCodeTable(std::string strTable) { SetTable(std::move(strTable)); }

  void SetTable(std::string strTable);
  const std::string& GetTable() const { return m_strTable; }

  // The code of the two-byte character (lead, trail); nullopt when the table
  // does not hold it. The code may be empty.
  std::optional<std::string_view> LookupCode(unsigned char chLead, unsigned char chTrail) const;

 private:
  static std::size_t Key(unsigned char chLead, unsigned char chTrail) {
    return (static_cast<std::size_t>(chLead) << 8) | chTrail;
  }

  std::string m_strTable;
  // Offset of the first occurrence of each byte pair, or -1.
  std::vector<std::int32_t> m_arrFirst;
};
