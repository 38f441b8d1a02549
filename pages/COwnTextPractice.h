#pragma once
// The learner's own texts on a free practice page: the panel that lists the
// course's texts, pasting a new one from the clipboard (with a title box),
// deleting one (after asking), the Wubi report before a text's first
// practice (with the offer to make traditional characters simplified), and
// the page reached in every text. Not a window: the page holds it and asks
// it what to type; the page ends the running exercise before any of these
// commands and starts the next one after.
#include <memory>
#include <string>
#include <vector>

#include "learner/CTextLibrary.h"
#include "learner/CTextPlaces.h"
#include "platform/gfx/Geometry.h"

class CChineseConverter;
class CCommonChars;
class COwnTextList;
class CPracticeSession;
class CWindow;

class COwnTextPractice {
 public:
  // The tools the texts need, all owned by the application.
  struct CTools {
    CTextLibrary* m_pLibrary = nullptr;
    const CCommonChars* m_pCommon = nullptr;
    CChineseConverter* m_pConverter = nullptr;
  };

  COwnTextPractice(bool bEnglish, const CTools& tools);
  ~COwnTextPractice();

  // The panel on the page, the learner's places (strUserFile: the record),
  // and the texts, naming files of the folder that are no text.
  void Create(CWindow* pPage, const Rect& rc, const std::string& strUserFile);
  void Destroy();
  COwnTextList* GetPanel() const { return m_pPanel.get(); }
  // The Wubi code table, for the report.
  void SetCodeTable(const std::string& gbkTable) { m_strCodeTable = gbkTable; }

  // A text of the learner's is chosen (else the page goes on with its articles).
  bool IsPractising() const { return m_nCurrent >= 0; }
  const std::string& GetTitle() const;
  // The text as the typing line takes it (GBK), and where to open it.
  const std::string& GetTypingText() const { return m_strTyping; }
  std::size_t GetPageStart() const;

  // The exercise on the text has ended: its place is kept.
  void NoteEnd(const CPracticeSession& session);
  // The page goes back to its articles.
  void Leave();

  // The panel's commands. True when another text is to be practised now
  // (from the start of its exercises), false when the page goes on as it was.
  bool OnCommand(int nCommand);
  // The text nBy places after (or before) the one practised, as a click on
  // its title would choose it; false when there is none there.
  bool ChooseNext(int nBy);
  bool HasNext(int nBy) const { return NextIndex(nBy) >= 0; }

 private:
  bool Choose(int n);
  // Where ChooseNext goes, -1 for nowhere.
  int NextIndex(int nBy) const;
  // The panel too low for the list: the list in a box, and its command.
  bool OpenShelf();
  bool Paste();
  bool Delete();
  // Reads text n and makes it the one practised; false (said in a box) when it cannot be read.
  bool Open(int n);
  void ReportBeforeFirstPractice();
  void Refresh(const std::string& gbkSelect);
  void SavePlaces();
  int IndexOf(const std::string& gbkName) const;

  bool m_bEnglish;
  CTools m_tools;
  std::unique_ptr<COwnTextList> m_pPanel;
  std::string m_strPlacesFile;
  CTextPlaces m_places;
  std::vector<CTextLibrary::CText> m_arrTexts;
  std::string m_strCodeTable;
  int m_nCurrent = -1;
  std::string m_strUtf8;    // the text practised, as kept
  std::string m_strTyping;  // and as typed
};
