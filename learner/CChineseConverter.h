#pragma once
// Traditional Chinese to simplified, through OpenCC's t2s configuration
// (phrases first, then single characters). The dictionaries are opened on
// first use; without them (OpenCC's data not installed) nothing converts.
#include <string>
#include <string_view>

class CChineseConverter {
 public:
  static constexpr const char* kConfig = "t2s.json";

  CChineseConverter() = default;
  ~CChineseConverter();
  CChineseConverter(const CChineseConverter&) = delete;
  CChineseConverter& operator=(const CChineseConverter&) = delete;

  // False when OpenCC cannot be opened.
  bool IsAvailable();
  // The text (UTF-8) with its traditional forms made simplified; false (out
  // untouched) when it cannot be converted.
  bool ToSimplified(std::string_view utf8, std::string& out);

 private:
  bool Open();

  void* m_pHandle = nullptr;  // OpenCC's instance
  bool m_bTried = false;
};
