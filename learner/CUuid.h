#pragma once
// The stable id of one exercise, made when the exercise is written: a
// random (version 4) UUID, kept as its 16 bytes in progress.db and sent as
// its usual text to the class server, which takes a row it already has
// only once.
#include <string>
#include <string_view>

class CUuid {
 public:
  static constexpr std::size_t kBytes = 16;

  // 16 random bytes with the version and variant bits of a version 4 UUID.
  static std::string Make();
  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower case; empty unless
  // strBytes holds 16 bytes.
  static std::string Text(std::string_view strBytes);
  // The 16 bytes of a UUID in that text (either case); empty when it is not one.
  static std::string Bytes(std::string_view strText);
};
