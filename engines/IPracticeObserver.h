#pragma once
// What the practice engines tell about the learner's typing, keystroke by
// keystroke, to whoever keeps count (the session hands them one). The engines
// judge; the observer only listens, so it must not allocate or touch files on
// these calls: they run between a key-down and its pixels.
#include <cstdint>
#include <string_view>

class IPracticeObserver {
 public:
  virtual ~IPracticeObserver() = default;
  // One judged keystroke of an English exercise, or one code letter of a Wubi
  // character. nExpected/nTyped are the character bytes (lower-case letters
  // for Wubi codes); nNowMs is the backend's monotonic clock.
  virtual void OnKeyJudged(int nExpected, int nTyped, bool bRight, std::int64_t nNowMs) = 0;
  // One completed (or wrongly completed) Wubi character: the GBK character,
  // the code the table expects, the letters typed, right or wrong, and the
  // clock when it completed.
  virtual void OnCharJudged(std::string_view strChar, std::string_view strCode, std::string_view strTyped,
                            bool bRight, std::int64_t nNowMs) = 0;
  // A backspace taken, whether or not the rules count it.
  virtual void OnBackspace(std::int64_t nNowMs) = 0;
  // A key that nothing judges on its own (the input method's code letters,
  // Space, the choosing keys): it only tells that typing goes on.
  virtual void OnKeyPressed(std::int64_t /*nNowMs*/) {}
};
