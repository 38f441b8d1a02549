#pragma once
// A small candidate table written like the generated wb/wbime.txt, for the
// tests of the input method and of 实战练习.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engines/CWubiPhraseTable.h"
#include "platform/gfx/CGbk.h"

// Codes in byte order, each code's candidates first to last; then, after the
// empty line, every candidate by text in GBK byte order, each text's
// cheapest code first (the generator's imetable.by_text).
inline constexpr char kSmallImeTable[] =
    "a\t工\n"
    "fcfc\t去云\n"
    "fcu\t去\nfcu\t支\nfcu\t云\n"
    "fgh\t十\n"
    "fghy\t雨\nfghy\t寸\nfghy\t圷\n"
    "g\t一\n"
    "ggll\t一\n"
    "k\t中\n"
    "kh\t中\n"
    "khlg\t中国\nkhlg\t跨国\nkhlg\t跑车\n"
    "l\t国\n"
    "lg\t国\n"
    "tt\t甲\ntt\t乙\ntt\t丙\ntt\t丁\ntt\t戊\ntt\t己\ntt\t庚\ntt\t辛\ntt\t壬\ntt\t癸\ntt\t子\n"
    "\n"
    "圷\tfghy\t3\n"
    "丙\ttt\t3\n"
    "寸\tfghy\t2\n"
    "丁\ttt\t4\n"
    "庚\ttt\t7\n"
    "工\ta\t1\n"
    "癸\ttt\t10\n"
    "国\tl\t1\n"
    "国\tlg\t1\n"
    "己\ttt\t6\n"
    "甲\ttt\t1\n"
    "跨国\tkhlg\t2\n"
    "跑车\tkhlg\t3\n"
    "去\tfcu\t1\n"
    "去云\tfcfc\t1\n"
    "壬\ttt\t9\n"
    "十\tfgh\t1\n"
    "戊\ttt\t5\n"
    "辛\ttt\t8\n"
    "一\tg\t1\n"
    "一\tggll\t1\n"
    "乙\ttt\t2\n"
    "雨\tfghy\t1\n"
    "云\tfcu\t3\n"
    "支\tfcu\t2\n"
    "中\tk\t1\n"
    "中\tkh\t1\n"
    "中国\tkhlg\t1\n"
    "子\ttt\t11\n";

inline std::string SmallImeTableText() { return gbk::Text(std::string_view(kSmallImeTable)); }

inline const CWubiPhraseTable& SmallImeTable() {
  static const CWubiPhraseTable table = [] {
    CWubiPhraseTable t;
    EXPECT_TRUE(t.LoadText(SmallImeTableText()));
    return t;
  }();
  return table;
}

