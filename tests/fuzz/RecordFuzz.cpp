// libFuzzer entry for the user record: the input is written as a record file
// (made 876 bytes long when shorter, so that every run reads it rather than
// setting it aside as damaged) and loaded; then every sum, size and index its
// fields feed is made from what was read: the countdown, the font sizes, the
// lesson and exercise the exercise menu resumes at, the results row it
// writes, the lesson file it opens and the results table's numbers; and the
// same bytes read as the learner's display file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "content/CDisplaySettings.h"
#include "content/CUserSettings.h"
#include "content/RecordBounds.h"
#include "engines/CCountdownEngine.h"
#include "content/CLessonFiles.h"
#include "content/LessonRecord.h"

namespace {

// In memory where the system has a folder for it: a disk write per run
// would make the fuzzer ten times slower.
const std::string& RecordPath() {
  static const std::string str = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                 "/dactyra-record-fuzz-" + std::to_string(::getpid()) + ".kxen";
  return str;
}

void CountDown(int nMinutes) {
  CCountdownEngine clock;
  clock.SetMinutes(nMinutes);
  clock.ComputeStep();
  for (int n = 0; n < 3 && !clock.Tick(); ++n) {
  }
  clock.TickSectorDegrees();
  clock.PaintSectorDegrees();
  if (clock.TimeText().empty()) __builtin_trap();
}

// The same bytes as the learner's display file beside the record: whatever
// it holds, the values come out in their ranges and are written back as read.
void DisplayFile(const std::string& strText) {
  CDisplaySettings display;
  display.Decode(strText.substr(0, CDisplaySettings::kMaxFileSize));
  if (display.m_nScheme < 0 || display.m_nScheme >= CDisplaySettings::kSchemes) __builtin_trap();
  CDisplaySettings again;
  again.Decode(display.Encode());
  if (!(again == display)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
  if (strBytes.size() < std::size_t(CUserSettings::kFileSize)) strBytes.resize(CUserSettings::kFileSize, '\0');
  std::FILE* pFile = std::fopen(RecordPath().c_str(), "wb");
  if (pFile == nullptr) return 0;
  std::fwrite(strBytes.data(), 1, strBytes.size(), pFile);
  std::fclose(pFile);

  CUserSettings record;
  record.Load(RecordPath());
  ::unlink(RecordPath().c_str());
  // The clock takes the raw field too: it must count even that without overflow.
  CountDown(record.m_nPracticeMinutes);
  const int nMinutes = recordbounds::PracticeMinutes(record);
  if (nMinutes < recordbounds::kMinMinutes || nMinutes > recordbounds::kMaxMinutes) __builtin_trap();
  CountDown(nMinutes);
  const int nTyping = recordbounds::TypingFontSize(record);
  const int nGame = recordbounds::GameFontSize(record);
  if (nTyping < recordbounds::kMinFontSize || nTyping > recordbounds::kMaxTypingFontSize) __builtin_trap();
  if (nGame < recordbounds::kMinFontSize || nGame > recordbounds::kMaxGameFontSize) __builtin_trap();

  const int nLesson = recordbounds::Lesson(record);
  const int nExercise = recordbounds::Exercise(record);
  recordbounds::NextLesson(nLesson);
  static const CLessonFiles files;
  files.GetCourseFile(true, nLesson, nExercise);
  files.GetCourseFile(false, record.m_nLesson, record.m_nExercise);
  lessonrecord::ExerciseResults results;
  results.m_nSpeed = record.m_nResult[0];
  results.m_nAccuracy = record.m_nResult[1];
  results.m_nBackspaces = record.m_nResult[2];
  results.m_nScore = record.m_nResult[8];
  results.m_nLevel = record.m_nResult[9];
  for (int n = 1; n <= 5; ++n) lessonrecord::Record(record, nLesson, n, results);
  lessonrecord::Record(record, record.m_nLesson, record.m_nExercise, results);
  for (std::int32_t n : record.m_nResult) {
    char sz[16];
    std::snprintf(sz, sizeof sz, "%d", static_cast<int>(n));
  }
  DisplayFile(std::string(reinterpret_cast<const char*>(pData), nSize));
  return 0;
}
