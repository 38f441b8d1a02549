#!/usr/bin/env python3
"""The national list of common characters (通用规范汉字表, 2013), read from
the Unihan database of the Debian package unicode-data.

Unihan's kTGH field gives a character's place in the list as "2013:N"; the
first level (常用字) is N = 1 ... 3500. The field lives in
Unihan_OtherMappings.txt, which Debian ships compressed with bzip2.

Run as a script, it writes the kTGH lines of that file unchanged into a
text file, which the build hands to the lesson generator and the course
checks, so both read the same list without unpacking the whole file.

usage: nationallist.py UNIHAN_DIR OUT_FILE
"""

import bz2
import os
import sys

UNIHAN_DIR = "/usr/share/unicode"
LEVEL_ONE = 3500


def _open_mappings(unihan):
    """unihan is the Unihan folder, or a file of its kTGH lines."""
    if os.path.isfile(unihan):
        return open(unihan, encoding="utf-8")
    plain = os.path.join(unihan, "Unihan_OtherMappings.txt")
    if os.path.exists(plain):
        return open(plain, encoding="utf-8")
    return bz2.open(plain + ".bz2", "rt", encoding="utf-8")


def tgh_lines(unihan=UNIHAN_DIR):
    """The kTGH lines of the mappings, line ends stripped."""
    with _open_mappings(unihan) as handle:
        for line in handle:
            line = line.rstrip("\n")
            if line.startswith("U+") and line.split("\t")[1:2] == ["kTGH"]:
                yield line


def places(unihan=UNIHAN_DIR):
    """Maps every character of the list to its place (the lowest, where
    Unihan gives it more than one)."""
    place = {}
    for line in tgh_lines(unihan):
        fields = line.split("\t")
        if len(fields) != 3:
            continue
        ch = chr(int(fields[0][2:], 16))
        for value in fields[2].split():
            _year, number = value.split(":")
            place[ch] = min(int(number), place.get(ch, int(number)))
    return place


def level_one(unihan=UNIHAN_DIR):
    """The first level of the list in its own order."""
    place = places(unihan)
    chars = [ch for ch, n in place.items() if n <= LEVEL_ONE]
    chars.sort(key=lambda ch: place[ch])
    return chars


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    lines = list(tgh_lines(argv[1]))
    if not lines:
        sys.stderr.write("no kTGH field in %s\n" % argv[1])
        return 1
    tmp = argv[2] + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    os.replace(tmp, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
