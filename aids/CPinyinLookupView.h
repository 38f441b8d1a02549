#pragma once
// 拼音查字 as the Wubi knowledge page shows it: the pinyin typed, the
// numbered characters of its page, and for the character picked its
// pinyin, its 拆分 with each radical's key, its codes and its structure,
// with its radicals marked on the letter keys of the radical keyboard
// below. Drawn with the painter into the place the page gives it; not a
// window.
#include <string>

#include "CRadicalKeyboard.h"
#include "engines/CChaifenTable.h"
#include "engines/CPinyinLookup.h"
#include "engines/CRadicalMarks.h"
#include "engines/CWubiCodeTable.h"
#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPixelImage.h"

class CPinyinLookupView {
 public:
  // What the view says, GBK, line by line.
  struct Texts {
    std::string m_strPrompt;      // "拼音：jing"
    std::string m_strCandidates;  // "1经 2京 3精", or why there are none
    std::string m_strPage;        // "第1/2页", empty for one page
    std::string m_strChar;        // the character picked, empty for none
    std::string m_strPinyin;
    std::string m_strSpelling;    // "纟X 又C 工A ＋ 识别码G"
    std::string m_strCodes;       // "全码 XCAG · 简码 X"
    std::string m_strShape;       // "左右型，末笔横", "键名", ...
  };

  // The radical keyboard's key table (GBK, as wb_e.kxt holds it).
  void SetKeyTableText(const std::string& strText) { m_keyboard.SetKeyTableText(strText); }
  // The 拆分 and the code table (not owned; either may be null).
  void SetTables(const CChaifenTable* pChaifen, const CWubiCodeTable* pCodes) {
    m_pChaifen = pChaifen;
    m_pCodes = pCodes;
  }

  Texts TextsFor(const CPinyinLookup& lookup) const;
  // The marks of a character's radicals on the keyboard (none without a 拆分).
  CRadicalMarks MarksFor(const std::string& gbkChar) const;

  // Draws everything into rc over the page's background.
  void Paint(CPainter& dc, const Rect& rc, const CPinyinLookup& lookup) const;
  // Where the letter keys go in rc.
  static Rect KeysRect(const Rect& rc);

 private:
  const ChaifenEntry* Find(const std::string& gbkChar) const {
    return m_pChaifen == nullptr ? nullptr : m_pChaifen->Find(gbkChar);
  }
  std::string SimpleCode(const std::string& gbkChar) const;
  void PaintKeys(CPainter& dc, const Rect& rc, const std::string& gbkChar) const;

  CRadicalKeyboard m_keyboard;
  const CChaifenTable* m_pChaifen = nullptr;
  const CWubiCodeTable* m_pCodes = nullptr;
};
