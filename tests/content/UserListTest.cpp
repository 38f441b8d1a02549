// The user list file and the rules from a typed name to a user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/UserList.h"

namespace {

namespace fs = std::filesystem;

// Takes ints so that bytes above 0x7F, such as 0xC0, can be listed without a narrowing error where
// char is signed.
std::string Bytes(std::initializer_list<int> arr) {
  std::string str;
  for (int n : arr) str.push_back(static_cast<char>(n));
  return str;
}

// Every test gets an empty directory named after the process and the test, so parallel runs do not
// meet. The list itself is not created here; a test that needs one writes it first.
class UserListFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("dactyra-userlist-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, and a later process can get the same number.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_strList = (m_dir / "TypeName.ini").string();
  }
  void TearDown() override { fs::remove_all(m_dir); }

  std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }

  fs::path m_dir;
  std::string m_strList;
};

// A record is one length byte and then that many bytes, with no separator. Parsing keeps the whole
// records before the first one that does not fit: after Li, a length of 9 with two bytes left ends
// the list. The length must be read as unsigned, since 200 would be -56 in a signed char.
TEST(UserListParse, RecordsInFileOrderAndStopAtATruncatedRecord) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strBytes;
    std::vector<std::string> m_arrNames;
  };
  const Case arrCases[] = {
      {"empty file", "", {}},
      {"one name", Bytes({2, 'L', 'i'}), {"Li"}},
      {"two names, oldest first", Bytes({2, 'L', 'i', 3, 'B', 'o', 'b'}), {"Li", "Bob"}},
      {"a Chinese name", Bytes({4, 0xC0, 0xEE, 0xC3, 0xF7}), {Bytes({0xC0, 0xEE, 0xC3, 0xF7})}},
      {"length runs past the end", Bytes({2, 'L', 'i', 9, 'B', 'o'}), {"Li"}},
      {"length byte alone at the end", Bytes({2, 'L', 'i', 3}), {"Li"}},
      {"first record already too long", Bytes({200, 'x'}), {}},
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(userlist::ParseNames(c.m_strBytes), c.m_arrNames) << c.m_pszWhat;
  }
}

// Lengths count bytes, not characters: the one Chinese character takes two bytes and makes a
// record of three.
TEST(UserListParse, FormatIsTheInverseOfParse) {
  std::vector<std::string> arrNames = {"Li", "li", Bytes({0xC0, 0xEE}), std::string(20, 'n')};
  std::string strBytes = userlist::FormatNames(arrNames);
  EXPECT_EQ(strBytes.size(), 3u + 3u + 3u + 21u);
  EXPECT_EQ(strBytes[0], 2);
  EXPECT_EQ(userlist::ParseNames(strBytes), arrNames);
}

