"""The national list of common characters (通用规范汉字表, 2013), read from
the Unihan database of the Debian package unicode-data.

Unihan's kTGH field gives a character's place in the list as "2013:N"; the
first level (常用字) is N = 1 ... 3500. The field lives in
Unihan_OtherMappings.txt, which Debian ships compressed with bzip2.
"""

import bz2
import os

UNIHAN_DIR = "/usr/share/unicode"
LEVEL_ONE = 3500


def _open_mappings(unihan_dir):
    plain = os.path.join(unihan_dir, "Unihan_OtherMappings.txt")
    if os.path.exists(plain):
        return open(plain, encoding="utf-8")
    return bz2.open(plain + ".bz2", "rt", encoding="utf-8")


def places(unihan_dir=UNIHAN_DIR):
    """Maps every character of the list to its place (the lowest, where
    Unihan gives it more than one)."""
    place = {}
    with _open_mappings(unihan_dir) as handle:
        for line in handle:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3 or fields[1] != "kTGH":
                continue
            ch = chr(int(fields[0][2:], 16))
            for value in fields[2].split():
                _year, number = value.split(":")
                place[ch] = min(int(number), place.get(ch, int(number)))
    return place


def level_one(unihan_dir=UNIHAN_DIR):
    """The first level of the list in its own order."""
    place = places(unihan_dir)
    chars = [ch for ch, n in place.items() if n <= LEVEL_ONE]
    chars.sort(key=lambda ch: place[ch])
    return chars
