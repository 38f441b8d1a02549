#pragma once
// The learner's own texts: the folder "texts" in the user folder, shared by
// every learner of it, one UTF-8 file a text, fit for typing, named after
// its title. Texts come in pasted, through --import, or as any *.txt file
// put into the folder by hand, which the library takes in when it next
// lists the folder (read in whatever encoding it has, made fit for typing,
// kept as UTF-8). Every file is reached through the user folder's
// descriptor, never through a link.
//
// An index in the folder (".index") remembers each file's course by its
// size and time of change, so listing does not read every text again; a
// file put in by hand that cannot be a text is named once, until it changes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "CTextDecoder.h"

class CUserFolder;

class CTextLibrary {
 public:
  static constexpr const char* kFolderName = "texts";
  static constexpr const char* kIndexName = ".index";
  // Bigger texts are refused: as they come, and as UTF-8 once made fit for typing.
  static constexpr std::size_t kMaxBytes = 1024 * 1024;
  // A text must have at least this many characters (spaces not counted).
  static constexpr std::size_t kMinCharacters = 10;

  enum class Fault {
    kNone,
    kTooLarge,
    kTooShort,
    kBinary,
    kUnknownEncoding,
    kUnreadable,  // the file cannot be opened or read
    kNotSaved,    // the folder or the file cannot be written
  };

  // A text made fit for typing, not kept yet.
  struct CPrepared {
    Fault m_fault = Fault::kNone;
    bool m_bEnglish = true;
    TextEncoding m_encoding = TextEncoding::kUtf8;
    std::string m_strUtf8;  // normalised
  };
  static CPrepared Prepare(std::string_view bytes);

  struct CText {
    std::string m_gbkName;   // the file's name in the folder ("春天.txt")
    std::string m_gbkTitle;  // the name without ".txt"
    bool m_bEnglish = true;
  };
  // A file put in by hand that is no text.
  struct CRefused {
    std::string m_gbkName;
    Fault m_fault = Fault::kNone;
  };

  // strUserDir: the user folder ("" the working folder).
  CTextLibrary() = default;
  explicit CTextLibrary(std::string strUserDir) : m_strUserDir(std::move(strUserDir)) {}

  void SetUserDir(std::string strUserDir) { m_strUserDir = std::move(strUserDir); }
  const std::string& GetUserDir() const { return m_strUserDir; }
  // Removes what saves cut short left in the folder; once at start-up.
  void RemoveStaleTemporaries();

  // Keeps a prepared text under a title (GBK), which SafeStem turns into
  // the file's name ("(2)" and on added when the name is taken). A text
  // already kept is not kept twice: bExisting, and kept names the old one.
  Fault Keep(const CPrepared& text, const std::string& gbkTitle, CText& kept, bool& bExisting);
  // A file from anywhere (--import): prepared and kept under its own name
  // without the extension. pPrepared (may be null) receives what was read.
  Fault ImportFile(const std::string& strPath, CText& kept, bool& bExisting, CPrepared* pPrepared = nullptr);

  // The texts of one course in title order. Files put in by hand are taken
  // in first; those refused for the first time are added to pRefused.
  std::vector<CText> List(bool bEnglish, std::vector<CRefused>* pRefused = nullptr);
  // The normalised text (UTF-8) of a kept text; false when it cannot be read.
  bool Read(const std::string& gbkName, std::string& strUtf8);
  // Replaces a kept text with another form of it (traditional characters made simplified).
  bool Rewrite(const std::string& gbkName, const std::string& strUtf8);
  bool Remove(const std::string& gbkName);

 private:
  struct CIndexEntry {
    long long m_nSize = 0;
    long long m_nChangedNs = 0;
    std::string m_strState;  // "en", "zh" or "refused <fault>"
    bool SameFile(const CIndexEntry& other) const {
      return m_nSize == other.m_nSize && m_nChangedNs == other.m_nChangedNs;
    }
    bool operator==(const CIndexEntry&) const = default;
  };
  using Index = std::map<std::string, CIndexEntry>;

  Index ReadIndex(CUserFolder& folder);
  void WriteIndex(CUserFolder& folder, const Index& index);
  // A file the index does not know (or knows in another form): its state,
  // after making it fit for typing when it was not (bAsItIs false then).
  std::string Examine(CUserFolder& folder, const std::string& gbkName, Fault& fault, bool& bAsItIs);
  static std::string FreeName(CUserFolder& folder, const std::string& gbkStem);

  std::string m_strUserDir;
};
