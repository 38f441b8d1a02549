// Checks on the built English content files in the run directory: they exist,
// decipher to their sources, keep to the keys each lesson has taught, and hold
// texts the typing line, the game and the key drill can use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentKey.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

struct Entry {
  std::string source;
  std::string name;  // content file name, e.g. Class73.kxt
  std::string text;  // deciphered GBK text
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string WithoutCr(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out.push_back(s[i]);
  return out;
}

// The program's path of a content file, the way it writes it.
std::string ProgramPath(const std::string& name) {
  const bool lowerDir = name == "eng_e.kxt" || name == "englishhelp.kxt";
  return std::string(lowerDir ? ".\\class\\" : ".\\Class\\") + name;
}

const std::map<std::string, Entry>& Course() {
  static const std::map<std::string, Entry> course = [] {
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    std::map<std::string, Entry> entries;
    std::istringstream manifest(Slurp(DACTYRA_ENGLISH_MANIFEST));
    for (std::string line; std::getline(manifest, line);) {
      const std::size_t bar = line.find('|');
      if (bar == std::string::npos) continue;
      Entry e;
      e.source = line.substr(0, bar);
      e.name = line.substr(line.find_last_of('/') + 1);
      e.text = content::ReadContentText(ProgramPath(e.name));
      entries[e.name] = e;
    }
    return entries;
  }();
  return course;
}

const std::string& Text(const std::string& name) {
  static const std::string empty;
  auto it = Course().find(name);
  return it == Course().end() ? empty : it->second.text;
}

std::string LessonFile(int lesson, int exercise) {
  return "Class" + std::to_string(lesson) + std::to_string(exercise) + ".kxt";
}

std::vector<std::string> ArticleFiles() {
  std::vector<std::string> names;
  for (int k = 0; k <= 19; ++k)
    if (k != 5 && k != 15) names.push_back("Text" + std::to_string(k) + ".kxt");
  return names;
}

// Texts read by the typing line or the game: exercises 2-5 and the articles.
std::vector<std::string> TypingTextFiles() {
  std::vector<std::string> names = ArticleFiles();
  for (int lesson = 1; lesson <= 20; ++lesson)
    for (int exercise = 2; exercise <= 5; ++exercise) names.push_back(LessonFile(lesson, exercise));
  return names;
}

// Keys each lesson adds (lesson 3 adds I beside E: no title names I).
const char* const kNewKeys[18] = {"asjk", "dfl;", "ei", "ru", "ty", "gh", "bn", "vm", "c,",
                                  "x.", "z/", "wo", "qp", "[]", "'", "\\", "1234567890", "`-="};

// Advance widths of Times New Roman per 1000 units of the em, ASCII 32-126.
const int kTimesWidth[95] = {
    250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278,  // space to /
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444,  // 0 to ?
    921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722,  // @ to O
    556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500,  // P to _
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,  // ` to o
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541};      // p to ~

// A width never below what the font gives: the pixel size of a cell height
// (em = cell x 2048 / 2268 for this face) rounded up, and each advance rounded up.
int CharWidth(unsigned char c, int nCell) {
  const int ppem = int(std::ceil(nCell * 2048.0 / 2268.0));
  return (kTimesWidth[c - 32] * ppem + 999) / 1000;
}

int WordWidth(const std::string& word, int nCell) {
  int width = 0;
  for (unsigned char c : word) width += CharWidth(c, nCell);
  return width;
}

// The typing line's words: spaces end words, CR and LF are dropped.
std::vector<std::string> TypingWords(const std::string& text) {
  std::vector<std::string> words(1);
  for (unsigned char c : text) {
    if (c == ' ') {
      if (!words.back().empty()) words.emplace_back();
    } else if (c >= 0x0B && c < 0x80 && c != '\r') {
      words.back().push_back(char(c));
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// Whether the game's word reader takes the word whole (it cuts a word once
// the running width reaches 200 - w - 15, w the last character's width).
bool FitsGameBlock(const std::string& word, int nCell) {
  int width = 0;
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    const int w = CharWidth(static_cast<unsigned char>(word[i]), nCell);
    width += w;
    if (width >= 200 - w - 15) return false;
  }
  return true;
}

// Pages the typing line makes of a text (its pagination, with the font's
// unrounded widths): a 1024 x 768 screen gives the exercise-2 line a client
// area of 749 x 285; the default font is 30.
int PageCount(const std::string& text, int nCell = 30, int nRight = 749, int nBottom = 285) {
  const double em = nCell * 2048.0 / 2268.0;
  auto width = [&](const std::string& s) {
    double w = 0;
    for (unsigned char c : s) w += kTimesWidth[c - 32] * em / 1000;
    return w;
  };
  const double wM = width("M"), wS = width(" ");
  int pages = 1;
  double x = 40;
  int y = 40;
  for (const std::string& word : TypingWords(text)) {
    while (x + width(word) + wS > nRight - wM) {
      x = 40;
      if (y >= nBottom - 2 * nCell - 40) {
        ++pages;
        y = 40;
      } else {
        y += nCell;
      }
    }
    x += width(word) + wS;
  }
  return pages;
}

struct KeyEntry {
  std::string key;
  std::string description;
};

// The key drill's table reader: CR-ended lines, LF ignored, key before the
// first space, description trimmed, keys of 2+ characters are codes.
std::vector<KeyEntry> ParseKeyTable(const std::string& text) {
  std::vector<KeyEntry> entries;
  std::string line;
  for (char c : text) {
    if (c == '\n') continue;
    if (c != '\r') {
      line.push_back(c);
      continue;
    }
    const std::size_t space = line.find(' ');
    if (space != std::string::npos) {
      std::string key = line.substr(0, space), description = line.substr(space + 1);
      description.erase(0, description.find_first_not_of(' '));
      description.erase(description.find_last_not_of(' ') + 1);
      if (key.size() >= 2) key = std::string(1, char(std::stoi(key)));
      entries.push_back({key, description});
    }
    line.clear();
  }
  return entries;
}

}  // namespace

TEST(EnglishCourseware, EveryFileExistsAndDeciphersToItsSource) {
  std::set<std::string> expected = {"eng_e.kxt", "englishhelp.kxt"};
  for (int lesson = 1; lesson <= 20; ++lesson)
    for (int exercise = 1; exercise <= 5; ++exercise) expected.insert(LessonFile(lesson, exercise));
  for (const std::string& name : ArticleFiles()) expected.insert(name);
  ASSERT_EQ(expected.size(), 120u);

  std::set<std::string> built;
  for (const auto& [name, entry] : Course()) {
    SCOPED_TRACE(entry.source);
    built.insert(name);
    std::string gbkSource;
    ASSERT_TRUE(gbk::FromUtf8(Slurp(entry.source), gbkSource));
    std::string crlf;
    for (char c : gbkSource) {
      if (c == '\n') crlf.push_back('\r');
      crlf.push_back(c);
    }
    EXPECT_EQ(entry.text, crlf) << "a zero byte or a bad conversion would shorten or change the text";
    EXPECT_EQ(gbk::ToUtf8(WithoutCr(entry.text)), Slurp(entry.source));
  }
  EXPECT_EQ(built, expected);
}

TEST(EnglishCourseware, LessonsBeforeSeventeenUseOnlyTaughtKeys) {
  std::set<char> taught = {' ', '\r', '\n'};
  for (int lesson = 1; lesson <= 16; ++lesson) {
    for (char c : std::string(kNewKeys[lesson - 1])) taught.insert(c);
    for (int exercise = 1; exercise <= 5; ++exercise) {
      const std::string& text = Text(LessonFile(lesson, exercise));
      for (std::size_t i = 0; i < text.size(); ++i)
        ASSERT_TRUE(taught.count(text[i])) << LessonFile(lesson, exercise) << " byte " << i << ": '" << text[i]
                                            << "' is not taught by lesson " << lesson;
    }
  }
}

TEST(EnglishCourseware, NoCapitalsBeforeTheCapitalsLesson) {
  for (int lesson = 1; lesson <= 18; ++lesson)
    for (int exercise = 1; exercise <= 5; ++exercise)
      for (char c : Text(LessonFile(lesson, exercise)))
        ASSERT_FALSE(c >= 'A' && c <= 'Z') << LessonFile(lesson, exercise);
  bool capitals = false;
  for (char c : Text(LessonFile(19, 4))) capitals |= c >= 'A' && c <= 'Z';
  EXPECT_TRUE(capitals) << "lesson 19 practises Shift";
}

TEST(EnglishCourseware, TypingTextsArePlainWordsThatFit) {
  // The narrowest typing line: exercise 2 on an 800-pixel screen, 525 pixels
  // wide; a word starts at 40 and must end, with its space, before the width
  // of "M" from the right edge. At the largest typing font, 41.
  const int kLine = 525 - 40 - CharWidth('M', 41);
  for (const std::string& name : TypingTextFiles()) {
    SCOPED_TRACE(name);
    const std::string& text = Text(name);
    ASSERT_FALSE(text.empty());
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      ASSERT_TRUE((c >= 32 && c < 127) || c == '\r' || c == '\n') << "byte " << i;
      if (c == '\r') {
        ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "byte " << i;
        const bool spaceBefore = i > 0 && text[i - 1] == ' ';
        const bool spaceAfter = i + 2 < text.size() && text[i + 2] == ' ';
        const bool atEnd = i + 2 == text.size();
        ASSERT_TRUE(spaceBefore || spaceAfter || atEnd) << "a line end without a space joins two words, byte " << i;
      }
    }
    EXPECT_EQ(text.find("  "), std::string::npos) << "words are separated by single spaces";
    for (const std::string& word : TypingWords(text)) {
      EXPECT_LE(WordWidth(word, 41) + CharWidth(' ', 41), kLine) << word;
      EXPECT_TRUE(FitsGameBlock(word, 33)) << word << " would be cut by the game";
    }
  }
}

TEST(EnglishCourseware, ExercisesHaveTheirSizes) {
  for (int lesson = 1; lesson <= 20; ++lesson) {
    SCOPED_TRACE("lesson " + std::to_string(lesson));
    const std::string drill = Text(LessonFile(lesson, 1));
    ASSERT_GE(drill.size(), 2u);
    EXPECT_EQ(drill.substr(drill.size() - 2), "\r\n");
    std::size_t keystrokes = 0;
    for (char c : drill) keystrokes += c != '\n';
    EXPECT_GE(keystrokes, 150u);
    EXPECT_LE(keystrokes, 400u);
    std::size_t longest = 0, run = 0;
    for (char c : drill) {
      run = c == '\r' ? 0 : c == '\n' ? run : run + 1;
      longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 40u) << "drill lines are short";

    const int pages = PageCount(Text(LessonFile(lesson, 2)));
    EXPECT_GE(pages, 2) << "guided practice fills about two screen pages";
    EXPECT_LE(pages, 3);
    const std::string& sentences = Text(LessonFile(lesson, 3));
    const auto lines = std::count(sentences.begin(), sentences.end(), '\n');
    EXPECT_GE(lines, 6);
    EXPECT_LE(lines, 12);
    const std::size_t skill = WithoutCr(Text(LessonFile(lesson, 4))).size();
    EXPECT_GE(skill, 500u);
    EXPECT_LE(skill, 1000u);
    EXPECT_GE(TypingWords(Text(LessonFile(lesson, 5))).size(), 60u);
  }
  for (const std::string& name : ArticleFiles()) {
    const std::size_t size = WithoutCr(Text(name)).size();
    EXPECT_GE(size, 1500u) << name;
    EXPECT_LE(size, 4000u) << name;
  }
}

TEST(EnglishCourseware, KeyTableParsesAndCoversEveryDrillKey) {
  const std::string& table = Text("eng_e.kxt");
  ASSERT_GE(table.size(), 2u);
  EXPECT_EQ(table.substr(table.size() - 2), "\r\n") << "a last line without CR would not be read";
  const std::vector<KeyEntry> entries = ParseKeyTable(table);
  std::map<std::string, std::string> keys;
  for (const KeyEntry& e : entries) {
    EXPECT_FALSE(e.description.empty()) << e.key;
    EXPECT_TRUE(keys.emplace(e.key, e.description).second) << "key listed twice: " << e.key;
  }
  EXPECT_TRUE(keys.count(" ")) << "Space, as code 32";
  EXPECT_TRUE(keys.count("\r")) << "Enter, as code 13";
  for (int lesson = 1; lesson <= 20; ++lesson) {
    for (char c : gbk::LowerCase(Text(LessonFile(lesson, 1)))) {
      if (c == '\n') continue;
      EXPECT_TRUE(keys.count(std::string(1, c))) << "lesson " << lesson << " drills '" << c << "'";
    }
  }
  for (const std::string& name : TypingTextFiles()) {
    for (char c : Text(name)) {
      if (c == '\n' || (c >= 'A' && c <= 'Z')) continue;
      EXPECT_TRUE(keys.count(std::string(1, c))) << name << ": " << c;
    }
  }
}

TEST(EnglishCourseware, KnowledgeTextIsLongWithCrLfLines) {
  const std::string& text = Text("englishhelp.kxt");
  EXPECT_GE(text.size(), 4000u);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "byte " << i;
    }
  }
  std::size_t chinese = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (gbk::IsLeadByte(static_cast<unsigned char>(text[i]))) ++chinese, ++i;
  EXPECT_GE(chinese, 1800u) << "a Chinese teaching text";
}

