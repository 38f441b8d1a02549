#pragma once
// The drill state of exercise type 1: the lower-cased drill text, the index
// of the byte after the expected one and the expected character. Only the
// right key moves the drill on; it is complete when the character just made
// expected is the text's last byte.
#include <cstdint>
#include <string>

#include "IPracticeObserver.h"

class CKeyDrill {
 public:
  static constexpr int kNoKey = -1;  // nothing any key can match

  // A new drill text (lower-cased here); the first byte becomes expected.
  void Begin(const std::string& strText);

  struct Step {
    bool m_bRight = false;  // the key was the expected one and the drill moved on
    bool m_bDone = false;   // the drill is complete
  };
  // Who hears of every judged key (null: nobody).
  void SetObserver(IPracticeObserver* pObserver) { m_pObserver = pObserver; }
  // One character message, lower-cased before it is compared; nNowMs is the
  // clock at the key, for the observer only.
  Step TypeChar(unsigned nChar, std::int64_t nNowMs = 0);

  int GetExpected() const { return m_nExpected; }
  std::size_t GetIndex() const { return m_nIndex; }
  const std::string& GetText() const { return m_strText; }
  static int Lower(unsigned nChar);

 private:
  int ByteAt(std::size_t n) const;

  std::string m_strText;
  std::size_t m_nIndex = 1;
  int m_nExpected = kNoKey;
  IPracticeObserver* m_pObserver = nullptr;
};
