#pragma once
// Where one learner is in each of the texts of the texts folder: the start
// of the page reached (in the text as the typing line takes it), and whether
// the Wubi report has been shown before the first practice. Kept beside the
// learner's records, in "<user key>.textpages" (one line a text), never
// inside a record.
#include <cstddef>
#include <map>
#include <string>

class CTextPlaces {
 public:
  static constexpr const char* kSuffix = ".textpages";

  struct CPlace {
    std::size_t m_nPageStart = 0;
    std::size_t m_nTextLength = 0;  // of the text the place was taken in: another text starts again
    bool m_bReported = false;
  };

  // The places file of the learner whose record is strUserFile ("Li.kxen").
  static std::string FileFor(const std::string& strUserFile);

  // A missing file is no place yet; false when it cannot be read.
  bool Load(const std::string& strFile);
  // Through the user folder; false when it cannot be written.
  bool Save(const std::string& strFile) const;

  // The place in a text (GBK file name) of nTextLength bytes: where it was
  // left, or its start when it was never opened or has changed since.
  CPlace Get(const std::string& gbkName, std::size_t nTextLength) const;
  void Set(const std::string& gbkName, const CPlace& place);
  void Forget(const std::string& gbkName);

 private:
  std::map<std::string, CPlace> m_places;
};
