/*
 * Turns the cause of a file error into one English sentence, putting the file name where the
 * cause's template has its marker.
 */
#include "CFileFault.h"

#include <string_view>

namespace {

std::string_view TemplateFor(CFileFault::Cause cause) {
  switch (cause) {
    case CFileFault::Cause::kNotFound:
      return "%1 was not found.";
    case CFileFault::Cause::kBadPath:
      return "%1 contains an invalid path.";
    case CFileFault::Cause::kAccessDenied:
      return "Access to %1 was denied.";
    case CFileFault::Cause::kEndOfFile:
      return "An attempt was made to access %1 past its end.";
    case CFileFault::Cause::kDiskFull:
      return "There is not enough space on the disk.";
    case CFileFault::Cause::kGeneric:
      break;
  }
  return "An unexpected error occurred while accessing %1.";
}

}  // namespace

std::string CFileFault::Message() const {
  std::string_view tpl = TemplateFor(m_cause);
  std::string out;
  std::size_t nAt = tpl.find("%1");
  // The disk-full text has no marker, so it is returned whole, without the file name.
  if (nAt == std::string_view::npos) return std::string(tpl);
  out.append(tpl.substr(0, nAt));
  out.append(m_strFileName);
  // Skips the marker's two characters. The name isn't searched, so a "%1" within it stays.
  out.append(tpl.substr(nAt + 2));
  return out;
}
