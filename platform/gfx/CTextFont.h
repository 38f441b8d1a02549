#pragma once
// A font as the program asks for one: face, height in pixels, weight.
// Faces are the three the program uses: "宋体" (kSong), "Times New Roman"
// (kTimes) and "Arial Bold" (kArialBold). A positive height is the cell height
// (ascent + descent), as the Windows font mapper reads it.
#include <string>

enum class FontFace { kSong, kTimes, kArialBold };

struct CTextFont {
  // The cell height a height of 0 asks for.
  static constexpr int kDefaultHeight = 16;

  FontFace m_face = FontFace::kSong;
  int m_nHeight = 16;
  int m_nWeight = 400;  // 600 and above draws bold

  bool operator==(const CTextFont&) const = default;
};

inline CTextFont SongFont(int nHeight, int nWeight = 400) { return {FontFace::kSong, nHeight, nWeight}; }
inline CTextFont TimesFont(int nHeight, int nWeight = 400) { return {FontFace::kTimes, nHeight, nWeight}; }
inline CTextFont ArialBoldFont(int nHeight, int nWeight = 400) { return {FontFace::kArialBold, nHeight, nWeight}; }
