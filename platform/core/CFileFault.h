#pragma once
// The file error of the framework: raised by the file layer when a content or
// user file cannot be opened or read, carried up to the message dispatcher,
// which abandons the message and reports the error in a message box. The
// program's own code neither throws nor catches anything else.
#include <string>

class CFileFault {
 public:
  enum class Cause { kGeneric, kNotFound, kBadPath, kAccessDenied, kEndOfFile, kDiskFull };

  CFileFault(Cause cause, std::string strFileName) : m_cause(cause), m_strFileName(std::move(strFileName)) {}

  Cause GetCause() const { return m_cause; }
  const std::string& GetFileName() const { return m_strFileName; }
  // The framework's standard text for the cause, with the file name in place
  // of %1 (GBK), e.g. "%1 was not found.".
  std::string Message() const;

 private:
  Cause m_cause;
  std::string m_strFileName;
};
