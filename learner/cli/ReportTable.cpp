/*
 * Lays out rows of UTF-8 fields as one string and formats the numbers and dates that go into them.
 * Aligned text takes two passes, one to measure every row and one to pad it; CSV needs only the
 * second.
 */
#include "ReportTable.h"

#include <algorithm>
#include <cstdio>

#include "learner/LearnerDays.h"

namespace reporttable {

std::size_t DisplayWidth(const std::string& str) {
  std::size_t nWidth = 0;
  for (std::size_t i = 0; i < str.size(); ++i) {
    const auto b = static_cast<unsigned char>(str[i]);
    // Continuation bytes add no width, so each character is counted once, at its lead byte. Lead
    // bytes from 0xE1 up, which begin at U+1000, count as two columns.
    if ((b & 0xC0) == 0x80) continue;
    nWidth += b >= 0xE1 ? 2 : 1;
  }
  return nWidth;
}

std::string CsvField(const std::string& strField) {
  if (strField.find_first_of(",\"\r\n") == std::string::npos) return strField;
  std::string strQuoted = "\"";
  for (char c : strField) strQuoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return strQuoted + "\"";
}

std::string CsvLine(const Row& row) {
  std::string strLine;
  for (std::size_t c = 0; c < row.size(); ++c) strLine += (c ? "," : "") + CsvField(row[c]);
  return strLine + "\r\n";
}

void Widen(std::vector<std::size_t>& arrWidths, const Row& row) {
  arrWidths.resize(std::max(arrWidths.size(), row.size()), 0);
  for (std::size_t c = 0; c < row.size(); ++c) arrWidths[c] = std::max(arrWidths[c], DisplayWidth(row[c]));
}

std::string TextLine(const Row& row, const std::vector<std::size_t>& arrWidths) {
  std::string strLine;
  for (std::size_t c = 0; c < row.size(); ++c) {
    strLine += row[c];
    // The widths must already cover this row, or the unsigned subtraction would wrap around. In a
    // column 7 wide, "ab" gets 7 - 2 + 2 = 7 spaces. The last field is not padded, so lines have
    // no trailing spaces.
    if (c + 1 < row.size()) strLine.append(arrWidths[c] - DisplayWidth(row[c]) + 2, ' ');
  }
  return strLine + "\n";
}

std::string Table(const std::vector<Row>& arrRows, bool bCsv) {
  std::string strOut;
  std::vector<std::size_t> arrWidths;
  if (!bCsv) {
    for (const Row& row : arrRows) Widen(arrWidths, row);
  }
  for (const Row& row : arrRows) strOut += bCsv ? CsvLine(row) : TextLine(row, arrWidths);
  return strOut;
}

std::string Fixed(double d, int nDecimals) {
  char sz[64];
  std::snprintf(sz, sizeof sz, "%.*f", nDecimals, d);
  return sz;
}

std::string Utc(std::int64_t nSeconds) {
  // Days counted in UTC, as the program counts them.
  const std::int64_t nDays = DayOf(nSeconds);
  // Seconds since the day began: 45296 gives 45296 / 3600 = 12 hours, 754 % 60 = 34 minutes and 56
  // seconds.
  const std::int64_t nRest = nSeconds - nDays * 86400;
  const CCivilDate date = CivilOfDay(nDays);
  char sz[160];
  std::snprintf(sz, sizeof sz, "%04lld-%02d-%02dT%02lld:%02lld:%02lldZ", static_cast<long long>(date.m_nYear),
                date.m_nMonth, date.m_nDay, static_cast<long long>(nRest / 3600),
                static_cast<long long>(nRest / 60 % 60), static_cast<long long>(nRest % 60));
  return sz;
}

std::string IsoDate(std::int64_t nDay) {
  const CCivilDate date = CivilOfDay(nDay);
  char sz[64];
  std::snprintf(sz, sizeof sz, "%04lld-%02d-%02d", static_cast<long long>(date.m_nYear), date.m_nMonth, date.m_nDay);
  return sz;
}

}  // namespace reporttable
