// Where files live: the choice between the installed and the build-tree
// layout, the overrides, and the making of the user folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "CFileLocations.h"
#include "CoreTestSupport.h"

namespace {

// One row of the choice. The six inputs stand in order: the program's path, the content option,
// the user folder option, XDG_DATA_HOME, HOME and the XDG cache folder. The last three fields are
// the folders expected from them.
struct LocationCase {
  const char* m_pszWhat;
  CFileLocations::Inputs m_in;
  const char* m_pszContent;
  const char* m_pszUser;
  const char* m_pszRuntime;
};

}  // namespace

// In the installed layout the folder "bin" gives way to "share/dactyra", so /opt/p/bin/dactyra
// yields /opt/p/share/dactyra. Overriding content leaves the runtime folder where the installation
// has it. A trailing slash in an option or in HOME is dropped: "/srv/content/" is expected back as
// "/srv/content".
TEST(FileLocations, ChosenFromTheProgramsPlaceTheEnvironmentAndTheOptions) {
  const LocationCase kCases[] = {
      {"installed, XDG_DATA_HOME set",
       {"/usr/bin/dactyra", "", "", "/home/li/data", "/home/li", ""},
       "/usr/share/dactyra", "/home/li/data/dactyra", "/usr/share/dactyra"},
      {"installed, XDG_DATA_HOME unset",
       {"/opt/p/bin/dactyra", "", "", "", "/home/li/", ""},
       "/opt/p/share/dactyra", "/home/li/.local/share/dactyra", "/opt/p/share/dactyra"},
      {"installed, XDG_DATA_HOME relative is ignored",
       {"/opt/p/bin/dactyra", "", "", "data", "/home/li", ""},
       "/opt/p/share/dactyra", "/home/li/.local/share/dactyra", "/opt/p/share/dactyra"},
      {"installed, both overridden",
       {"/usr/bin/dactyra", "/srv/content/", "/srv/users", "/home/li/data", "/home/li", ""},
       "/srv/content", "/srv/users", "/usr/share/dactyra"},
      {"build tree",
       {"/work/build/run/dactyra", "", "", "/home/li/data", "/home/li", ""},
       "/work/build/run", "", ""},
      {"build tree, user folder overridden",
       {"/work/build/run/dactyra", "", "users", "", "", ""},
       "/work/build/run", "users", ""},
      {"a folder merely ending in bin is a build tree",
       {"/work/robin/dactyra", "", "", "", "/home/li", ""},
       "/work/robin", "", ""},
      {"unknown executable",
       {"", "", "", "", "/home/li", ""},
       "", "", ""},
  };
  for (const LocationCase& c : kCases) {
    const CFileLocations loc = CFileLocations::Choose(c.m_in);
    EXPECT_EQ(loc.GetContentDir(), c.m_pszContent) << c.m_pszWhat;
    EXPECT_EQ(loc.GetUserDir(), c.m_pszUser) << c.m_pszWhat;
    EXPECT_EQ(loc.GetRuntimeDir(), c.m_pszRuntime) << c.m_pszWhat;
    // An empty user folder still counts as known here. In a build tree, or when the program's path
    // is empty, "" is a valid answer, unlike the installed program without a home further down.
    EXPECT_TRUE(loc.IsUserDirKnown()) << c.m_pszWhat;
  }
}

// A relative cache folder is passed over for HOME, just as a relative data folder is. The user
// folder option has no say: the last row gives /srv/users but neither a cache folder nor a home,
// so the cache path is empty.
TEST(FileLocations, CachesGoToTheXdgCacheFolderOrUnderHomeInEitherLayout) {
  struct Case {
    CFileLocations::Inputs m_in;
    const char* m_pszCache;
  };
  const Case kCases[] = {
      {{"/usr/bin/dactyra", "", "", "", "/home/li", "/home/li/cache/"}, "/home/li/cache/dactyra"},
      {{"/usr/bin/dactyra", "", "", "", "/home/li", ""}, "/home/li/.cache/dactyra"},
      {{"/work/build/run/dactyra", "", "users", "", "/home/li", "relative"}, "/home/li/.cache/dactyra"},
      {{"/usr/bin/dactyra", "", "/srv/users", "", "", ""}, ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(CFileLocations::Choose(c.m_in).GetCacheDir(), c.m_pszCache) << c.m_pszCache;
}

TEST(FileLocations, AnInstalledProgramWithoutAHomeHasNoUserFolderUnlessOneIsGiven) {
  // The relative XDG_DATA_HOME is ignored and HOME is empty, so nothing is left to build a user
  // folder from.
  CFileLocations::Inputs in{"/usr/bin/dactyra", "", "", "relative", "", ""};
  CFileLocations loc = CFileLocations::Choose(in);
  EXPECT_FALSE(loc.IsUserDirKnown());
  std::string strProblem;
  EXPECT_FALSE(loc.PrepareUserDir(strProblem));
  // The message has to name the option that gets the user out of this state.
  EXPECT_NE(strProblem.find("--data"), std::string::npos) << strProblem;

  // The option alone settles the folder, while HOME stays empty.
  in.m_strDataOption = "/tmp/x";
  EXPECT_TRUE(CFileLocations::Choose(in).IsUserDirKnown());

  // Each reason says what is wrong.
  in = {"/usr/bin/dactyra", "", "", "", "home/li", ""};
  loc = CFileLocations::Choose(in);
  ASSERT_FALSE(loc.PrepareUserDir(strProblem));
  EXPECT_NE(strProblem.find("HOME is not an absolute path (home/li)"), std::string::npos) << strProblem;
  // Only HOME changes, from relative to empty, and the reason changes with it. It can be asked for
  // without trying to make the folder.
  in.m_strHome.clear();
  EXPECT_NE(CFileLocations::Choose(in).UnknownUserDirReason().find("HOME is not set"), std::string::npos);
}

TEST(FileLocations, TheUserFolderIsMadePrivateWithItsMissingParents) {
  CTempDir dir;
  const std::string strUser = dir.File("home/.local/share/dactyra");
  // The user folder is the second argument; content and runtime play no part in making it.
  const CFileLocations loc("", strUser, "");
  std::string strProblem;
  ASSERT_TRUE(loc.PrepareUserDir(strProblem)) << strProblem;
  // Each level that was missing is checked, since a mode set on the last folder alone would leave
  // the parents more open.
  for (const char* pszDir : {"home", "home/.local", "home/.local/share", "home/.local/share/dactyra"}) {
    struct stat st {};
    ASSERT_EQ(::stat(dir.File(pszDir).c_str(), &st), 0) << pszDir;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << pszDir;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << pszDir;
  }
  // A folder that is there already keeps its mode.
  ::chmod(strUser.c_str(), 0750);
  // This call meets a folder changed to 0750, so resetting it to 0700 would show below.
  ASSERT_TRUE(loc.PrepareUserDir(strProblem)) << strProblem;
  struct stat st {};
  ::stat(strUser.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0750u);
}

TEST(FileLocations, AUserFolderThatCannotBeMadeIsReportedByName) {
  CTempDir dir;
  std::ofstream(dir.File("file")) << "x";
  // First the path itself is a regular file, then its parent is one. Either way the message must
  // hold the full path asked for.
  for (const std::string& strUser : {dir.File("file"), dir.File("file/dactyra")}) {
    std::string strProblem;
    EXPECT_FALSE(CFileLocations("", strUser, "").PrepareUserDir(strProblem)) << strUser;
    EXPECT_NE(strProblem.find(strUser), std::string::npos) << strProblem;
  }
}
