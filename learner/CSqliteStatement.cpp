/*
 * Wraps one statement from preparing to finalizing. A null handle is the failed state: binding and
 * resetting do nothing, columns read as zero or empty, and Step returns the kept code, so calls
 * can be chained and the outcome checked once. Values are bound before the first step, and bound
 * anew after Run or Reset.
 */
#include "CSqliteStatement.h"

#include <utility>

CSqliteStatement::CSqliteStatement(sqlite3* pDb, std::string_view strSql) {
  // Leaves m_nPrepareCode at SQLITE_MISUSE for Step to report.
  if (pDb == nullptr) return;
  m_nPrepareCode = sqlite3_prepare_v3(pDb, strSql.data(), static_cast<int>(strSql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &m_pStmt, nullptr);
  if (m_nPrepareCode != SQLITE_OK) {
    sqlite3_finalize(m_pStmt);
    m_pStmt = nullptr;
  }
}

CSqliteStatement::~CSqliteStatement() { sqlite3_finalize(m_pStmt); }

CSqliteStatement::CSqliteStatement(CSqliteStatement&& other) noexcept
    : m_pStmt(std::exchange(other.m_pStmt, nullptr)), m_nPrepareCode(other.m_nPrepareCode) {}

CSqliteStatement& CSqliteStatement::operator=(CSqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(m_pStmt);
    m_pStmt = std::exchange(other.m_pStmt, nullptr);
    m_nPrepareCode = other.m_nPrepareCode;
  }
  return *this;
}

CSqliteStatement& CSqliteStatement::Bind(int nIndex, std::int64_t n) {
  if (m_pStmt) sqlite3_bind_int64(m_pStmt, nIndex, n);
  return *this;
}

CSqliteStatement& CSqliteStatement::BindNull(int nIndex) {
  if (m_pStmt) sqlite3_bind_null(m_pStmt, nIndex);
  return *this;
}

CSqliteStatement& CSqliteStatement::BindBytes(int nIndex, std::string_view str) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so str need not outlive the call.
  if (m_pStmt) sqlite3_bind_blob64(m_pStmt, nIndex, str.data(), str.size(), SQLITE_TRANSIENT);
  return *this;
}

int CSqliteStatement::Step() { return m_pStmt ? sqlite3_step(m_pStmt) : m_nPrepareCode; }

// Discards any rows, and resets even after an error so that the statement can be used again.
bool CSqliteStatement::Run() {
  int rc = Step();
  while (rc == SQLITE_ROW) rc = Step();
  Reset();
  return rc == SQLITE_DONE;
}

void CSqliteStatement::Reset() {
  if (!m_pStmt) return;
  sqlite3_reset(m_pStmt);
  // sqlite3_reset alone keeps the bound values.
  sqlite3_clear_bindings(m_pStmt);
}

std::int64_t CSqliteStatement::ColumnInt(int nColumn) const {
  return m_pStmt ? sqlite3_column_int64(m_pStmt, nColumn) : 0;
}

bool CSqliteStatement::IsNull(int nColumn) const {
  return !m_pStmt || sqlite3_column_type(m_pStmt, nColumn) == SQLITE_NULL;
}

double CSqliteStatement::ColumnDouble(int nColumn) const {
  return m_pStmt ? sqlite3_column_double(m_pStmt, nColumn) : 0.0;
}

std::string CSqliteStatement::ColumnBytes(int nColumn) const {
  if (!m_pStmt) return {};
  const void* p = sqlite3_column_blob(m_pStmt, nColumn);
  const int n = sqlite3_column_bytes(m_pStmt, nColumn);
  // An empty BLOB also comes back as a null pointer, so only IsNull tells it from NULL.
  return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}
