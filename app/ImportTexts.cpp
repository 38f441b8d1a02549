/*
 * Imports a list of files into the text library one by one and reports each on a single line. The
 * library decodes and stores the file; the decoded text it hands back then feeds the Wubi report,
 * so the file is not read again here. A failure is written to the error stream and the loop goes
 * on, so one bad file does not hold up the rest.
 */
#include "ImportTexts.h"

#include "engines/CWubiCodeTable.h"
#include "learner/CChineseConverter.h"
#include "learner/CCommonChars.h"
#include "learner/CTextLibrary.h"
#include "learner/CWubiTextReport.h"
#include "platform/gfx/CGbk.h"

namespace import_texts {

namespace {

// The switch has no default, so a compiler can warn when a new fault has no wording; the return
// after it covers a value outside the enumeration.
const char* Why(CTextLibrary::Fault fault) {
  switch (fault) {
    case CTextLibrary::Fault::kNone: return "";
    case CTextLibrary::Fault::kTooLarge: return "too large to practise on (over 1 MB)";
    case CTextLibrary::Fault::kTooShort: return "too short to practise on (under 10 characters)";
    case CTextLibrary::Fault::kBinary: return "not a text (binary data)";
    case CTextLibrary::Fault::kUnknownEncoding:
      return "not in an encoding the tutor reads (UTF-8, UTF-16 with its byte-order mark, GBK or GB18030)";
    case CTextLibrary::Fault::kUnreadable: return "cannot be read";
    case CTextLibrary::Fault::kNotSaved: return "cannot be saved in the texts folder";
  }
  return "";
}

}  // namespace

int Run(const std::vector<std::string>& arrFiles, CTextLibrary& library, const std::string& gbkCodeTable,
        const CCommonChars& common, std::FILE* pOut, std::FILE* pErr) {
  int nExit = 0;
  // Built once, before the loop, because all the reports share the same table and converter.
  const CWubiCodeTable table(gbkCodeTable);
  CChineseConverter converter;
  for (const std::string& strFile : arrFiles) {
    CTextLibrary::CText kept;
    CTextLibrary::CPrepared text;
    bool bExisting = false;
    const CTextLibrary::Fault fault = library.ImportFile(strFile, kept, bExisting, &text);
    if (fault != CTextLibrary::Fault::kNone) {
      std::fprintf(pErr, "%s: %s\n", strFile.c_str(), Why(fault));
      // Set here and not cleared by later successes: one refused file among ten still makes the
      // run return 1.
      nExit = 1;
      continue;
    }
    const std::string strTitle = gbk::ToUtf8(kept.m_gbkTitle);
    const char* pszCourse = kept.m_bEnglish ? "English" : "Wubi";
    // A text already kept counts as success, so nExit stays as it is, and no report is made for
    // it.
    if (bExisting) {
      std::fprintf(pOut, "%s: already among the texts as \"%s\" (%s free practice)\n", strFile.c_str(),
                   strTitle.c_str(), pszCourse);
      continue;
    }
    std::fprintf(pOut, "%s: read as %s, added as \"%s\" to the %s free practice", strFile.c_str(),
                 CTextDecoder::NameOf(text.m_encoding), strTitle.c_str(), pszCourse);
    // Without a code table the uncoded count would mean nothing, so the line then stops after the
    // course name. The line break is printed below for both forms.
    if (!kept.m_bEnglish && !gbkCodeTable.empty()) {
      const CWubiTextReport report = CWubiTextReport::Make(text.m_strUtf8, table, common, converter);
      std::fprintf(pOut, ": %zu Chinese characters, %zu characters without a Wubi code, %zu outside the common list, "
                   "%zu traditional forms",
                   report.m_nHan, report.m_nUncoded, report.m_nUncommon, report.m_nTraditional);
      if (report.m_nTraditional > 0) std::fprintf(pOut, " (the tutor offers to make them simplified)");
    }
    std::fprintf(pOut, "\n");
  }
  return nExit;
}

}  // namespace import_texts
