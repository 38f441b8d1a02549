/*
 * Turns one finished exercise into changes to the user record in memory; it touches no file, so
 * the caller has to save the record afterwards.
 */
#include "LessonRecord.h"

#include "content/CUserSettings.h"

#include <limits>

namespace lessonrecord {

namespace {

// A count read from a damaged record may already stand at the top.
void CountOnce(std::int32_t& nCount) {
  // Going past 2147483647 would be signed overflow, so a full count stays there.
  if (nCount < std::numeric_limits<std::int32_t>::max()) ++nCount;
}

}  // namespace

int RowOf(int nLesson) {
  if (nLesson < 1 || nLesson > kRows) return -1;
  return nLesson - 1;
}

void Record(CUserSettings& record, int nLesson, int nExercise, const ExerciseResults& results) {
  const int nRow = RowOf(nLesson);
  if (nRow < 0) return;
  // Lesson 3 is row 2, so pRow[0] is m_nResult[20] and pRow[9] is m_nResult[29].
  std::int32_t* pRow = record.m_nResult + kColumns * nRow;
  switch (nExercise) {
    case 1: CountOnce(pRow[0]); break;
    case 2: CountOnce(pRow[1]); break;
    case 3:
      if (!results.m_bTyped) break;
      pRow[2] = results.m_nSpeed;
      pRow[3] = results.m_nAccuracy;
      pRow[4] = results.m_nBackspaces;
      break;
    case 4:
      if (!results.m_bTyped) break;
      pRow[5] = results.m_nSpeed;
      pRow[6] = results.m_nAccuracy;
      pRow[7] = results.m_nBackspaces;
      break;
    case 5:
      // On a tie the stored level stays, even if the new one is higher.
      if (pRow[8] < results.m_nScore) {
        pRow[8] = results.m_nScore;
        pRow[9] = results.m_nLevel;
      }
      break;
    default: break;
  }
}

}  // namespace lessonrecord
