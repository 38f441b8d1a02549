/*
 * Keeps one OpenCC handle, opened by whichever public call comes first and closed by the
 * destructor.
 */
#include "CChineseConverter.h"

#include <opencc.h>

namespace {

// opencc_open reports failure as -1, not null; Open stores null instead.
opencc_t Failed() { return reinterpret_cast<opencc_t>(-1); }

}  // namespace

CChineseConverter::~CChineseConverter() {
  if (m_pHandle != nullptr) opencc_close(m_pHandle);
}

bool CChineseConverter::Open() {
  if (!m_bTried) {
    // Set before opening, so a failed open is not tried again.
    m_bTried = true;
    opencc_t handle = opencc_open(kConfig);
    m_pHandle = handle == Failed() ? nullptr : handle;
  }
  return m_pHandle != nullptr;
}

bool CChineseConverter::IsAvailable() { return Open(); }

bool CChineseConverter::ToSimplified(std::string_view utf8, std::string& out) {
  if (!Open()) return false;
  if (utf8.empty()) {
    out.clear();
    return true;
  }
  char* pszResult = opencc_convert_utf8(m_pHandle, utf8.data(), utf8.size());
  if (pszResult == nullptr) return false;
  out = pszResult;
  opencc_convert_utf8_free(pszResult);
  return true;
}
