#pragma once
// UTF-8 as the learner's texts are kept on disk: a strict decoder (no
// overlong forms, no surrogates, nothing past U+10FFFF) and an encoder.
#include <string>
#include <string_view>

namespace utf8text {

// The code points of a UTF-8 text; false (out then holds what came before
// the fault) when the bytes are not UTF-8.
bool Decode(std::string_view bytes, std::u32string& out);
// Appends one code point (a surrogate or a value past U+10FFFF as U+FFFD).
void Append(std::string& out, char32_t cp);
std::string Encode(std::u32string_view text);

}  // namespace utf8text
