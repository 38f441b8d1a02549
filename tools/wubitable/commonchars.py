"""The common characters the Wubi lessons practise, and the traditional and
variant forms they must never hold.

The pool is the first level (常用字, 3,500 characters) of the national list
of common characters (nationallist.py) that GB2312 can write. Within it the
usage weights of Rime's simplified pinyin dictionary (the Debian package
rime-data-pinyin-simp: one entry per line after the '...' line, text,
pinyin and weight separated by tabs) put the most used first; a character
read several ways is used under each reading, so its weights are added up.

Traditional and variant forms come from OpenCC's character tables (the
Debian package opencc ships them; the build turns the binary tables into
text with opencc_dict): a line is a character, a tab and its candidates
separated by spaces. The simplified-to-traditional table lists every
traditional character a simplified one may stand for (复 -> 復 複 覆), and
some of those are characters of their own in simplified text as well: 覆
is written for "cover", 乾 in 乾坤, 藉 in 慰藉. The traditional-to-
simplified table tells them apart: it keeps such a character as itself
among its candidates (覆 -> 覆 复, 乾 -> 干 乾). So a character is a
traditional or variant form only when the traditional-to-simplified table
never keeps it as itself (後 -> 后, 菸 -> 烟), or when the simplified-to-
traditional table gives it for another character and the other table does
not know it.
"""

import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nationallist  # noqa: E402
import wubidict  # noqa: E402


def read_weights(path):
    """Maps every single character of a Rime pinyin dictionary to the sum of
    its weights over all its readings."""
    weights = collections.Counter()
    for text, _reading, weight in wubidict.read_entries(path):
        if len(text) == 1:
            weights[text] += weight
    return weights


def read_table(path):
    """Maps each character of an OpenCC text table to its candidates."""
    table = {}
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 2 and fields[1]:
                table[fields[0]] = fields[1].split(" ")
    return table


def variant_forms(st_path, ts_path):
    """Every character the two OpenCC tables mark as a traditional or
    variant form of another character."""
    to_simple = read_table(ts_path)
    variants = {form for form, simples in to_simple.items() if form not in simples}
    for simple, forms in read_table(st_path).items():
        variants.update(form for form in forms if form != simple and form not in to_simple)
    return variants


def is_gb2312_hanzi(ch):
    """True for a character of GB2312's two hanzi levels (rows 16-87)."""
    try:
        raw = ch.encode("gb2312")
    except UnicodeEncodeError:
        return False
    return len(raw) == 2 and raw[0] >= 0xB0


def common_chars(unihan, pinyin_path, st_path, ts_path):
    """The first level of the national list that GB2312 can write, without
    traditional or variant forms, most used first; ties go by the list's own
    order, so the list is the same on every build."""
    place = nationallist.places(unihan)
    weights = read_weights(pinyin_path)
    variants = variant_forms(st_path, ts_path)
    chars = [ch for ch, n in place.items()
             if n <= nationallist.LEVEL_ONE and is_gb2312_hanzi(ch) and ch not in variants]
    chars.sort(key=lambda ch: (-weights[ch], place[ch]))
    return chars
