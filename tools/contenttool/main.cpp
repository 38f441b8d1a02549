// dactyra-content: writes content files from UTF-8 sources and reads them back.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ChaifenCommand.h"
#include "ContentFiles.h"
#include "ContentSource.h"
#include "KeyboardSheet.h"
#include "content/CContentCipher.h"
#include "content/ContentKey.h"
#include "engines/CWubiInputEngine.h"
#include "engines/CWubiPhraseTable.h"
#include "platform/gfx/CGbk.h"

namespace {

// Printed to standard output when asked for, and to standard error after a wrong command line. The
// limits and the default for --dpi are written out here and also stand as constants in
// KeyboardSheet.h, so change both together.
const char kHelp[] =
    "Usage:\n"
    "  dactyra-content write SOURCE.txt OUT.kxt   encipher a UTF-8 text as a content file\n"
    "  dactyra-content read FILE.kxt              print a content file as UTF-8\n"
    "  dactyra-content keyboard OUT.png|OUT.svg [TABLE] [--dpi N]\n"
    "                                             draw the Wubi radical chart on an A4 landscape\n"
    "                                             sheet for printing, from a key table (.kxt, or its\n"
    "                                             UTF-8 source .txt; default wb/wb_e.kxt): a PNG of\n"
    "                                             N dots an inch (72-600, default 300), or an SVG\n"
    "                                             with the radicals no font has as paths\n"
    "  dactyra-content ime KEYS [TABLE]           type KEYS through the Wubi input method: letters,\n"
    "                                             digits, ; and ' as typed, _ for Space; prints the\n"
    "                                             text committed and, on a second line, the\n"
    "                                             candidates still open (default table\n"
    "                                             wb/wbime.txt)\n"
    "  dactyra-content chaifen CHAR...            how the Wubi 86 version splits each character:\n"
    "                                             its radicals and their keys, its structure and\n"
    "                                             识别码, its full and simple codes (wb/chaifen.kxt)\n"
    "  dactyra-content chaifen --check [TABLE]    check a decomposition table (default\n"
    "                                             wb/chaifen.kxt, or a UTF-8 chaifen.txt) against\n"
    "                                             the key table and the full codes in wb/, and\n"
    "                                             that every lesson, article and simple-code\n"
    "                                             character has an entry\n"
    "  dactyra-content --help                     this text\n"
    "\n"
    "Writing your own lessons\n"
    "  Write the text in any editor and save it as UTF-8. Line ends become CR LF;\n"
    "  every character must exist in GBK, and the text cannot hold a zero byte\n"
    "  (the tool names the line and column of anything it refuses). Then write it\n"
    "  over the lesson file it replaces, in the program's Class folder:\n"
    "    ClassNM.kxt   lesson N (1-20), exercise M (1-5), e.g. Class73.kxt\n"
    "    TextK.kxt     free-practice articles, K = 0-4, 6-14, 16-18\n"
    "    eng_e.kxt     the key descriptions of the key drill\n"
    "    englishhelp.kxt  the knowledge page\n"
    "\n"
    "  Exercise 1 (key drill): short lines of the keys to press; a line end is\n"
    "    the Enter key. Letters count in either case.\n"
    "  Exercises 2-4 and articles: plain ASCII words separated by single spaces.\n"
    "    The program wraps the lines itself; keep a space before every line end\n"
    "    of the source, or the words on both sides run together.\n"
    "  Exercise 5 (game): words separated by spaces or line ends; each must fit\n"
    "    the 200-pixel falling block (about ten letters).\n"
    "  Key descriptions: one line per key, the key, a space, the description.\n"
    "    Keys of two or more characters are character codes: 32 Space, 13 Enter.\n"
    "\n"
    "  The files are enciphered with the key the program was built with.\n";

// Gives a cipher set up with the same key that content_files::ReadText uses, so a file made by the
// write command can be read back by each command that takes a table.
CContentCipher KeyedCipher() {
  CContentCipher cipher;
  const std::string& key = content::ContentKey();
  cipher.SetKey(key.data(), short(key.size()));
  return cipher;
}

// The source is read and converted in full before the target is touched, so a text that cannot be
// converted leaves an existing lesson file as it was.
int Write(const std::string& source, const std::string& target) {
  std::string utf8, gbkText, error;
  if (!content_files::ReadWholeFile(source, utf8)) {
    std::cerr << "dactyra-content: cannot read " << source << "\n";
    return 1;
  }
  if (!content_source::ToContentText(utf8, gbkText, error)) {
    std::cerr << source << ": " << error << "\n";
    return 1;
  }
  // The view WriteWhole takes of the enciphered bytes stays valid during the call, since a
  // temporary lives to the end of the full expression.
  if (!content_files::WriteWhole(target, KeyedCipher().EncryptBytes(gbkText), error)) {
    std::cerr << "dactyra-content: " << error << "\n";
    return 1;
  }
  return 0;
}

// Deciphers whatever file it is given, without looking at its name as ReadText does. The output
// has LF line ends, the form the write command takes as its source.
int Read(const std::string& file) {
  std::string data;
  if (!content_files::ReadWholeFile(file, data)) {
    std::cerr << "dactyra-content: cannot read " << file << "\n";
    return 1;
  }
  std::cout << content_source::ToSourceText(KeyedCipher().DecryptBytes(data));
  // Flushing here brings a failed write, such as one to a full disk, into the exit status.
  return std::cout.flush() ? 0 : 1;
}

// keyboard OUT [TABLE] [--dpi N], the option anywhere.
int Keyboard(int argc, char** argv) {
  std::vector<std::string> arrNames;
  int nDpi = keyboardsheet::kDefaultDpi;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // A --dpi with no value after it fails this test and, as it starts with two dashes, is not
    // taken for a name either, so it ends at the help text.
    if (arg == "--dpi" && i + 1 < argc) {
      const std::string value = argv[++i];
      char* pEnd = nullptr;
      const long n = std::strtol(value.c_str(), &pEnd, 10);
      // strtol stops at the first character that is no digit, so *pEnd catches "300x". An empty
      // value leaves *pEnd at the terminating zero and needs its own test. A number too large for
      // long comes back as the largest long and fails the range test, which also makes the later
      // cast to int fit.
      if (value.empty() || *pEnd != '\0' || n < keyboardsheet::kMinDpi || n > keyboardsheet::kMaxDpi) {
        std::cerr << "dactyra-content: --dpi takes a number from " << keyboardsheet::kMinDpi << " to "
                  << keyboardsheet::kMaxDpi << ", not " << value << "\n";
        return 2;
      }
      nDpi = static_cast<int>(n);
    } else if (arg.rfind("--", 0) != 0 && arrNames.size() < 2) {
      arrNames.push_back(arg);
    } else {
      std::cerr << kHelp;
      return 2;
    }
  }
  if (arrNames.empty()) {
    std::cerr << kHelp;
    return 2;
  }
  const std::string target = arrNames[0];
  const std::string table = arrNames.size() > 1 ? arrNames[1] : "wb/wb_e.kxt";
  std::string gbkText;
  // The key table as the program reads it: a content file, or its UTF-8 source.
  if (!content_files::ReadText(table, gbkText, std::cerr)) return 1;
  std::string error;
  if (!keyboardsheet::Write(target, gbkText, nDpi, error)) {
    // Write reports two kinds of error. One starting with "cannot" is about the output and gets
    // the program's name in front; the other is about the table and gets its path, as in "my.txt:
    // no letter keys in this key table".
    std::cerr << (error.rfind("cannot", 0) == 0 ? "dactyra-content: " : table + ": ") << error << "\n";
    return 1;
  }
  return 0;
}

