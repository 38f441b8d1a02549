#pragma once
// 拼音查字 without a screen: letters typed (no input method is needed) make a
// pinyin; the characters read so are listed most used first, those whose
// reading only begins so after them, nine to a numbered page; a digit picks
// one. Read from the pinyin table the build writes (wb/wbpinyin.txt, GBK:
// per line the character, a tab, its tone-less pinyin, a tab, its full
// code, the most used characters first). Texts are GBK.
#include <string>
#include <string_view>
#include <vector>

class CPinyinLookup {
 public:
  static constexpr int kPageSize = 9;
  // The longest pinyin ("zhuang" and "chuang" have six letters).
  static constexpr std::size_t kMaxLetters = 6;

  // Replaces the table; lines that are not a character and a pinyin are skipped.
  void SetTable(std::string_view gbkText);
  bool IsEmpty() const { return m_arrReadings.empty(); }

  // One key: a letter adds to the pinyin, Backspace (8) takes the last one
  // back, a digit 1-9 picks from the page shown, Space or Enter the first
  // of it, '-' and '=' (or ',' and '.') turn the page. Returns true when
  // anything changed.
  bool TypeChar(unsigned nChar);
  bool NextPage();
  bool PreviousPage();
  void Clear();

  const std::string& GetPinyin() const { return m_strPinyin; }
  // Every character listed for the pinyin, in order.
  const std::vector<std::string>& GetCandidates() const { return m_arrCandidates; }
  int GetPage() const { return m_nPage; }
  int GetPageCount() const;
  // The characters of the page shown: number n + 1 is element n.
  std::vector<std::string> PageCandidates() const;
  // The character picked last (it stays while another pinyin is typed), or
  // empty, and its pinyin.
  const std::string& GetChosen() const { return m_strChosen; }
  const std::string& GetChosenPinyin() const { return m_strChosenPinyin; }

 private:
  struct Reading {
    std::string m_strPinyin;
    std::string m_strChar;
    int m_nRank = 0;  // its line in the table: the most used first
    bool operator<(const Reading& other) const {
      return m_strPinyin != other.m_strPinyin ? m_strPinyin < other.m_strPinyin : m_nRank < other.m_nRank;
    }
  };
  void List();
  bool Choose(int nOnPage);

  std::vector<Reading> m_arrReadings;  // by pinyin, then rank
  std::string m_strPinyin;
  std::vector<std::string> m_arrCandidates;
  std::vector<std::size_t> m_arrCandidateReadings;  // of each candidate, in m_arrReadings
  int m_nPage = 0;
  std::string m_strChosen;
  std::string m_strChosenPinyin;
};
