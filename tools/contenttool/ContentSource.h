#pragma once
// Turns a teacher's UTF-8 source into the plain GBK text of a content file
// and back, for the content tool.
#include <string>
#include <string_view>

namespace content_source {

// UTF-8 source to GBK content text: a leading byte-order mark is dropped and
// every LF not already after a CR becomes CR LF. Returns false with a message
// naming the line and column (1-based, in characters) when the source holds a
// zero byte, is not UTF-8, or has a character GBK cannot encode.
bool ToContentText(std::string_view utf8, std::string& gbkOut, std::string& strError);

// GBK content text to UTF-8 with LF line ends (the form ToContentText takes).
std::string ToSourceText(std::string_view gbkText);

}  // namespace content_source
