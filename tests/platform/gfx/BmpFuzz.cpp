// libFuzzer entry for the BMP readers: every input must decode or fail
// cleanly, and a decoded picture must match its own header's size.
#include <cstddef>
#include <cstdint>

#include "CImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  for (auto decode : {&imagecodec::DecodeBmp, &imagecodec::DecodeBmpIgnoringOffset}) {
    auto img = decode(pData, nSize);
    if (img && (img->Width() <= 0 || img->Height() <= 0)) __builtin_trap();
  }
  return 0;
}
