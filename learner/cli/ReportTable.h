#pragma once
// How the command-line reports lay out what they print: rows of fields as
// aligned text (East Asian characters two columns wide) or as RFC 4180 CSV,
// numbers with a fixed number of decimals, moments and days as UTC dates.
#include <cstdint>
#include <string>
#include <vector>

namespace reporttable {

using Row = std::vector<std::string>;

// Columns a UTF-8 text takes in a terminal.
std::size_t DisplayWidth(const std::string& str);
// One field as RFC 4180 writes it: quoted when it holds a comma, a quote
// or a line break, with its quotes doubled.
std::string CsvField(const std::string& strField);
std::string CsvLine(const Row& row);
// Makes each column at least as wide as the row's field in it.
void Widen(std::vector<std::size_t>& arrWidths, const Row& row);
// A line of aligned text: each column as wide as its widest field, two spaces apart.
std::string TextLine(const Row& row, const std::vector<std::size_t>& arrWidths);
std::string Table(const std::vector<Row>& arrRows, bool bCsv);
std::string Fixed(double d, int nDecimals);
// "2026-01-05T09:00:00Z".
std::string Utc(std::int64_t nSeconds);
// A day as YYYY-MM-DD, as --date takes it.
std::string IsoDate(std::int64_t nDay);

}  // namespace reporttable
