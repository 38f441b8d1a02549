/*
 * Checks the Blowfish content cipher block by block against known vectors, then through the
 * reading of enciphered files. The block tests pass halves as big-endian numbers, while content
 * files hold each half low byte first, and ReverseHalves bridges the two. The fixture points the
 * content directory at a scratch folder, so a file stored by Put is found again by Read under its
 * Windows-style path. Encipher uses the build's own key, the one Read needs to get the text back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/CContentCipher.h"
#include "content/ContentKey.h"
#include "platform/core/CFileFault.h"
#include "platform/core/CFileSystem.h"

namespace {

// Takes two digits at a time, so "4EF9" gives the bytes 0x4E and 0xF9; a single digit left at the
// end is ignored.
std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// The first byte is the most significant: 01 23 45 67 gives 0x01234567. Without the unsigned cast,
// a byte of 0x80 or more would be sign-extended and set the upper bits. The caller must leave four
// bytes from the given position.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < 4; ++i) n = n << 8 | static_cast<unsigned char>(bytes[at + i]);
  return n;
}

// Reverses the bytes of each 4-byte half of every whole block.
std::string ReverseHalves(std::string bytes) {
  // The division rounds the size down to whole blocks. Of 13 bytes, the first 8 are reversed as
  // two halves and the last 5 stay put, as the cipher leaves such a tail plain.
  for (std::size_t i = 0; i + 4 <= bytes.size() / 8 * 8; i += 4) {
    std::swap(bytes[i], bytes[i + 3]);
    std::swap(bytes[i + 1], bytes[i + 2]);
  }
  return bytes;
}

// The key is passed with its length because it may hold zero bytes; the length must fit in a
// short.
CContentCipher Keyed(const std::string& key) {
  CContentCipher cipher;
  cipher.SetKey(key.data(), short(key.size()));
  return cipher;
}

// Published big-endian Blowfish vectors: key, plain block, cipher block.
struct Vector {
  const char* key;
  const char* plain;
  const char* cipher;
};
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    // The 26-byte key "abcdefghijklmnopqrstuvwxyz" with the text "BLOWFISH".
    {"6162636465666768696A6B6C6D6E6F707172737475767778797A", "424C4F5746495348", "324ED0FEF413A203"},
};

class ContentFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() /
            ("content-cipher-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir / "Class");
    // This setting lives outside the fixture, so each test has to point it at its own folder
    // before reading.
    filesystem_paths::SetContentDir(m_dir.string());
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // Writes bytes as .\Class\<name> and returns the program's path for it.
  std::string Put(const std::string& name, const std::string& bytes) {
    std::ofstream(m_dir / "Class" / name, std::ios::binary) << bytes;
    return ".\\Class\\" + name;
  }
  static std::string Read(const std::string& winPath) { return content::ReadContentText(winPath); }
  static std::string Encipher(const std::string& text) {
    return Keyed(content::ContentKey()).EncryptBytes(text);
  }

  std::filesystem::path m_dir;
};

}  // namespace

TEST(ContentCipher, MatchesPublishedVectors) {
  for (const Vector& v : kVectors) {
    SCOPED_TRACE(v.key);
    CContentCipher cipher = Keyed(FromHex(v.key));
    const std::string plain = FromHex(v.plain), expected = FromHex(v.cipher);
    std::uint32_t l = BigEndian(plain, 0), r = BigEndian(plain, 4);
    cipher.EncryptBlock(l, r);
    EXPECT_EQ(l, BigEndian(expected, 0));
    EXPECT_EQ(r, BigEndian(expected, 4));
    // The halves are changed in place, so this call starts from the cipher block just checked and
    // must arrive back at the plain one.
    cipher.DecryptBlock(l, r);
    EXPECT_EQ(l, BigEndian(plain, 0));
    EXPECT_EQ(r, BigEndian(plain, 4));
  }
}

TEST(ContentCipher, ContentKeyIsTheBuildSetting) {
  // The setting is hex text, two digits for each of the 26 key bytes.
  EXPECT_EQ(content::ContentKey(), FromHex(DACTYRA_CONTENT_KEY_HEX));
  EXPECT_EQ(content::ContentKey().size(), 26u);
}

TEST(ContentCipher, ShortOrMissingKeyDoesNotCrash) {
  // Blowfish repeats the key bytes to fill its subkeys, so lengths of 0 and 1 are the edge cases
  // of that cycling. Only the round trip is asked for here, not particular cipher bytes.
  CContentCipher empty;
  empty.SetKey("", 0);
  CContentCipher one = Keyed("k");
  const std::string text = "abcdefgh";
  EXPECT_EQ(empty.DecryptBytes(empty.EncryptBytes(text)), text);
  EXPECT_EQ(one.DecryptBytes(one.EncryptBytes(text)), text);
}

TEST_F(ContentFileTest, RoundTripKeepsTheTextByteForByte) {
  std::string text;
  // The values run from 1 to 255 and skip zero, which would cut the text on reading. As 37 and 255
  // share no factor, the first 255 steps meet each nonzero byte once. The 500 bytes make 62 blocks
  // and a plain tail of 4.
  for (int i = 0; i < 500; ++i) text.push_back(char(1 + (i * 37) % 255));
  const std::string path = Put("Class11.kxt", Encipher(text));
  EXPECT_EQ(Read(path), text);
  EXPECT_EQ(Read(path), text) << "a second read keys a fresh cipher and gives the same text";
}

TEST_F(ContentFileTest, LengthsAroundTheBlockSize) {
  // The lengths are 0, 7, 13, 16 and 1: nothing, less than a block, a block with a tail of 5, two
  // exact blocks, and a lone high byte.
  for (const std::string& text : {std::string(), std::string("seven b"), std::string("thirteen byte"),
                                  std::string("exactly sixteen!"), std::string(1, '\xB0')}) {
    SCOPED_TRACE(text);
    const std::string file = Encipher(text);
    ASSERT_EQ(file.size(), text.size());
    const std::size_t tail = text.size() % 8;
    EXPECT_EQ(file.substr(file.size() - tail), text.substr(text.size() - tail)) << "the tail stays plain";
    if (text.size() >= 8) {
      EXPECT_NE(file.substr(0, 8), text.substr(0, 8));
    }
    EXPECT_EQ(Read(Put("t.kxt", file)), text);
  }
}

TEST_F(ContentFileTest, ZeroBytesEndTheirHalfAndThePlainTail) {
  CContentCipher cipher = Keyed(content::ContentKey());
  // With the low byte first, 0x43004241 stands for 41 42 00 43. On reading, the zero ends that
  // half after "AB" and the "C" is lost, but the next half still gives "EFGH".
  std::uint32_t l = 0x43004241, r = 0x48474645;  // "AB\0C" "EFGH"
  cipher.EncryptBlock(l, r);
  std::string file;
  // Each half is written low byte first, the order in which a content file holds it.
  for (std::uint32_t half : {l, r})
    for (int i = 0; i < 4; ++i) file.push_back(char((half >> (8 * i)) & 0xFF));
  file += std::string("xy\0z", 4);
  EXPECT_EQ(Read(Put("z.kxt", file)), "ABEFGHxy");
  // Seven bytes are less than a block and pass through undeciphered, yet the zero still ends the
  // text after "ab".
  EXPECT_EQ(Read(Put("seven.kxt", std::string("ab\0cdef", 7))), "ab");
}

TEST_F(ContentFileTest, StandardBigEndianCipherNeedsTheHalvesReversed) {
  // A big-endian routine's output, halves byte-reversed, is read back as the
  // big-endian text with its halves reversed too: reversing both sides makes
  // the two conventions meet. Texts whose halves read the same both ways
  // (0x11 bytes, 0xFF bytes) come back unchanged.
  for (const Vector& v : kVectors) {
    const std::string key = FromHex(v.key), plain = FromHex(v.plain), standard = FromHex(v.cipher);
    // A plain block with a zero byte would come back shortened, so it cannot be compared here. Two
    // of the seven vectors drop out.
    if (plain.find('\0') != std::string::npos) continue;
    SCOPED_TRACE(v.key);
    CContentCipher cipher;
    const std::string path = Put("v.kxt", ReverseHalves(standard));
    // For the "BLOWFISH" vector the text read back is "WOLBHSIF", each half turned round on its
    // own.
    EXPECT_EQ(cipher.DecryptFile(path, key.data(), short(key.size())), ReverseHalves(plain));
    CContentCipher other;
    EXPECT_NE(other.DecryptFile(Put("w.kxt", standard), key.data(), short(key.size())), ReverseHalves(plain))
        << "without the byte reversal the text is garbage";
  }
  CContentCipher cipher;
  const std::string key = FromHex("0123456789ABCDEF");
  EXPECT_EQ(cipher.DecryptFile(Put("p.kxt", ReverseHalves(FromHex("61F9C3802281B096"))), key.data(), 8),
            std::string(8, '\x11'));
}

TEST_F(ContentFileTest, WrongKeyGivesOtherBytesNotAnError) {
  // The cipher carries no check of its key, so a wrong one shows only in the text that comes out;
  // no fault is raised.
  const std::string path = Put("k.kxt", Encipher("a lesson text of some length"));
  CContentCipher cipher;
  EXPECT_NE(cipher.DecryptFile(path, "another key", 11), "a lesson text of some length");
}

TEST_F(ContentFileTest, MissingFileRaisesTheFileFaultNamingIt) {
  try {
    // SetUp made the Class folder but put nothing in it, so the folder is there and only the file
    // is missing.
    Read(".\\Class\\Class99.kxt");
    FAIL() << "no fault raised";
  } catch (const CFileFault& fault) {
    EXPECT_EQ(fault.GetCause(), CFileFault::Cause::kNotFound);
    // Only a part of the name is looked for, which leaves open the form of the path around it.
    EXPECT_NE(fault.GetFileName().find("Class99.kxt"), std::string::npos);
  }
}
