/*
 * Compares the started driver with SDL's two memory-only ones, then with the names asked for,
 * ignoring case.
 */
#include "VideoDriverCheck.h"

#include <strings.h>

#include <string>

namespace sdlvideo {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool Names(std::string_view strList, std::string_view strDriver) {
  while (!strList.empty()) {
    // Without a comma nComma is npos and substr takes the whole remainder, so the last name is
    // still compared before the loop ends.
    const std::size_t nComma = strList.find(',');
    if (SameName(strList.substr(0, nComma), strDriver)) return true;
    if (nComma == std::string_view::npos) break;
    strList.remove_prefix(nComma + 1);
  }
  return false;
}

}  // namespace

bool MeansNoScreen(std::string_view strDriver, std::string_view strAsked) {
  if (!SameName(strDriver, "offscreen") && !SameName(strDriver, "dummy")) return false;
  return !Names(strAsked, strDriver);
}

}  // namespace sdlvideo
