#!/usr/bin/env python3
"""Writes the Wubi code table: one line per GB2312 character, the character
followed directly by its code letters, in GB2312 order, UTF-8 with LF line
ends (the content tool turns them into GBK with CR LF when it enciphers the
file).

usage: make_code_table.py DICTIONARY OUT.txt
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wubidict  # noqa: E402


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    codes = wubidict.shortest_codes(argv[1])
    if len(codes) < 6763:
        sys.stderr.write("%s: only %d GB2312 characters coded, expected at least 6763\n"
                         % (argv[1], len(codes)))
        return 1
    lines = ["%s%s\n" % (ch, codes[ch].code)
             for ch in sorted(codes, key=wubidict.gb2312_order)]
    tmp = argv[2] + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.writelines(lines)
    os.replace(tmp, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
