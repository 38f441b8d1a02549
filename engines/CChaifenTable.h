#pragma once
// The decomposition table (拆分表) of the Wubi course: for a character, the
// radicals the 86 version splits it into, its structure or kind, and its full
// code. Read from the content file the build proves and writes (one
// character a line, tab-separated: the character, its radicals parted by
// spaces with the ones the code skips in parentheses, 左右/上下/杂合 or
// 键名/成字字根/单笔画, a 成字字根's strokes, the full code). Every character
// is indexed once when the table is read, so a lookup never walks the table.
// Texts are GBK.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ChaifenKind {
  kRadicals,         // split into radicals, a 识别码 after fewer than four
  kKeyName,          // 键名: its key four times
  kCharacterRadical, // 成字字根: its key, then its first, second and last strokes
  kSingleStroke,     // 单笔画: its key twice, then LL
};

struct ChaifenEntry {
  std::string m_strChar;                   // one character
  std::vector<std::string> m_arrRadicals;  // in writing order, one radical each
  ChaifenKind m_kind = ChaifenKind::kRadicals;
  int m_nShape = 0;          // 字型 of the 识别码: 1 左右, 2 上下, 3 杂合; 0 when none is needed
  std::string m_strStrokes;  // a 成字字根's strokes, each one of 一 丨 丿 丶 乙
  std::string m_strCode;     // the full code, lower case; may be empty in a source table

  // True when the code takes radical n: all of up to four, otherwise the
  // first three and the last.
  bool IsCoded(std::size_t n) const;
  // The 识别码 letter after fewer than four radicals, or 0 when the entry
  // has none (or no code to take it from).
  char IdentificationKey() const;
  // The zone (1 横 ... 5 折) of the last stroke the 识别码 stands for; 0 when none.
  int LastStrokeZone() const;
};

class CChaifenTable {
 public:
  // Replaces the table with the lines of gbkText; lines starting with '#' and
  // empty lines are skipped. Returns false, with the first bad line named in
  // *pError, when a line cannot be read; the lines read before it stay.
  bool Parse(std::string_view gbkText, std::string* pError = nullptr);

  // The entry of the character that starts gbkChar, or nullptr.
  const ChaifenEntry* Find(std::string_view gbkChar) const;
  const ChaifenEntry* Find(unsigned char chLead, unsigned char chTrail) const;

  const std::vector<ChaifenEntry>& GetEntries() const { return m_arrEntries; }

  // One line the learner reads, with each coded radical followed by its key:
  // "纟X 又C 工A ＋ 识别码G", "立U 早J 夂T (工 夂) 心N", "五G ＋ 一G 丨H 一G",
  // "王G G G G", "一G G L L". Needs the entry's code.
  static std::string Spelling(const ChaifenEntry& entry);
  // "左右型", "上下型", "杂合型", or empty.
  static std::string ShapeName(int nShape);
  // "横", "竖", "撇", "捺", "折" for zones 1 to 5, or empty.
  static std::string StrokeName(int nZone);

 private:
  static bool ParseLine(std::string_view line, ChaifenEntry& entry, std::string& strError);
  static std::size_t Key(unsigned char chLead, unsigned char chTrail) {
    return (static_cast<std::size_t>(chLead) << 8) | chTrail;
  }

  std::vector<ChaifenEntry> m_arrEntries;
  std::vector<std::int32_t> m_arrIndex;  // entry of each two-byte character, or -1
};
