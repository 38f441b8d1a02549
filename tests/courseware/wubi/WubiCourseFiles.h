#pragma once
// Access to the built Wubi course for the checks: the manifest of source and
// content files, deciphering, and the code table as the typing line sees it.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wubicheck {

struct CourseFile {
  std::string m_strSource;   // UTF-8 source
  std::string m_strContent;  // enciphered file in the run directory
};

// Every Wubi course file, keyed by its content file name without ".kxt"
// ("wb", "wb_e", "Wbkxtell", "Wb11" ... "Wb205", "Text0" ...).
const std::map<std::string, CourseFile>& Manifest();

std::string ReadBytes(const std::string& strPath);

// The deciphered GBK text of a built content file, by name ("Wb123").
std::string Content(const std::string& strName);

// The GBK text the source becomes: UTF-8 to GBK, LF to CR LF.
std::string ExpectedContent(const std::string& strSourcePath);

// The code table, parsed line by line: GBK character (two bytes) -> code.
// Lines repeating a character are kept in m_arrRepeated.
struct CodeTable {
  std::map<std::string, std::string> m_mapCodes;
  std::vector<std::string> m_arrRepeated;
  std::vector<std::string> m_arrBadLines;
};
const CodeTable& Table();

// The code the typing line finds: the bytes after the first occurrence of the
// character (on a character boundary) up to CR, LF or the end; false when the
// table does not hold the character.
bool LookupCode(const std::string& strTable, const std::string& strChar, std::string& strCode);

// The double-byte characters of a GBK text whose two bytes are both >= 0x80,
// in order: the characters the typing line can practise.
std::vector<std::string> PractisableChars(const std::string& strGbk);

// True when the GBK character is a CJK ideograph (not punctuation or a symbol).
bool IsIdeograph(const std::string& strChar);

// The national list of common characters as Unihan's kTGH field gives it:
// every GBK character of the list with its place (level 1 is 1-3500).
const std::map<std::string, int>& NationalList();

// The common characters: the list's first level that GB2312 can write.
const std::set<std::string>& CommonChars();

// The pool the lesson generator drew from, in its order (most used first).
std::vector<std::string> LessonPool();

// Every GBK character OpenCC's character tables mark as a traditional or
// variant form of another character: one the traditional-to-simplified
// table never keeps as itself, or one the simplified-to-traditional table
// gives for another character that the other table does not know.
const std::set<std::string>& VariantForms();

// True for a character of GB2312's two hanzi levels (rows 16-87).
bool IsGb2312Hanzi(const std::string& strChar);

// One single-character entry of the Wubi 86 dictionary the code table is
// generated from.
struct DictionaryEntry {
  std::string m_strChar;  // GBK, two bytes
  std::string m_strCode;
  double m_dWeight = 0;
};
// Every active single-character entry of that dictionary, in its order.
const std::vector<DictionaryEntry>& WubiDictionary();

// One GBK character from UTF-8 (for tables of expected facts).
std::string Gbk(const char* szUtf8);

}  // namespace wubicheck