// The key is as long as the name, each forbidden byte becoming one tilde. The scan has to step
// over a lead byte and its trail together: in 81 7C 7C the first 7C belongs to the pair and stays,
// the second is a real bar and changes. Different names can share a key, as a/b and a:b both give
// a~b.
TEST(UserListKey, ForbiddenCharactersBecomeTilde) {
  struct Case {
    std::string m_strName;
    std::string m_strKey;
  };
  const Case arrCases[] = {
      {"Li/Ming", "Li~Ming"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a~b~c~d~e~f~g~h~i~j"},
      {"plain", "plain"},
      {"", ""},
      // A bar may be the trail byte of a Chinese character and stays; a slash
      // or backslash goes wherever it stands, even after a lead byte.
      {Bytes({0x81, 0x7C}), Bytes({0x81, 0x7C})},
      {Bytes({0x81, 0x7C, '|'}), Bytes({0x81, 0x7C, '~'})},
      {Bytes({0x95, 0x5C, '/'}), Bytes({0x95, '~', '~'})},
      {Bytes({0xFE, '/', 'e', 'v', 'i', 'l'}), Bytes({0xFE, '~', 'e', 'v', 'i', 'l'})},
      {Bytes({0xFE, '\\', 'x'}), Bytes({0xFE, '~', 'x'})},
      // A lead byte before a byte that is no trail is no pair: the bar after it is a bar.
      {Bytes({0xFE, '1', '|'}), Bytes({0xFE, '1', '~'})},
      {Bytes({0xFE}), Bytes({0xFE})},
  };
  for (const Case& c : arrCases) EXPECT_EQ(userlist::MakeUserKey(c.m_strName), c.m_strKey) << c.m_strName;
}

// Names are compared byte for byte, so case matters. With both flags false the name is refused,
// being empty or over 20 bytes.
TEST(UserListChoose, KnownNamesAreChosenAndNewNamesOfOneToTwentyBytesAdded) {
  const std::vector<std::string> arrKnown = {"Li", "Bob"};
  struct Case {
    const char* m_pszWhat;
    std::string m_strKey;
    bool m_bKnown;
    bool m_bAdded;
  };
  const Case arrCases[] = {
      {"known name", "Bob", true, false},
      {"other case is another user", "li", false, true},
      {"empty name", "", false, false},
      {"19 bytes", std::string(19, 'a'), false, true},
      {"20 bytes", std::string(20, 'a'), false, true},
      {"21 bytes", std::string(21, 'a'), false, false},
  };
  for (const Case& c : arrCases) {
    userlist::Choice choice = userlist::Choose(arrKnown, c.m_strKey);
    EXPECT_EQ(choice.m_bKnown, c.m_bKnown) << c.m_pszWhat;
    EXPECT_EQ(choice.m_bAdded, c.m_bAdded) << c.m_pszWhat;
    // The choice carries the complete list, with a new name at its end; for a known or refused
    // name it equals the list passed in.
    std::vector<std::string> arrExpected = arrKnown;
    if (c.m_bAdded) arrExpected.push_back(c.m_strKey);
    EXPECT_EQ(choice.m_arrNames, arrExpected) << c.m_pszWhat;
  }
}

TEST_F(UserListFiles, AMissingListIsCreatedEmpty) {
  // The old entry shows that ReadNames replaces the caller's vector and does not append to it.
  std::vector<std::string> arrNames = {"stale"};
  ASSERT_TRUE(userlist::ReadNames(m_strList, arrNames));
  EXPECT_TRUE(arrNames.empty());
  ASSERT_TRUE(fs::exists(m_strList));
  EXPECT_EQ(fs::file_size(m_strList), 0u);
}

// The folder sub does not exist, so the list can be neither opened nor created. The vector is
// empty as for a new list, and only the return value tells the two apart.
TEST_F(UserListFiles, AnUnreadableListGivesAnEmptyListAndFalse) {
  fs::create_directories(m_dir / "nowhere");
  std::vector<std::string> arrNames = {"stale"};
  EXPECT_FALSE(userlist::ReadNames((m_dir / "nowhere" / "sub" / "TypeName.ini").string(), arrNames));
  EXPECT_TRUE(arrNames.empty());
}

TEST_F(UserListFiles, WriteReplacesTheWholeListAndLeavesNoTemporaryFile) {
  WriteAll(m_strList, Bytes({5, 'o', 'l', 'd', 'e', 'r'}));
  ASSERT_TRUE(userlist::WriteNames(m_strList, {"Li", "Bob"}));
  EXPECT_EQ(ReadAll(m_strList), Bytes({2, 'L', 'i', 3, 'B', 'o', 'b'}));
  EXPECT_FALSE(fs::exists(m_strList + ".dactyra-tmp"));
  std::vector<std::string> arrNames;
  ASSERT_TRUE(userlist::ReadNames(m_strList, arrNames));
  EXPECT_EQ(arrNames, (std::vector<std::string>{"Li", "Bob"}));
}

TEST_F(UserListFiles, AFailedWriteKeepsTheOldList) {
  const std::string strOld = Bytes({2, 'L', 'i'});
  WriteAll(m_strList, strOld);
  // The temporary file cannot be made where a directory stands in its way.
  fs::create_directories(m_strList + ".dactyra-tmp");
  // The failure comes before the list is touched. A directory in the way stops the write even for
  // root, whom permission bits would not hold back.
  EXPECT_FALSE(userlist::WriteNames(m_strList, {"Li", "Bob"}));
  EXPECT_EQ(ReadAll(m_strList), strOld);
}

// One length byte can say at most 255; 256 would wrap to 0 and spoil the records after it. A
// single name too long therefore fails the whole write, the valid Li included. The limit of 20
// bytes belongs to Choose, not to the file.
TEST_F(UserListFiles, NamesAreKeptToTheFull255BytesAndALongerOneIsNeverCut) {
  const std::string strFull(255, 'n');
  ASSERT_TRUE(userlist::WriteNames(m_strList, {strFull, "Li"}));
  std::vector<std::string> arrNames;
  ASSERT_TRUE(userlist::ReadNames(m_strList, arrNames));
  EXPECT_EQ(arrNames, (std::vector<std::string>{strFull, "Li"}));

  const std::string strOld = ReadAll(m_strList);
  EXPECT_FALSE(userlist::WriteNames(m_strList, {std::string(256, 'n'), "Li"}));
  EXPECT_EQ(ReadAll(m_strList), strOld);
}

// AddToList reads the file afresh, applies the rules of Choose to what it finds and writes only if
// the resulting bytes differ from those on disk.
TEST_F(UserListFiles, LoggingInAddsToTheListOnDiskAndWritesOnlyWhatChanges) {
  int nError = -1;
  userlist::Choice choice;
  // Another program added Bob since the list was read for the dialog.
  WriteAll(m_strList, Bytes({2, 'L', 'i', 3, 'B', 'o', 'b'}));
  EXPECT_EQ(userlist::AddToList(m_strList, "Ann", choice, nError), userlist::Update::kWritten);
  EXPECT_TRUE(choice.m_bAdded);
  EXPECT_EQ(ReadAll(m_strList), Bytes({2, 'L', 'i', 3, 'B', 'o', 'b', 3, 'A', 'n', 'n'}));
  // A known user leaves the file as it is, down to its time.
  const fs::file_time_type written = fs::last_write_time(m_strList);
  // A rewrite would produce the same bytes, so only the file's time can show that none took place.
  EXPECT_EQ(userlist::AddToList(m_strList, "Bob", choice, nError), userlist::Update::kUnchanged);
  EXPECT_TRUE(choice.m_bKnown);
  EXPECT_EQ(fs::last_write_time(m_strList), written);
  // A cut-short record is dropped though.
  WriteAll(m_strList, Bytes({2, 'L', 'i', 9, 'B', 'o'}));
  // Li is known, yet the result is kWritten: the list formats to three bytes while the file holds
  // six.
  EXPECT_EQ(userlist::AddToList(m_strList, "Li", choice, nError), userlist::Update::kWritten);
  EXPECT_EQ(ReadAll(m_strList), Bytes({2, 'L', 'i'}));
  // What cannot be read is not written over.
  fs::remove(m_strList);
  fs::create_directories(m_strList);
  // A directory stands where the list should be. The choice still says known from the call before,
  // so a failed read has to clear it.
  EXPECT_EQ(userlist::AddToList(m_strList, "Ann", choice, nError), userlist::Update::kReadFailed);
  EXPECT_FALSE(choice.m_bKnown || choice.m_bAdded);
  EXPECT_TRUE(fs::is_directory(m_strList));
  // Removes the directory, which is empty, so that a file can take the name again.
  fs::remove(m_strList);
  WriteAll(m_strList, Bytes({2, 'L', 'i'}));
  fs::create_directories(m_strList + ".dactyra-tmp");
  // Here reading works and only the temporary file is blocked, so the old list must survive.
  EXPECT_EQ(userlist::AddToList(m_strList, "Ann", choice, nError), userlist::Update::kWriteFailed);
  EXPECT_EQ(ReadAll(m_strList), Bytes({2, 'L', 'i'}));
}

}  // namespace