// Where the input method's table is when none is named: in the working
// folder's wb/, else where the program's content is (installed, or the build
// tree's run folder).
std::string DefaultImeTable(const char* pszProgram) {
  const std::string strHere = std::string("wb/") + CWubiPhraseTable::kFileName;
  // Opening the file is the test, so one that exists but cannot be read is passed over too.
  if (std::ifstream(strHere)) return strHere;
  std::error_code ec;
  // Resolves the link to the running program, which works even when it was started through PATH
  // and argv[0] holds no folder. argv[0] is used only if this fails.
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
  const std::filesystem::path dir = ec ? std::filesystem::path(pszProgram).parent_path() : self.parent_path();
  // An installed program in /usr/bin leads to /usr/share/dactyra/wb.
  if (dir.filename() == "bin") return (dir.parent_path() / "share/dactyra/wb" / CWubiPhraseTable::kFileName).string();
#ifdef DACTYRA_BUILD_RUN_DIR
  return std::string(DACTYRA_BUILD_RUN_DIR) + "/wb/" + CWubiPhraseTable::kFileName;
#else
  // Nothing better is known, so the path in the working folder is returned though it did not open;
  // if loading fails, the message of Ime names it.
  return strHere;
#endif
}

// The candidates open, numbered as the candidate bar shows them; with the
// wildcard each with the code it stands under.
std::string OpenCandidates(const CWubiInputEngine& ime) {
  std::string strLine;
  for (int n = 0; n < ime.GetCandidateCount(); ++n) {
    const CWubiPhraseTable::CEntry entry = ime.GetCandidate(n);
    if (n > 0) strLine += ' ';
    // Numbers start at 1 while the index starts at 0. The code follows the text directly, with no
    // space, since the space parts one candidate from the next.
    strLine += std::to_string(n + 1) + "." + gbk::ToUtf8(entry.m_strText);
    if (ime.IsWildcard()) strLine += entry.m_strCode;
  }
  return strLine;
}