TEST(EnglishCourseware, EachLessonPractisesTheKeysItTeaches) {
  // Exercises 2-5 together: at least 8% of the keystrokes (line ends are not
  // typed) are the lesson's new keys, and every exercise, the game included,
  // holds each new key at least once.
  for (int lesson = 1; lesson <= 18; ++lesson) {
    const std::string fresh = kNewKeys[lesson - 1];
    std::size_t keystrokes = 0, hits = 0;
    for (int exercise = 2; exercise <= 5; ++exercise) {
      const std::string& text = Text(LessonFile(lesson, exercise));
      for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        ++keystrokes;
        hits += fresh.find(c) != std::string::npos;
      }
      for (char key : fresh)
        EXPECT_NE(text.find(key), std::string::npos) << LessonFile(lesson, exercise) << " never types '" << key << "'";
    }
    ASSERT_GT(keystrokes, 0u);
    EXPECT_GE(hits * 100, keystrokes * 8) << "lesson " << lesson << ": new keys are " << hits << " of " << keystrokes
                                          << " keystrokes";
  }
}

TEST(EnglishCourseware, OneSpellingAndRealWords) {
  // The course writes British English (courseware/english/README.md).
  const char* const kBanned[] = {"dealed", "note-book", "center", "color", "favorite", "gray", "meter",
                                 "mom", "practiced", "tires", "neighbor", "theater"};
  std::vector<std::string> names = TypingTextFiles();
  for (int lesson = 1; lesson <= 20; ++lesson) names.push_back(LessonFile(lesson, 1));
  for (const std::string& name : names) {
    for (const std::string& word : TypingWords(gbk::LowerCase(Text(name)))) {
      // Punctuation around a word is not part of it; a hyphen inside is.
      const std::size_t first = word.find_first_of("abcdefghijklmnopqrstuvwxyz");
      if (first == std::string::npos) continue;
      const std::size_t last = word.find_last_of("abcdefghijklmnopqrstuvwxyz");
      const std::string bare = word.substr(first, last - first + 1);
      for (const char* banned : kBanned)
        EXPECT_NE(bare, banned) << name << ": " << word;
    }
  }
}
