#!/usr/bin/env python3
"""Writes the pinyin and full-code table of the mistake book and of 拼音查字:
one line per GB2312 character the Wubi dictionary codes, the character, a
tab, its most frequent pinyin reading (tone-less, as the pinyin dictionary
writes it), a tab and its full Wubi 86 code, GBK with LF line ends. The
most used characters come first (their weights in the pinyin dictionary,
over all their readings), so a lookup by pinyin lists them in that order;
characters of equal use, or none, follow in GB2312 order.

The full code is the longest code the Wubi dictionary gives the character
alone (four letters, or fewer for characters whose code ends early), the
heaviest of those when it gives several.

usage: make_pinyin_table.py PINYIN_DICTIONARY WUBI_DICTIONARY OUT.txt
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wubidict  # noqa: E402


def full_codes(path):
    best = {}
    for text, code, weight in wubidict.read_entries(path):
        if len(text) != 1 or not code or code.startswith("z") or len(code) > 4:
            continue
        if not code.isascii() or not code.isalpha() or not code.islower():
            continue
        if not wubidict.is_gb2312_hanzi_or_symbol(text):
            continue
        current = best.get(text)
        if current is None or (len(code), weight) > (len(current.code), current.weight):
            best[text] = wubidict.Entry(code, weight)
    return best


def readings(path):
    """Each character's heaviest reading, and its weights over all of them."""
    best = {}
    usage = {}
    for text, reading, weight in wubidict.read_entries(path):
        if len(text) != 1 or not reading.isascii() or not reading.replace(" ", "").isalpha():
            continue
        usage[text] = usage.get(text, 0.0) + weight
        current = best.get(text)
        if current is None or weight > current[1]:
            best[text] = (reading, weight)
    return {ch: entry[0] for ch, entry in best.items()}, usage


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    pinyin, usage = readings(argv[1])
    codes = full_codes(argv[2])
    if len(codes) < 6763:
        sys.stderr.write("%s: only %d GB2312 characters coded, expected at least 6763\n" % (argv[2], len(codes)))
        return 1
    lines = ["%s\t%s\t%s\n" % (ch, pinyin.get(ch, ""), codes[ch].code)
             for ch in sorted(codes, key=lambda ch: (-usage.get(ch, 0.0), wubidict.gb2312_order(ch)))]
    tmp = argv[3] + ".tmp"
    with open(tmp, "w", encoding="gbk", newline="\n") as out:
        out.writelines(lines)
    os.replace(tmp, argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
