// The string table's texts, byte for byte in GBK.
#include <gtest/gtest.h>

#include "CResourceRegistry.h"
#include "StringTableFixture.h"

namespace {

// Decodes the fixture's hex two digits at a time and compares the bytes with what LoadString
// returns, then checks spacing and line breaks in a few texts by themselves.
std::string FromHex(const char* sz) {
  std::string out;
  for (const char* p = sz; p[0] && p[1]; p += 2) out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
  return out;
}

TEST(StringTable, TextsAreExactGbk) {
  for (const StringRow& row : kStringTable) EXPECT_EQ(resources::LoadString(row.m_nId), FromHex(row.m_szHex)) << row.m_nId;
}

TEST(StringTable, TitlesKeepTheirDoubleSpacesAndBreaks) {
  // Fifteen characters end just after the two spaces, before the first GBK byte.
  EXPECT_EQ(resources::LoadString(218).substr(0, 15), "Lesson 3: E A  ");
  EXPECT_NE(resources::LoadString(229).find("[  ]"), std::string::npos);
  EXPECT_NE(resources::LoadString(231).find("16: \\ Enter"), std::string::npos);
  const std::string description = resources::LoadString(215);
  EXPECT_EQ(description, resources::LoadString(214));
  EXPECT_EQ(description.find('\r'), std::string::npos);
  EXPECT_NE(description.find("\n\n\n##  "), std::string::npos);
}

}  // namespace
