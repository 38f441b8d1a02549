/*
 * Keeps a learner's record as a fixed sequence of 32-bit little-endian integers, the results first
 * and the nine settings after them. Encode and Decode walk the same fields in the same order, and
 * the readers check the size before decoding. Load repairs as it goes, setting a damaged file
 * aside and writing a fresh one, while Read only reports whether a full record was there.
 */
#include "CUserSettings.h"

#include "PageTypes.h"
#include "UserFileIo.h"

namespace {

// Lowest byte first, whatever the machine's byte order: 300 is stored as 2C 01 00 00.
void PutValue(std::string& out, std::int32_t n) {
  const auto u = std::uint32_t(n);
  for (int i = 0; i < 4; ++i) out.push_back(char((u >> (8 * i)) & 0xFF));
}

// The caller must ensure four bytes from nAt. The cast to unsigned char stops a byte of 0x80 or
// more from being sign-extended over the others.
std::int32_t GetValue(const std::string& bytes, std::size_t nAt) {
  std::uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = u << 8 | static_cast<unsigned char>(bytes[nAt + std::size_t(i)]);
  return std::int32_t(u);
}

}  // namespace

CUserSettings::CUserSettings() { SetDefaults(); }

void CUserSettings::SetDefaults() {
  for (std::int32_t& n : m_nResult) n = 0;
  m_nPracticeMinutes = 5;
  m_nLesson = 1;
  m_nExercise = 1;
  m_nPageType = pagetypes::kKnowledge;
  m_bMenuSound = 1;
  m_bPracticeSound = 1;
  m_bGameSound = 1;
  m_nTypingFontSize = 30;
  m_nGameFontSize = 30;
}

std::string CUserSettings::Encode() const {
  std::string out;
  out.reserve(kFileSize);
  for (std::int32_t n : m_nResult) PutValue(out, n);
  for (std::int32_t n : {m_nPracticeMinutes, m_nLesson, m_nExercise, m_nPageType, m_bMenuSound, m_bPracticeSound,
                         m_bGameSound, m_nTypingFontSize, m_nGameFontSize})
    PutValue(out, n);
  return out;
}

// Does not check the length: bytes must hold a full record. The field order is the file format, so
// a change here needs the same change in Encode.
void CUserSettings::Decode(const std::string& bytes) {
  std::size_t nAt = 0;
  for (std::int32_t& n : m_nResult) {
    n = GetValue(bytes, nAt);
    nAt += 4;
  }
  for (std::int32_t* p : {&m_nPracticeMinutes, &m_nLesson, &m_nExercise, &m_nPageType, &m_bMenuSound,
                          &m_bPracticeSound, &m_bGameSound, &m_nTypingFontSize, &m_nGameFontSize}) {
    *p = GetValue(bytes, nAt);
    nAt += 4;
  }
}

void CUserSettings::Load(const std::string& strFileName) {
  std::string bytes;
  user_file_io::ReadResult result = user_file_io::ReadPrefix(strFileName, kFileSize, bytes);
  if (result == user_file_io::ReadResult::kRead && bytes.size() < std::size_t(kFileSize)) {
    // A cut-short record cannot be read; keep it for the learner and start
    // afresh. If it cannot be moved aside, it is not overwritten either.
    if (!user_file_io::KeepDamagedFile(strFileName)) {
      user_file_io::ReportOpenError();
      return;
    }
    // The damaged file is out of the way, so the path for a missing one below creates its
    // replacement.
    result = user_file_io::ReadResult::kMissing;
  }
  if (result != user_file_io::ReadResult::kRead) {
    ResetAndSave(strFileName);
    // Read back what was just written, so the fields are decoded from the file itself; if that
    // fails too, Decode is skipped.
    result = user_file_io::ReadPrefix(strFileName, kFileSize, bytes);
  }
  if (result == user_file_io::ReadResult::kRead && bytes.size() == std::size_t(kFileSize)) Decode(bytes);
}

bool CUserSettings::Read(const std::string& strFileName) {
  // Defaults first, so a false return leaves them in place and not an earlier learner's values.
  SetDefaults();
  std::string bytes;
  if (user_file_io::ReadPrefix(strFileName, kFileSize, bytes) != user_file_io::ReadResult::kRead ||
      bytes.size() != std::size_t(kFileSize))
    return false;
  Decode(bytes);
  return true;
}

std::uint32_t CUserSettings::LessonsDone() const {
  constexpr int kColumns = 10;
  constexpr int kLessons = 20;
  std::uint32_t nDone = 0;
  for (int nRow = 0; nRow < kLessons; ++nRow) {
    for (int c = 0; c < kColumns; ++c) {
      // One positive result among a row's ten is enough: index 25 is in row 2 and sets bit 2,
      // value 4.
      if (m_nResult[kColumns * nRow + c] > 0) nDone |= 1u << nRow;
    }
  }
  return nDone;
}

void CUserSettings::Save(const std::string& strFileName) {
  int nError = 0;
  if (!user_file_io::ReplaceFile(strFileName, Encode(), &nError)) user_file_io::ReportSaveError(strFileName, nError);
}

// The defaults are written from a separate object, and this one is reset only once the file is
// replaced; after a failed write it keeps its values.
void CUserSettings::ResetAndSave(const std::string& strFileName) {
  CUserSettings fresh;
  int nError = 0;
  if (!user_file_io::ReplaceFile(strFileName, fresh.Encode(), &nError)) {
    user_file_io::ReportSaveError(strFileName, nError);
    return;
  }
  SetDefaults();
}
