// Reading a learner's text: every encoding the tutor recognises and what it
// refuses, the normalisation for typing in both courses, which course a text
// fits, and the names a title or a clipboard text can give a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learner/CTextDecoder.h"
#include "learner/CTextNormaliser.h"
#include "learner/TextNames.h"
#include "learner/Utf8Text.h"
#include "platform/gfx/CGbk.h"

namespace {

using namespace std::string_literals;

// Follows a learner's text from bytes to what the typing line shows and what its file is called.
// CTextDecoder turns bytes into code points and tells the encoding or the fault. CTextNormaliser
// turns code points into UTF-8 with one paragraph a line, and from that makes the typing line's
// text in GBK. The functions of textnames suggest a title from the UTF-8 and turn a GBK title into
// the stem of a file name. U32 takes the decoder's place in the normaliser's tests, so each stage
// is checked by itself.
std::u32string U32(const std::string& utf8) {
  std::u32string out;
  EXPECT_TRUE(utf8text::Decode(utf8, out)) << utf8;
  return out;
}

// "中文 abc" in every encoding, and what is no text at all.
struct DecodeCase {
  const char* m_pszName;
  std::string m_strBytes;
  CTextDecoder::Fault m_fault;
  // Compared only where no fault is expected; the kUtf8 in the refused rows is a filler.
  TextEncoding m_encoding;
  // Compared in every row: a refused file must come back with no text.
  std::u32string m_text;
};

TEST(TextDecoder, RecognisesEachEncodingAndRefusesWhatIsNoText) {
  const std::u32string kSample = U"中文 abc";
  std::string strControls = "text";
  // 80 control characters after four letters are too many for a text; the next test shows that two
  // among some fifty characters are not.
  for (int i = 0; i < 40; ++i) strControls += "\x01\x02"s;
  // The surrogates D840 and DC00 join to 0x10000 + (0x40 << 10) + 0 = U+20000, the character the
  // four-byte GB18030 row gives too. The UTF-32 row opens with the same FF FE as UTF-16LE and must
  // still be refused.
  const std::vector<DecodeCase> arrCases = {
      {"UTF-8", "\xE4\xB8\xAD\xE6\x96\x87 abc", CTextDecoder::Fault::kNone, TextEncoding::kUtf8, kSample},
      {"UTF-8 with BOM", "\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87 abc", CTextDecoder::Fault::kNone,
       TextEncoding::kUtf8Bom, kSample},
      {"UTF-16LE with BOM", "\xFF\xFE\x2D\x4E\x87\x65\x20\x00\x61\x00\x62\x00\x63\x00"s, CTextDecoder::Fault::kNone,
       TextEncoding::kUtf16Le, kSample},
      {"UTF-16BE with BOM", "\xFE\xFF\x4E\x2D\x65\x87\x00\x20\x00\x61\x00\x62\x00\x63"s, CTextDecoder::Fault::kNone,
       TextEncoding::kUtf16Be, kSample},
      {"UTF-16LE surrogate pair", "\xFF\xFE\x40\xD8\x00\xDC"s, CTextDecoder::Fault::kNone, TextEncoding::kUtf16Le,
       U"\U00020000"},
      {"GBK", "\xD6\xD0\xCE\xC4 abc", CTextDecoder::Fault::kNone, TextEncoding::kGb18030, kSample},
      {"GB18030 four bytes", "\xD6\xD0\x95\x32\x82\x36", CTextDecoder::Fault::kNone, TextEncoding::kGb18030,
       U"中\U00020000"},
      {"empty", "", CTextDecoder::Fault::kNone, TextEncoding::kUtf8, U""},
      {"PNG picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10"s, CTextDecoder::Fault::kBinary, TextEncoding::kUtf8,
       U""},
      {"program", "\x7F" "ELF\x02\x01\x01\0\0\0\0\0"s, CTextDecoder::Fault::kBinary, TextEncoding::kUtf8, U""},
      {"UTF-16 without BOM", "\x2D\x4E\x87\x65\x20\x00"s, CTextDecoder::Fault::kBinary, TextEncoding::kUtf8, U""},
      {"control characters", strControls, CTextDecoder::Fault::kBinary, TextEncoding::kUtf8, U""},
      {"bytes no encoding reads", "\x80\xFF\x81\x20\xFF", CTextDecoder::Fault::kUnknownEncoding, TextEncoding::kUtf8,
       U""},
      {"cut GB18030 sequence", "abc\x95\x32", CTextDecoder::Fault::kUnknownEncoding, TextEncoding::kUtf8, U""},
      {"UTF-16 lone surrogate", "\xFF\xFE\x00\xD8\x61\x00"s, CTextDecoder::Fault::kUnknownEncoding,
       TextEncoding::kUtf8, U""},
      {"UTF-32", "\xFF\xFE\0\0\x61\0\0\0"s, CTextDecoder::Fault::kUnknownEncoding, TextEncoding::kUtf8, U""},
  };
  for (const DecodeCase& c : arrCases) {
    const CTextDecoder::CResult result = CTextDecoder::Decode(c.m_strBytes);
    EXPECT_EQ(result.m_fault, c.m_fault) << c.m_pszName;
    if (c.m_fault == CTextDecoder::Fault::kNone) {
      EXPECT_EQ(result.m_encoding, c.m_encoding) << c.m_pszName;
    }
    EXPECT_EQ(result.m_text, c.m_text) << c.m_pszName;
  }
}

TEST(TextDecoder, AStrayControlCharacterLeavesATextAText) {
  const CTextDecoder::CResult result = CTextDecoder::Decode("A page\x0C of a long text with a form feed\x1B and an escape.");
  EXPECT_EQ(result.m_fault, CTextDecoder::Fault::kNone);
}

struct NormaliseCase {
  const char* m_pszName;
  std::string m_strIn;
  // English text is brought down to what a plain keyboard types: full-width letters become
  // ordinary ones, Æ becomes AE, a long dash two hyphens, and a character without a counterpart is
  // dropped. Chinese text keeps its full-width letters and curly quotes.
  bool m_bEnglish;
  std::string m_strOut;
};

TEST(TextNormaliser, MakesTextsFitForTyping) {
  // An empty line between paragraphs changes how single line ends are read. Without one, each line
  // is a paragraph, as in one, two, three. With one, the lines of a paragraph are joined, with a
  // space in English and beside Latin words, and with none between two Chinese characters.
  const std::vector<NormaliseCase> arrCases = {
      {"Windows line ends", "one\r\ntwo\r\nthree", true, "one\ntwo\nthree\n"},
      {"old Mac line ends", "one\rtwo", true, "one\ntwo\n"},
      {"Unicode separators", "one\u2028two\u2029three\u0085four", true, "one\ntwo\nthree\nfour\n"},
      {"tabs and runs of spaces", "  a\t\tb   c  \n", true, "a b c\n"},
      {"kinds of space", "a\u00A0b\u3000c\u2003d", true, "a b c d\n"},
      {"invisible characters", "\uFEFFzero\u200Bwidth\u00ADsoft", true, "zerowidthsoft\n"},
      {"control characters", "bell\x07 and escape\x1B", true, "bell and escape\n"},
      {"empty lines", "\n\n\none\n\n\n\ntwo\n\n", true, "one\ntwo\n"},
      {"hard-wrapped paragraphs", "The first\nparagraph.\n\nThe second\none.", true,
       "The first paragraph.\nThe second one.\n"},
      {"hard-wrapped Chinese", "第一段的\n文字。\n\n第二段", false, "第一段的文字。\n第二段\n"},
      {"Chinese beside Latin", "用\nPython\n写\n\n好", false, "用 Python 写\n好\n"},
      {"full-width letters and digits, English", "ＡＢＣ ａｂｃ １２３", true, "ABC abc 123\n"},
      {"full-width signs, English", "Ｈｉ！（ｙｅｓ）", true, "Hi!(yes)\n"},
      {"full-width letters, Chinese", "第１课ＡＢ", false, "第１课ＡＢ\n"},
      {"curly quotes, English", "\u201CIt\u2019s \u2018fine\u2019\u201D", true, "\"It's 'fine'\"\n"},
      {"curly quotes, Chinese", "他说：\u201C好\u201D", false, "他说：\u201C好\u201D\n"},
      {"dashes and ellipsis, English", "a\u2013b\u2014c\u2026", true, "a-b--c...\n"},
      {"accented letters, English", "Café naïve Ærø straße Łódź", true, "Cafe naive AEro strasse Lodz\n"},
      {"untypeable characters, English", "Hello \u4E16\u754C \u263A world", true, "Hello world\n"},
      {"Chinese punctuation in English", "Yes\u3002No\u3001maybe", true, "Yes.No,maybe\n"},
      {"ideographic indent, Chinese", "\u3000\u3000春天来了。", false, "春天来了。\n"},
  };
  for (const NormaliseCase& c : arrCases) {
    EXPECT_EQ(CTextNormaliser::Normalise(U32(c.m_strIn), c.m_bEnglish), c.m_strOut) << c.m_pszName;
  }
}

TEST(TextNormaliser, TellsChineseTextsFromLatinOnes) {
  // The share of Chinese characters decides, not their mere presence: five beside the six letters
  // of Python make a Chinese text, two in a long English sentence do not. Digits and signs alone
  // are not Chinese.
  struct Case {
    const char* m_pszText;
    bool m_bChinese;
  } arrCases[] = {
      {"春天来了，小草绿了。", true},
      {"我用Python写代码", true},
      {"The word 你好 means hello, and people say it every day when they meet.", false},
      {"Just English words here.", false},
      {"12345 !!!", false},
  };
  for (const Case& c : arrCases) EXPECT_EQ(CTextNormaliser::IsChinese(U32(c.m_pszText)), c.m_bChinese) << c.m_pszText;
}

TEST(TextNormaliser, CountsCharactersAndGivesTheTypingLineItsText) {
  // Spaces and line ends are not counted, and a Chinese character is one however many bytes it
  // takes: three letters and two characters make 5.
  EXPECT_EQ(CTextNormaliser::CountCharacters("ab c\n中文\n"), 5u);
  EXPECT_EQ(CTextNormaliser::TypingText("first line\nsecond line\n", true), "first line second line");
  // Chinese paragraphs keep a line break the Wubi line passes over; what GBK
  // cannot write goes.
  EXPECT_EQ(CTextNormaliser::TypingText("中\U0001F600文\n好\n", false), "\xD6\xD0\xCE\xC4\r\n\xBA\xC3\xB5\xC4");
}

TEST(TextNames, SuggestsTheFirstWordsAsTitle) {
  // Six words are taken, without the quote they open with; a sentence that ends sooner ends the
  // title, as in the next check.
  EXPECT_EQ(textnames::SuggestTitle("\"The quick brown fox jumps over the lazy dog.\"\nMore.\n", true),
            "The quick brown fox jumps over");
  EXPECT_EQ(textnames::SuggestTitle("Short one. Then more.\n", true), "Short one");
  EXPECT_EQ(textnames::SuggestTitle("\u201C春眠不觉晓\u201D，处处闻啼鸟。\n", false), "春眠不觉晓");
  // A Chinese title stops at twelve characters: the ten numerals and two of the four after them.
  EXPECT_EQ(textnames::SuggestTitle("一二三四五六七八九十甲乙丙丁\n", false), "一二三四五六七八九十甲乙");
  EXPECT_EQ(textnames::SuggestTitle("", false), "");
}

TEST(TextNames, NoTitleOrClipboardTextGivesAnUnsafeFileName) {
  const std::string strLong(300, 'x');
  std::string strLongChinese;
  for (int i = 0; i < 150; ++i) strLongChinese += "\xD6\xD0";  // 中, three bytes each on disk
  struct Case {
    const char* m_pszName;
    std::string m_gbkTitle;
    // The limit is on the UTF-8 name on disk while the stem is GBK. A Chinese character takes
    // three bytes there and two here, so kMaxStemBytes / 3 characters fit, and the stem has twice
    // that many bytes.
    std::string m_gbkStem;
  } arrCases[] = {
      {"parent folder", "../../etc/passwd", "_.._etc_passwd"},
      {"dots only", "..", gbk::Text(u8"文章")},
      {"absolute path", "/tmp/x", "_tmp_x"},
      {"backslashes", "a\\b", "a_b"},
      {"zero byte", "na\0me"s, "na me"},
      {"control characters", "line\nbreak\ttab\x1B", "line break tab"},
      {"refused by other systems", "a:b*c?d\"e<f>g|h", gbk::Text(u8"a：b＊c？d＂e＜f＞g｜h")},
      {"leading and trailing dots", ". .hidden. ", "hidden"},
      {"nothing left", "\x01\x02", gbk::Text(u8"文章")},
      {"300 bytes", strLong, std::string(textnames::kMaxStemBytes, 'x')},
      {"long Chinese cut at a character", strLongChinese, strLongChinese.substr(0, 2 * (textnames::kMaxStemBytes / 3))},
      {"a trail byte like a backslash", "\x81\x5C" "x", "\x81\x5C" "x"},
      {"a lone lead byte", "ab\x81", "ab"},
      {"Chinese title", gbk::Text(u8"春天的故事"), gbk::Text(u8"春天的故事")},
  };
  for (const Case& c : arrCases) {
    const std::string strStem = textnames::SafeStem(c.m_gbkTitle);
    EXPECT_EQ(strStem, c.m_gbkStem) << c.m_pszName;
    const std::string strDisk = gbk::ToUtf8(strStem);
    EXPECT_FALSE(strStem.empty()) << c.m_pszName;
    EXPECT_LE(strDisk.size(), textnames::kMaxStemBytes) << c.m_pszName;
    EXPECT_EQ(strDisk.find('/'), std::string::npos) << c.m_pszName;
    EXPECT_EQ(strDisk.find('\0'), std::string::npos) << c.m_pszName;
    // Searched in the UTF-8 form, as the second byte of a GBK character may equal a backslash,
    // like 81 5C in the table, and must be left alone.
    EXPECT_EQ(strDisk.find('\\'), std::string::npos) << c.m_pszName;
    EXPECT_NE(strDisk[0], '.') << c.m_pszName;
    // Unsigned, since UTF-8 bytes from 0x80 up would be negative where char is signed and fail the
    // check.
    for (unsigned char ch : strDisk) EXPECT_GE(ch, 0x20) << c.m_pszName;
  }
}

}  // namespace
