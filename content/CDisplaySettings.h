#pragma once
// The learner's display and learning aids: the colour scheme and three aids
// (line-end marks in the typing lines, a wrong key flashing on the drill's
// keyboard, a sound for every keystroke), all off by default. One file per
// learner beside the records, "<user key>.display", shared by both courses;
// the 876-byte records never hold any of it. The file is text, a line for
// each value ("scheme=2"); lines it does not know are passed over, so a
// later version can add values without an earlier one losing the file.
#include <string>

class CDisplaySettings {
 public:
  enum Scheme { kStandard = 0, kDark = 1, kHighContrast = 2, kColourSafe = 3, kSchemes = 4 };
  // Read at most this much: the file is a few lines.
  static constexpr std::size_t kMaxFileSize = 4096;

  // The display file of the learner whose record is strUserFile ("李明.kxen"
  // and "李明.kxwb" both give "李明.display").
  static std::string FileNameFor(const std::string& strUserFile);

  // Reads the file; a missing or unreadable one, and any value out of its
  // range, leaves the defaults. Never writes.
  void Load(const std::string& strFileName);
  // The learner's settings for a record's file name.
  static CDisplaySettings ForUserFile(const std::string& strUserFile);
  // Writes the file through a temporary one renamed over it, as the records
  // are written; a failure is reported as theirs is.
  void Save(const std::string& strFileName) const;

  std::string Encode() const;
  void Decode(const std::string& strText);

  bool operator==(const CDisplaySettings&) const = default;

  int m_nScheme = kStandard;
  bool m_bLineEndMarks = false;
  bool m_bWrongKeyFlash = false;
  bool m_bKeySound = false;
};
