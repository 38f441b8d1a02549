"""The common characters the Wubi lessons practise, and the traditional and
variant forms they must never hold.

Usage ranks come from Rime's simplified pinyin dictionary (the Debian package
rime-data-pinyin-simp): one entry per line after the '...' line, text,
pinyin and weight separated by tabs. A character read several ways is used
under each reading, so its weights are added up.

Traditional and variant forms come from OpenCC's character tables (the
Debian package opencc ships them; the build turns the binary tables into
text with opencc_dict): a line is a character, a tab and its candidates
separated by spaces. A character is a traditional or variant form when the
simplified-to-traditional table gives it as a form of another character
(后 -> 後, 借 -> 藉, 干 -> 乾), or when the traditional-to-simplified
table turns it into another character first (麽 -> 么).
"""

import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wubidict  # noqa: E402

COMMON_COUNT = 3500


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
    variants = set()
    for simple, forms in read_table(st_path).items():
        variants.update(form for form in forms if form != simple)
    for form, simples in read_table(ts_path).items():
        if simples[0] != form:
            variants.add(form)
    return variants


def is_gb2312_hanzi(ch):
    """True for a character of GB2312's two hanzi levels (rows 16-87)."""
    try:
        raw = ch.encode("gb2312")
    except UnicodeEncodeError:
        return False
    return len(raw) == 2 and raw[0] >= 0xB0


def common_chars(pinyin_path, st_path, ts_path, count=COMMON_COUNT):
    """The count most used simplified GB2312 hanzi, most used first; ties
    go by GB2312 order, so the list is the same on every build."""
    weights = read_weights(pinyin_path)
    variants = variant_forms(st_path, ts_path)
    chars = [ch for ch in weights if is_gb2312_hanzi(ch) and ch not in variants]
    chars.sort(key=lambda ch: (-weights[ch], ch.encode("gb2312")))
    return chars[:count]
