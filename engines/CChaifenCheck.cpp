/*
 * Works out which letters a decomposition entry should produce and compares them with the full
 * code it is given. The constructor turns the layout's keys into a map from radical to letter.
 * Check looks up every radical there first, then builds the expected letters according to the
 * entry's kind, so the kinds can rely on one known key per radical. The first mismatch ends the
 * check and becomes the message; an empty string means that none was found.
 */
#include "CChaifenCheck.h"

#include <cctype>

#include "CRadicalLayout.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr std::string_view kZones[5] = {"gfdsa", "hjklm", "trewq", "yuiop", "nbvcx"};

// The letter a stroke (一 丨 丿 丶 乙, GBK) is typed with, or 0.
char StrokeKey(std::string_view gbkStroke) {
  static const std::string arrStrokes[5] = {gbk::Text(u8"一"), gbk::Text(u8"丨"), gbk::Text(u8"丿"),
                                            gbk::Text(u8"丶"), gbk::Text(u8"乙")};
  // The first letter of each zone is the stroke's key: 丨 is at index 1, so it gives 'h'.
  for (int n = 0; n < 5; ++n)
    if (gbkStroke == arrStrokes[n]) return kZones[n][0];
  return 0;
}

// A text of the program's own, GBK.
std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

std::string Upper(std::string_view str) {
  std::string out(str);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

CChaifenCheck::CChaifenCheck(const CRadicalLayout& layout) {
  // emplace keeps the letter already stored when a radical turns up under a second key.
  for (const RadicalKey& key : layout.GetKeys())
    for (const std::string& radical : key.m_arrRadicals) m_mapKeys.emplace(radical, key.m_chLetter);
}

std::string CChaifenCheck::Check(const ChaifenEntry& entry, std::string_view strFullCode) const {
  // Grows by one letter per radical, so strKeys[i] is the key of radical i.
  std::string strKeys;
  for (const std::string& radical : entry.m_arrRadicals) {
    const auto it = m_mapKeys.find(radical);
    if (it == m_mapKeys.end()) return radical + " is not a radical of the key table";
    strKeys += it->second;
  }
  // An entry may come without a code of its own; only a code that is present is compared.
  if (!entry.m_strCode.empty() && entry.m_strCode != strFullCode)
    return "the table says " + Upper(entry.m_strCode) + ", the code table " + Upper(strFullCode);
  const std::size_t nCount = entry.m_arrRadicals.size();
  std::string strGives;
  switch (entry.m_kind) {
    case ChaifenKind::kKeyName:
      if (nCount != 1) return "a key name is one radical";
      strGives = std::string(4, strKeys[0]);
      break;
    case ChaifenKind::kSingleStroke:
      if (nCount != 1) return "a single stroke is one radical";
      // 一 on 'g' gives "ggll".
      strGives = std::string(2, strKeys[0]) + "ll";
      break;
    case ChaifenKind::kCharacterRadical: {
      if (nCount != 1) return "a character that is a radical is one radical";
      strGives = strKeys;
      const std::string& strokes = entry.m_strStrokes;
      // Each stroke is a two-byte GBK character, hence the step of 2.
      for (std::size_t i = 0; i + 1 < strokes.size(); i += 2) {
        const char chKey = StrokeKey(std::string_view(strokes).substr(i, 2));
        if (chKey == 0) return "its strokes must be " + G(u8"一 丨 丿 丶 乙");
        strGives += chKey;
      }
      // The radical's own key counts here, so two or three strokes pass: 五 gives 'g' plus "ghg".
      if (strGives.size() < 3 || strGives.size() > 4) return "it needs its first, second and last strokes";
      break;
    }
    case ChaifenKind::kRadicals: {
      if (nCount < 2) return "one radical alone is a key name, a character that is a radical or a stroke";
      if (nCount >= 4) {
        if (entry.m_nShape != 0) return "four radicals or more take no " + G(u8"识别码");
        // Keys "abcde" give "abce"; with exactly four radicals, back() is simply the fourth key.
        strGives = strKeys.substr(0, 3) + strKeys.back();
        break;
      }
      if (entry.m_nShape == 0) return "fewer than four radicals need a structure for the " + G(u8"识别码");
      strGives = strKeys;
      if (strFullCode.size() != nCount + 1) break;  // the comparison below names it
      // The 识别码 is the key of its zone at the structure's position.
      const char chIdentification = strFullCode[nCount];
      // Structure 1 accepts the letters at index 0 (g h t y n), structure 2 those at index 1,
      // structure 3 those at index 2. A zone without the letter returns npos, which matches none
      // of them.
      bool bFits = false;
      for (std::string_view zone : kZones)
        bFits = bFits || zone.find(chIdentification) == static_cast<std::size_t>(entry.m_nShape - 1);
      if (!bFits)
        return G(u8"识别码") + " " + static_cast<char>(std::toupper(chIdentification)) +
               " is not one of a " + CChaifenTable::ShapeName(entry.m_nShape) + " character";
      strGives += chIdentification;
      break;
    }
  }
  if (strGives != strFullCode) return "its radicals give " + Upper(strGives) + ", the code table has " + Upper(strFullCode);
  return {};
}
