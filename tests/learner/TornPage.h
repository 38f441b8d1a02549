#pragma once
// Tears one page of a history file in place (0xFF over it) for the tests of
// the full check: a leaf in the middle of the exercises' table, which opening
// the file never reads, wherever the steps of the schema put their own pages.
#include <sqlite3.h>

#include <fstream>
#include <string>

namespace tornpage {

inline bool TearAPageOfTheHistory(const std::string& strPath) {
  sqlite3* pDb = nullptr;
  long long nPage = 0, nPageSize = 0;
  if (sqlite3_open_v2(strPath.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* pStmt = nullptr;
    const char* pszSql =
        "SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat WHERE name = 'history'"
        " AND pagetype = 'leaf' ORDER BY pageno"
        " LIMIT 1 OFFSET (SELECT count(*) / 2 FROM dbstat WHERE name = 'history' AND pagetype = 'leaf')";
    if (sqlite3_prepare_v2(pDb, pszSql, -1, &pStmt, nullptr) == SQLITE_OK && sqlite3_step(pStmt) == SQLITE_ROW) {
      nPage = sqlite3_column_int64(pStmt, 0);
      nPageSize = sqlite3_column_int64(pStmt, 1);
    }
    sqlite3_finalize(pStmt);
  }
  sqlite3_close(pDb);
  if (nPage <= 0 || nPageSize <= 0) return false;
  std::fstream file(strPath, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>((nPage - 1) * nPageSize));
  file << std::string(static_cast<std::size_t>(nPageSize), '\xFF');
  return file.good();
}

}  // namespace tornpage
