#!/usr/bin/env python3
"""Writes the word sets of 词组练习: Cz21.txt ... Cz24.txt (two-character
words), Cz31 ... Cz34 (three characters) and Cz41 ... Cz44 (four or more),
the most common words first, UTF-8 with LF line ends.

A word is taken when the tutor's input method types it by a phrase code
(imetable.py: a Rime Wubi 86 entry of two or more characters) and every
character of it is a common simplified character: the first level of the
national list (nationallist.py) that GB2312 writes and that OpenCC does not
mark as a traditional or variant form (commonchars.py).

Words are ranked by two usage counts at once: the weights of the Wubi
dictionary (from web text: it puts 网站 and 首页 high) and the frequencies
of jieba's dictionary (the Debian package python3-jieba, from news text: it
puts 国务院 high). A word's score is the sum of the logarithms of its two
places, so a word both sources use often comes first, and one only a single
source favours falls back; a word jieba does not know takes its last place.

Each set lists its words separated by single spaces, a fixed number to a
line, and the last word once more: the typing line never practises the
last word of a text, which only ends it.

usage: make_word_sets.py WUBI_DICT JIEBA_DICT ST_TABLE TS_TABLE OUT_DIR [UNIHAN]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import commonchars  # noqa: E402
import imetable  # noqa: E402
import nationallist  # noqa: E402

# (length class, words per set); four sets of each.
SETS = ((2, 100), (3, 60), (4, 50))
SETS_PER_LENGTH = 4
WORDS_PER_LINE = 10


def common_set(unihan, st_path, ts_path):
    place = nationallist.places(unihan)
    variants = commonchars.variant_forms(st_path, ts_path)
    return {ch for ch, n in place.items()
            if n <= nationallist.LEVEL_ONE and commonchars.is_gb2312_hanzi(ch) and ch not in variants}


def read_jieba(path):
    """Maps every word of jieba's dictionary (word, count, tag) to its count."""
    counts = {}
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            fields = line.split()
            if len(fields) >= 2 and fields[1].isdigit():
                counts[fields[0]] = int(fields[1])
    return counts


def phrase_weights(wubi_dict, table):
    """The heaviest weight of every phrase the input method offers."""
    offered = {text for texts in table.values() for text in texts if len(text) >= 2}
    weights = {}
    for text, code, weight in imetable.wubidict.read_entries(wubi_dict):
        if text in offered and imetable.is_code(code):
            weights[text] = max(weights.get(text, 0.0), weight)
    return weights


def ranked(words, weights, counts):
    by_weight = {w: n for n, w in enumerate(sorted(words, key=lambda w: (-weights[w], w)), start=1)}
    by_count = {w: n for n, w in enumerate(sorted((w for w in words if w in counts), key=lambda w: (-counts[w], w)),
                                           start=1)}
    last = len(words) + 1

    def score(word):
        return math.log(by_weight[word]) + math.log(by_count.get(word, last))
    return sorted(words, key=lambda w: (score(w), w))


def lay_out(words):
    lines = [" ".join(words[i:i + WORDS_PER_LINE]) for i in range(0, len(words), WORDS_PER_LINE)]
    return "\n".join(lines) + "\n" + words[-1] + "\n"


def write(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(tmp, path)


def main(argv):
    if len(argv) not in (6, 7):
        sys.stderr.write(__doc__)
        return 2
    wubi_dict, jieba_dict, st_table, ts_table, out_dir = argv[1:6]
    unihan = argv[6] if len(argv) == 7 else nationallist.UNIHAN_DIR
    common = common_set(unihan, st_table, ts_table)
    weights = phrase_weights(wubi_dict, imetable.candidates(wubi_dict))
    counts = read_jieba(jieba_dict)
    os.makedirs(out_dir, exist_ok=True)
    for length, per_set in SETS:
        words = [w for w in weights
                 if (len(w) == length if length < 4 else len(w) >= length) and all(ch in common for ch in w)]
        best = ranked(words, weights, counts)
        if len(best) < per_set * SETS_PER_LENGTH:
            sys.stderr.write("only %d common %d-character words\n" % (len(best), length))
            return 1
        for n in range(SETS_PER_LENGTH):
            chosen = best[n * per_set:(n + 1) * per_set]
            write(os.path.join(out_dir, "Cz%d%d.txt" % (length, n + 1)), lay_out(chosen))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
