#pragma once
// A prepared SQLite statement that finalizes itself. Values only ever reach
// SQL through the Bind calls, never by splicing text into a statement.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

class CSqliteStatement {
 public:
  CSqliteStatement() = default;
  CSqliteStatement(sqlite3* pDb, std::string_view strSql);
  ~CSqliteStatement();
  CSqliteStatement(CSqliteStatement&& other) noexcept;
  CSqliteStatement& operator=(CSqliteStatement&& other) noexcept;
  CSqliteStatement(const CSqliteStatement&) = delete;
  CSqliteStatement& operator=(const CSqliteStatement&) = delete;

  bool IsValid() const { return m_pStmt != nullptr; }
  // Parameters count from 1, as in SQL's ?1, ?2 ...
  CSqliteStatement& Bind(int nIndex, std::int64_t n);
  CSqliteStatement& BindNull(int nIndex);
  // Bytes as they are (a GBK name stays GBK), stored as a BLOB.
  CSqliteStatement& BindBytes(int nIndex, std::string_view str);
  // Runs one step: SQLITE_ROW, SQLITE_DONE or the error code (of the
  // preparing, for a statement that could not be prepared).
  int Step();
  // Step() to the end; true when it finished without error.
  bool Run();
  void Reset();

  std::int64_t ColumnInt(int nColumn) const;
  bool IsNull(int nColumn) const;
  double ColumnDouble(int nColumn) const;
  std::string ColumnBytes(int nColumn) const;

 private:
  sqlite3_stmt* m_pStmt = nullptr;
  int m_nPrepareCode = SQLITE_MISUSE;
};
