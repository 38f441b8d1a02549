// The texts folder: texts kept once under safe names, files imported in any
// encoding, files put in by hand taken in or refused once, texts of each
// course listed, removed; and each learner's places in them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "learner/CTextLibrary.h"
#include "learner/CTextPlaces.h"
#include "platform/gfx/CGbk.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Fault = CTextLibrary::Fault;

// Tries the texts folder on a real disk, each test in a temporary folder that TearDown removes.
// Text enters the library in three ways: prepared and kept under a title, imported from a file
// elsewhere, or found by List after being put in the folder by hand. The tests read the files back
// byte for byte, as what is kept must be UTF-8 with plain line feeds. Titles and names pass
// through the library in GBK and are converted where they are compared with UTF-8 strings. The
// last test takes CTextPlaces, with its own file of pages, through saving and loading.
const std::string kChinese = "春天来了，小草从地里探出头来，河水也唱起了歌。\n";
const std::string kEnglish = "The quick brown fox jumps over the lazy dog.\n";

class TextLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    m_dir = fs::temp_directory_path() /
            ("dactyra-texts-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  fs::path Texts() const { return m_dir / CTextLibrary::kFolderName; }
  // Binary mode keeps line ends and zero bytes as given, and the temporary stream closes at the
  // end of the statement, so the file is complete before the library looks at it.
  void Write(const fs::path& path, const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::set<std::string> TextFiles() const {
    std::set<std::string> arr;
    // directory_iterator throws on a folder that does not exist, so a missing one counts as empty.
    if (!fs::exists(Texts())) return arr;
    for (const fs::directory_entry& e : fs::directory_iterator(Texts())) {
      if (e.path().extension() == ".txt") arr.insert(e.path().filename().string());
    }
    return arr;
  }
  static std::set<std::string> Titles(const std::vector<CTextLibrary::CText>& arrTexts) {
    std::set<std::string> arr;
    for (const CTextLibrary::CText& text : arrTexts) arr.insert(gbk::ToUtf8(text.m_gbkTitle));
    return arr;
  }

  fs::path m_dir;
};

TEST_F(TextLibrary, KeepsATextOnceAsUtf8UnderItsTitle) {
  CTextLibrary library(m_dir.string());
  // The CR LF in the middle is to be kept as a line feed, and one is added at the end.
  const CTextLibrary::CPrepared text = CTextLibrary::Prepare(gbk::Text(u8"春天来了，小草从地里探出头来，\r\n河水也唱起了歌。"));
  ASSERT_EQ(text.m_fault, Fault::kNone);
  EXPECT_FALSE(text.m_bEnglish);
  CTextLibrary::CText kept;
  // Starts as true so that the check for false shows Keep has set it.
  bool bExisting = true;
  ASSERT_EQ(library.Keep(text, gbk::Text(u8"春天"), kept, bExisting), Fault::kNone);
  EXPECT_FALSE(bExisting);
  EXPECT_EQ(kept.m_gbkName, gbk::Text(u8"春天.txt"));
  EXPECT_EQ(Read(Texts() / "春天.txt"), "春天来了，小草从地里探出头来，\n河水也唱起了歌。\n");
  EXPECT_EQ(fs::status(Texts()).permissions() & fs::perms::all, fs::perms::owner_all);

  // The same text again is the one kept; another under the same title gets a name of its own.
  ASSERT_EQ(library.Keep(text, gbk::Text(u8"别的标题"), kept, bExisting), Fault::kNone);
  EXPECT_TRUE(bExisting);
  EXPECT_EQ(kept.m_gbkName, gbk::Text(u8"春天.txt"));
  ASSERT_EQ(library.Keep(CTextLibrary::Prepare(kEnglish), gbk::Text(u8"春天"), kept, bExisting), Fault::kNone);
  EXPECT_EQ(kept.m_gbkName, gbk::Text(u8"春天 (2).txt"));
  // As a path from the texts folder this title would lead to the parent of m_dir, where the last
  // check looks. The leading dots go and the slashes become underscores, which gives _.._evil.
  ASSERT_EQ(library.Keep(CTextLibrary::Prepare("A second text, long enough."), "../../evil", kept, bExisting),
            Fault::kNone);
  EXPECT_EQ(TextFiles(), (std::set<std::string>{"春天.txt", "春天 (2).txt", "_.._evil.txt"}));
  EXPECT_FALSE(fs::exists(m_dir.parent_path() / "evil.txt"));
}

TEST_F(TextLibrary, ImportsFilesInEveryEncodingAndRefusesWhatIsNoText) {
  struct Case {
    const char* m_pszFile;
    // Bytes with zeros in them carry the s suffix in the rows below: a plain literal would end at
    // its first zero.
    std::string m_strBytes;
    Fault m_fault;
    std::string m_strKept;  // the file in the texts folder, UTF-8
  } arrCases[] = {
      {"utf8.txt", "Hello there, typist!\n", Fault::kNone, "Hello there, typist!\n"},
      {"bom.txt", "\xEF\xBB\xBF" "Byte order mark, too.", Fault::kNone, "Byte order mark, too.\n"},
      {"le.txt", "\xFF\xFE" "S\0m\0a\0l\0l\0 \0w\0o\0r\0d\0s\0"s, Fault::kNone, "Small words\n"},
      {"be.txt", "\xFE\xFF\0B\0i\0g\0 \0e\0n\0d\0i\0a\0n\0!\0!"s, Fault::kNone, "Big endian!!\n"},
      {"gbk.txt", gbk::Text(u8"中文的文章，用国标码写成。"), Fault::kNone, "中文的文章，用国标码写成。\n"},
      {"picture.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, Fault::kBinary, ""},
      {"random.bin", "\x80\xFF\x81\xFE\xFF\x80 abcdefghijk", Fault::kUnknownEncoding, ""},
      {"short.txt", "Too short", Fault::kTooShort, ""},
      {"large.txt", std::string(CTextLibrary::kMaxBytes + 1, 'a'), Fault::kTooLarge, ""},
  };
  CTextLibrary library(m_dir.string());
  for (const Case& c : arrCases) {
    // Lies beside the texts folder, not in it, so that a copy in there can come only from the
    // import.
    const fs::path source = m_dir / c.m_pszFile;
    Write(source, c.m_strBytes);
    CTextLibrary::CText kept;
    bool bExisting = false;
    EXPECT_EQ(library.ImportFile(source.string(), kept, bExisting), c.m_fault) << c.m_pszFile;
    const std::string strStem = fs::path(c.m_pszFile).stem().string();
    if (c.m_fault == Fault::kNone) {
      EXPECT_EQ(kept.m_gbkTitle, strStem) << c.m_pszFile;
      EXPECT_EQ(Read(Texts() / (strStem + ".txt")), c.m_strKept) << c.m_pszFile;
    } else {
      EXPECT_FALSE(fs::exists(Texts() / (strStem + ".txt"))) << c.m_pszFile;
    }
  }
  CTextLibrary::CText kept;
  bool bExisting = false;
  EXPECT_EQ(library.ImportFile((m_dir / "missing.txt").string(), kept, bExisting), Fault::kUnreadable);
  EXPECT_EQ(library.ImportFile(m_dir.string(), kept, bExisting), Fault::kUnreadable);
}

TEST_F(TextLibrary, ListsEachCourseAndTakesInFilesPutThereByHand) {
  CTextLibrary library(m_dir.string());
  fs::create_directories(Texts());
  Write(Texts() / "english.txt", kEnglish);
  Write(Texts() / "chinese.txt", kChinese);
  Write(Texts() / "gbk.txt", gbk::Text(u8"这是一个用国标码写的中文文件。"));
  Write(Texts() / "broken.txt", "\x89PNG\r\n\x1A\n\0\0\0"s);
  Write(Texts() / "notes.md", kEnglish);
  Write(m_dir / "outside.txt", kEnglish);
  // A link leading out of the folder: List neither shows nor refuses it, and Remove and Read turn
  // it down, so the file it points to stays as it was.
  fs::create_symlink(m_dir / "outside.txt", Texts() / "link.txt");

  std::vector<CTextLibrary::CRefused> arrRefused;
  EXPECT_EQ(Titles(library.List(true, &arrRefused)), (std::set<std::string>{"english"}));
  // broken.txt is named although the English course was asked for, as List looks at the files of
  // both courses whichever it returns. notes.md is neither listed nor refused.
  ASSERT_EQ(arrRefused.size(), 1u);
  EXPECT_EQ(arrRefused[0].m_gbkName, "broken.txt");
  EXPECT_EQ(arrRefused[0].m_fault, Fault::kBinary);
  // The GBK file is now kept as every text is.
  EXPECT_EQ(Read(Texts() / "gbk.txt"), "这是一个用国标码写的中文文件。\n");

  // A refused file is named once, until it changes.
  arrRefused.clear();
  EXPECT_EQ(Titles(library.List(false, &arrRefused)), (std::set<std::string>{"chinese", "gbk"}));
  EXPECT_TRUE(arrRefused.empty());
  // New contents make it a new case, so it is named again though still refused.
  Write(Texts() / "broken.txt", "still \x01\x02\x03\x04 no text \x05\x06\x07");
  library.List(false, &arrRefused);
  EXPECT_EQ(arrRefused.size(), 1u);

  // The index answers for the files it knows: a text read again would be seen wrong.
  EXPECT_TRUE(fs::exists(Texts() / CTextLibrary::kIndexName));
  ASSERT_TRUE(library.Remove("english.txt"));
  EXPECT_FALSE(fs::exists(Texts() / "english.txt"));
  EXPECT_TRUE(library.List(true).empty());
  EXPECT_FALSE(library.Remove("link.txt"));
  EXPECT_EQ(Read(m_dir / "outside.txt"), kEnglish);

  std::string strText;
  ASSERT_TRUE(library.Read("chinese.txt", strText));
  EXPECT_EQ(strText, kChinese);
  ASSERT_TRUE(library.Rewrite("chinese.txt", "秋天\n"));
  EXPECT_EQ(Read(Texts() / "chinese.txt"), "秋天\n");
  EXPECT_FALSE(library.Rewrite("nothing.txt", "x"));
  EXPECT_FALSE(library.Read("link.txt", strText));
}

TEST_F(TextLibrary, EachLearnerKeepsThePageReachedInEveryText) {
  const std::string strFile = (m_dir / CTextPlaces::FileFor("Li.kxen")).string();
  // The learner's part of the name stays and the ending is replaced, so the pages lie in a file of
  // their own.
  EXPECT_EQ(CTextPlaces::FileFor("Li.kxwb"), "Li.textpages");
  CTextPlaces places;
  ASSERT_TRUE(places.Load(strFile));  // none yet
  EXPECT_EQ(places.Get("a.txt", 500).m_nPageStart, 0u);
  // The page's start, a number that stands for the text as it then was, and whether the report was
  // given. Get returns the page only for the same number: 500 gives 120, 499 gives 0.
  places.Set("a.txt", {120, 500, true});
  places.Set(gbk::Text(u8"春天.txt"), {40, 90, false});
  places.Set("gone.txt", {1, 2, false});
  places.Forget("gone.txt");
  ASSERT_TRUE(places.Save(strFile));

  CTextPlaces again;
  ASSERT_TRUE(again.Load(strFile));
  EXPECT_EQ(again.Get("a.txt", 500).m_nPageStart, 120u);
  EXPECT_TRUE(again.Get("a.txt", 500).m_bReported);
  EXPECT_EQ(again.Get(gbk::Text(u8"春天.txt"), 90).m_nPageStart, 40u);
  EXPECT_EQ(again.Get("gone.txt", 2).m_nPageStart, 0u);
  // The text changed since: its start again, the report still given.
  EXPECT_EQ(again.Get("a.txt", 499).m_nPageStart, 0u);
  EXPECT_TRUE(again.Get("a.txt", 499).m_bReported);
  // A line that reads as nothing is passed over.
  Write(strFile, "zz 1 2 3\nnot a line\n" + Read(strFile));
  ASSERT_TRUE(again.Load(strFile));
  EXPECT_EQ(again.Get("a.txt", 500).m_nPageStart, 120u);
}

}  // namespace
