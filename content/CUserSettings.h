#pragma once
// One course's user record: 210 results and 9 settings, stored as 219
// little-endian signed 32-bit values (876 bytes) in the user's ".kxen" or
// ".kxwb" file. Always used as construct, Load, read or change, Save,
// destroy; never cached.
#include <cstdint>
#include <string>

class CUserSettings {
 public:
  static constexpr int kResultCount = 210;
  static constexpr int kValueCount = 219;
  static constexpr int kFileSize = kValueCount * 4;

  CUserSettings();
  virtual ~CUserSettings() = default;

  // Reads the record. A missing file, or one too short to hold a record, is
  // created with the defaults; a short file is first kept beside it as
  // "<name>.damaged" (numbered when that exists).
  void Load(const std::string& strFileName);
  // Writes the whole record through a temporary file renamed over the old
  // one, so a failed write leaves the old file as it was ("打开文件错误").
  void Save(const std::string& strFileName);
  // Sets the defaults and writes them; on failure the record keeps its values.
  void ResetAndSave(const std::string& strFileName);
  // Reads the record without creating, moving or writing any file, for those
  // who only look at it; false, with the defaults, when it is missing or
  // cannot be read whole.
  bool Read(const std::string& strFileName);

  // The lessons whose results row holds a finished exercise (a count, a
  // result or a score), bit n - 1 for lesson n of 1-20.
  std::uint32_t LessonsDone() const;

  std::int32_t m_nResult[kResultCount];  // 21 rows x 10 columns, row-major
  std::int32_t m_nPracticeMinutes;
  std::int32_t m_nLesson;
  std::int32_t m_nExercise;
  std::int32_t m_nPageType;
  std::int32_t m_bMenuSound;
  std::int32_t m_bPracticeSound;
  std::int32_t m_bGameSound;
  std::int32_t m_nTypingFontSize;
  std::int32_t m_nGameFontSize;

 private:
  void SetDefaults();
  std::string Encode() const;
  void Decode(const std::string& bytes);
};
