#!/usr/bin/env python3
"""Writes the tables of the tutor's Wubi input method (imetable.py says which
candidates it offers, in which order), GBK with LF line ends:

IME_TABLE (wbime.txt) has two parts, parted by an empty line:
  1. per candidate "code<TAB>text", by code (byte order), each code's
     candidates first to last: the input method's candidate lists;
  2. per candidate "text<TAB>code<TAB>rank", by the text's GBK bytes, each
     text's cheapest code first: how a text is typed, for the code of a
     word and the ideal code length of a practice text.

RANK_TABLE (wbrank.txt) names the characters of the course's code table
that are not the first candidate at the code the course teaches them by:
per line "character<TAB>rank", in GB2312 order (寸 at FGHY comes after 雨).

usage: make_ime_table.py DICTIONARY IME_TABLE RANK_TABLE
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import imetable  # noqa: E402
import wubidict  # noqa: E402

MIN_CANDIDATES = 80000


def write_gbk(path, lines):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="gbk", newline="\n") as out:
        out.writelines(lines)
    os.replace(tmp, path)


def ime_lines(table):
    lines = ["%s\t%s\n" % (code, text) for code in sorted(table) for text in table[code]]
    lines.append("\n")
    lines.extend("%s\t%s\t%d\n" % entry for entry in imetable.by_text(table))
    return lines


def rank_lines(table, course_codes):
    lines = []
    for ch in sorted(course_codes, key=wubidict.gb2312_order):
        rank = imetable.rank_of(table, ch, course_codes[ch].code)
        if rank > 1:
            lines.append("%s\t%d\n" % (ch, rank))
    return lines


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    table = imetable.candidates(argv[1])
    count = sum(len(texts) for texts in table.values())
    if count < MIN_CANDIDATES:
        sys.stderr.write("%s: only %d candidates, expected at least %d\n" % (argv[1], count, MIN_CANDIDATES))
        return 1
    write_gbk(argv[2], ime_lines(table))
    write_gbk(argv[3], rank_lines(table, wubidict.shortest_codes(argv[1])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
