#!/usr/bin/env python3
"""Writes the common characters the tutor tells a learner's own Wubi texts
apart by: the first level (常用字, 3,500 characters) of the national list of
common characters, read from Unihan's kTGH field (nationallist.py), in the
list's own order, one character a line, UTF-8, after a comment line.

usage: make_common_list.py UNIHAN_DIR OUT.txt
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nationallist  # noqa: E402


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    chars = nationallist.level_one(argv[1])
    if len(chars) != nationallist.LEVEL_ONE:
        sys.stderr.write("make_common_list.py: %d characters on the first level, %d expected\n"
                         % (len(chars), nationallist.LEVEL_ONE))
        return 1
    with open(argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write("# 通用规范汉字表, first level, from Unihan kTGH\n")
        for ch in chars:
            out.write(ch + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