// Feeds the keys to the engine one at a time and gathers what each commits. Whatever is still
// being composed after the last key is not committed; it shows only through the open candidates on
// the second line, which is printed even when empty.
int Ime(const std::string& strKeys, const std::string& strTable) {
  CWubiPhraseTable table;
  if (!table.Load(strTable)) {
    std::cerr << "dactyra-content: cannot read the input method's table " << strTable << "\n";
    return 1;
  }
  // The engine is handed the address of the table, so the table is declared first and outlives it.
  CWubiInputEngine ime(&table);
  std::string strCommitted;
  for (const char ch : strKeys) {
    // The casts matter: a byte of a UTF-8 character is negative where char is signed, and isalnum
    // and ispunct are undefined for such values. The underscore passes as punctuation; a real
    // space is refused.
    const bool bKnown = std::isalnum(static_cast<unsigned char>(ch)) != 0 || std::ispunct(static_cast<unsigned char>(ch)) != 0;
    if (!bKnown) {
      std::cerr << "dactyra-content: a key sequence holds letters, digits, punctuation and _ for Space\n";
      return 2;
    }
    strCommitted += ime.TypeKey(ch == '_' ? ' ' : static_cast<unsigned char>(ch)).m_strCommitted;
  }
  std::cout << gbk::ToUtf8(strCommitted) << "\n" << OpenCandidates(ime) << "\n";
  return std::cout.flush() ? 0 : 1;
}

}  // namespace

// Each command is matched together with its number of arguments, so a known command with too few
// or too many falls through to the help text and status 2, just like an unknown one. An empty
// command line gives an empty command and ends there too.
int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kHelp;
    return 0;
  }
  if (command == "write" && argc == 4) return Write(argv[2], argv[3]);
  if (command == "read" && argc == 3) return Read(argv[2]);
  if (command == "keyboard" && argc >= 3) return Keyboard(argc, argv);
  if (command == "ime" && (argc == 3 || argc == 4)) return Ime(argv[2], argc == 4 ? argv[3] : DefaultImeTable(argv[0]));
  if (command == "chaifen") {
    // The command matched, so argc is at least 2 and argv + 2 is at most the end of the arguments;
    // with none left the list is empty.
    const int nStatus = chaifen_command::Run({argv + 2, argv + argc}, std::cout, std::cerr);
    // Status 2 means a wrong command line and goes on to the help text; 0 and 1 are results and
    // are returned as they are.
    if (nStatus != 2) return nStatus;
  }
  std::cerr << kHelp;
  return 2;
}
