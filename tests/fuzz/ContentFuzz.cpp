// libFuzzer entry for the content files: the input is deciphered as a
// content file's bytes, and the input itself is taken as the plain text a
// content file could hold (Blowfish would hide every structure from the
// fuzzer otherwise). Both go through every reader of deciphered text: the
// typing pagination, the Wubi code table and Wubi pagination, the key table
// and key drill, the decomposition table, the knowledge wrapping and the game
// text. Each one must
// take any text without a fault, and typing its own expected keys must stay
// inside it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/CContentCipher.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "engines/CGameEngine.h"
#include "engines/CKeyDrill.h"
#include "engines/CKeyTable.h"
#include "engines/CTypingEngine.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "engines/TextWrap.h"

namespace {

// Keys enough to walk a few pages and a few wrong ones on the way.
constexpr int kKeys = 400;

int Width(unsigned char ch) { return ch < 0x80 ? 15 : 30; }

void TypeText(const std::string& strText) {
  CTypingEngine engine;
  engine.SetLayout({0, 0, 1019, 668}, 30, Width);
  engine.SetText(strText);
  for (int n = 0; n < kKeys; ++n) {
    const int nKey = engine.GetExpectedKey();
    engine.TypeKey(n % 7 == 3 ? 'x' : n % 11 == 5 ? 8 : static_cast<unsigned>(nKey & 0xFF));
  }
  engine.Paginate();
}

void TypeWubi(const std::string& strTable, const std::string& strText) {
  const CWubiCodeTable table(strTable);
  for (std::size_t i = 0; i + 1 < strText.size() && i < 64; ++i) {
    table.LookupCode(static_cast<unsigned char>(strText[i]), static_cast<unsigned char>(strText[i + 1]));
  }
  CWubiTypingEngine engine;
  engine.SetLayout({0, 0, 1019, 668}, 30);
  engine.SetCodeHint(true);
  engine.SetCodeTable(strTable);
  engine.SetText(strText);
  for (int n = 0; n < kKeys; ++n) {
    const int nKey = engine.GetExpectedKey();
    engine.TypeKey(n % 9 == 4 ? 'z' : n % 13 == 6 ? 8 : static_cast<unsigned>(nKey & 0xFF));
    engine.HintFor(n % 40);
  }
  engine.Paginate();
}

void DrillKeys(const std::string& strText) {
  CKeyTable table;
  table.Parse(strText);
  for (int ch = -128; ch < 256; ++ch) table.Find(ch);
  CKeyDrill drill;
  drill.Begin(strText);
  for (int n = 0; n < kKeys && !drill.TypeChar(static_cast<unsigned>(drill.GetExpected() & 0xFF)).m_bDone; ++n) {
    if (n % 5 == 2) drill.TypeChar('#');
  }
}

// Every entry the table reads is spelled, and looked up again.
void ReadChaifen(const std::string& strText) {
  CChaifenTable table;
  table.Parse(strText);
  for (const ChaifenEntry& entry : table.GetEntries()) {
    CChaifenTable::Spelling(entry);
    entry.LastStrokeZone();
    table.Find(entry.m_strChar);
  }
}

void PlayGame(const std::string& strText) {
  CGameEngine engine;
  engine.SetCharWidths(Width);
  engine.SetClientSize(450, 471);
  engine.SetText(strText);
  for (int n = 0; n < kKeys; ++n) {
    const std::string& strWord = engine.GetWord();
    engine.TypeKey(strWord.empty() ? 'a' : static_cast<unsigned char>(strWord[static_cast<std::size_t>(n) % strWord.size()]));
    engine.Tick();
  }
}

void ReadEverywhere(const std::string& strText) {
  TypeText(strText);
  // Split in two: a code table, then the text typed with it. (Taking a table
  // indexes every byte pair, the most costly step of a run.)
  const std::size_t nHalf = strText.size() / 2;
  TypeWubi(strText.substr(0, nHalf), strText.substr(nHalf));
  DrillKeys(strText);
  ReadChaifen(strText);
  for (int nWidth : {0, 1, 60, 75, 997}) textwrap::WrapCells(strText, nWidth);
  PlayGame(strText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  const std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
  // Keyed once: the key schedule costs more than a whole run of the parsers.
  static const CContentCipher cipher = [] {
    CContentCipher keyed;
    const std::string& strKey = content::ContentKey();
    keyed.SetKey(strKey.data(), static_cast<short>(strKey.size()));
    return keyed;
  }();
  const std::string strDeciphered = cipher.DecryptBytes(strBytes);
  if (strDeciphered.size() > strBytes.size()) __builtin_trap();
  ReadEverywhere(strDeciphered);
  // Content texts never hold a zero byte: the decipher cuts at the first.
  ReadEverywhere(strBytes.substr(0, strBytes.find('\0')));
  return 0;
}
