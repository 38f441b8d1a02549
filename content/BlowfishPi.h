#pragma once
// The initial Blowfish tables: the hexadecimal digits of the fraction of pi,
// in the order P, S0, S1, S2, S3 (generated; see BlowfishPi.cpp).
#include <cstdint>

namespace blowfish_pi {

extern const std::uint32_t kInitialP[18];
extern const std::uint32_t kInitialS0[256];
extern const std::uint32_t kInitialS1[256];
extern const std::uint32_t kInitialS2[256];
extern const std::uint32_t kInitialS3[256];

}  // namespace blowfish_pi
