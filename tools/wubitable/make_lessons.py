#!/usr/bin/env python3
"""Writes the Wubi lesson sources Wb11.txt ... Wb195.txt and Wb201.txt.

The build runs this from the Debian dictionaries; the output is the same on
every run (fixed seeds, ties broken by GB2312 order). Lesson 20's exercises
2-5 (Wb202.txt ... Wb205.txt) are written by hand and kept with the
courseware sources; this script only derives their key drill Wb201.txt.

Every practised character is one of the common characters (commonchars.py),
the first level of the national list of common characters: a common
character is repeated rather than a rare one brought in. The pool, most used
first, is written to OUT_DIR/common.txt for the course checks.

Lessons and the characters each practises:
  1-5    the key-name characters and 成字字根 of zone 1 ... 5 that are common
         characters, typed with their table code: the full code the rule
         gives, or the shorter simple code the lesson description names
  6      those of every zone whose table code is the full code the rule
         gives (the ones with simple codes come back in lessons 7-15)
  7      the 25 一级简码
  8-11   characters whose table code has 2 letters, first letter in zones
         1-2, 3-4, 5, any
  12-15  the same with 3 letters
  16-19  the same with 4 letters; their guided practice (exercise 2) drills
         the 识别码: characters of three radicals whose fourth letter is
         the 识别码, as the decomposition table splits them
  20     sentences (hand-written)
Lessons 8-19 put the most used characters first. Exercise 1 is a key drill
over the keys the lesson's codes use; exercises 2 and 3 are shorter texts,
4 and 5 longer ones. A lesson whose class has fewer common characters than
one exercise holds is half as long.

usage: make_lessons.py WUBI_DICT UNIHAN PINYIN_DICT ST_TABLE TS_TABLE HAND_DIR OUT_DIR
                       CHAIFEN KEY_TABLE STROKE_DICT

UNIHAN is the Unihan folder or the file of its kTGH lines (nationallist.py).
CHAIFEN is the decomposition table (courseware/wubi/chaifen.txt), KEY_TABLE
the key table wb_e.txt and STROKE_DICT Rime's stroke dictionary: the 识别码
drill takes a character only where the table's radicals and the 识别码 the
proof computes from its last stroke and structure give the code it is typed
with (chaifen.py, the proof's own rules).
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chaifen  # noqa: E402
import commonchars  # noqa: E402
import wubidict  # noqa: E402

ZONES = wubidict.ZONES

# Key-name character first, then the radicals of the key table that are
# characters GB2312 can write and are typed by the 成字字根 rule. 犭 and
# 礻 衤 are not among them: the chart holds them without a stroke, and the
# 86 version types them with a 识别码 (犭 QTE).
RADICAL_CHARS = {
    "g": "王五戋一", "f": "土士二干十寸雨", "d": "大犬三古石厂", "s": "木丁西",
    "a": "工戈弋七廿艹廾匚",
    "h": "目上止卜丨", "j": "日曰早虫刂", "k": "口川", "l": "田甲四车力皿囗",
    "m": "山由贝几冂",
    "t": "禾竹丿彳攵夂", "r": "白手扌斤", "e": "月彡乃用豕", "w": "人亻八",
    "q": "金钅勹儿夕",
    "y": "言讠文方广亠丶", "u": "立辛冫丬六门疒", "i": "水氵小", "o": "火米灬",
    "p": "之冖宀廴辶",
    "n": "已巳己乙尸心忄羽", "b": "子耳了也凵阝卩孑", "v": "女刀九臼彐巛",
    "c": "又巴马厶", "x": "纟弓匕幺",
}

FIRST_LEVEL = "工了以在有地一上不是中国同民为这我的要和产发人经主"

ZONE_GROUPS = (ZONES[0] + ZONES[1], ZONES[2] + ZONES[3], ZONES[4], "".join(ZONES))

# Characters per exercise 2 ... 5; group sizes per exercise.
TEXT_LENGTHS = (160, 160, 320, 320)
GROUP_SIZES = (5, 4, 6, 6)
GROUPS_PER_LINE = 6
DRILL_CODES = 48
# The 识别码 drill takes at most this many characters, the most used, so
# that each comes round four times in a guided practice.
IDENTIFICATION_DRILL_CHARS = 40
DRILL_CODES_PER_LINE = 6


def lay_out(chars, group_size, groups_per_line=GROUPS_PER_LINE):
    groups = ["".join(chars[i:i + group_size]) for i in range(0, len(chars), group_size)]
    lines = [" ".join(groups[i:i + groups_per_line])
             for i in range(0, len(groups), groups_per_line)]
    return "\n".join(lines) + "\n"


def cycle(pool, start, count):
    return [pool[(start + i) % len(pool)] for i in range(count)]


def shuffled(pool, count, rng):
    out = []
    while len(out) < count:
        part = list(pool)
        rng.shuffle(part)
        out.extend(part)
    return out[:count]


def drill_from_codes(codes):
    lines = [" ".join(codes[i:i + DRILL_CODES_PER_LINE])
             for i in range(0, len(codes), DRILL_CODES_PER_LINE)]
    return "\n".join(lines) + "\n"


def zone_key_drill(keys, rng):
    """Drill over a set of keys: each key alone, then runs across the keys,
    then the key-name characters' four presses, then mixed short runs."""
    lines = [" ".join(k * 3 for k in keys), " ".join(keys), " ".join(reversed(keys))]
    lines.append(" ".join(k * 4 for k in keys))
    for _ in range(6):
        lines.append(" ".join("".join(rng.choice(keys) for _ in range(rng.randint(2, 4)))
                              for _ in range(6)))
    return "\n".join(lines) + "\n"


def radical_texts(per_key, pool, names, rng):
    """Exercise 2 goes key by key, so the hint shows each key's characters
    together; exercise 3 starts on the key names; 4 and 5 mix the pool."""
    ex2 = []
    while sum(len(line.replace(" ", "")) for line in ex2) < TEXT_LENGTHS[0]:
        ex2.extend(" ".join(ch * 2 for ch in chars) for chars in per_key if chars)
    return ["\n".join(ex2) + "\n",
            lay_out(names * 2 + shuffled(pool, TEXT_LENGTHS[1], rng), GROUP_SIZES[1]),
            lay_out(shuffled(pool, TEXT_LENGTHS[2], rng), GROUP_SIZES[2]),
            lay_out(shuffled(pool, TEXT_LENGTHS[3], rng), GROUP_SIZES[3])]


def radical_lesson(keys, common, rng):
    """A zone's key names and 成字字根, each typed with its table code."""
    per_key = [[ch for ch in RADICAL_CHARS[k] if ch in common] for k in keys]
    pool = [ch for chars in per_key for ch in chars]
    names = [RADICAL_CHARS[k][0] for k in keys if RADICAL_CHARS[k][0] in common]
    return zone_key_drill(list(keys), rng), radical_texts(per_key, pool, names, rng)


def rule_review_lesson(codes, full, common, rng):
    """Every zone's key names and 成字字根 whose table code is the full
    code the rule gives."""
    def by_rule(ch):
        return ch in common and codes[ch].code == full[ch].code
    keys = "".join(ZONES)
    per_key = [[ch for ch in RADICAL_CHARS[k] if by_rule(ch)] for k in keys]
    pool = [ch for chars in per_key for ch in chars]
    names = [RADICAL_CHARS[k][0] for k in keys if by_rule(RADICAL_CHARS[k][0])]
    return zone_key_drill(list(keys), rng), radical_texts(per_key, pool, names, rng)


def first_level_lesson(codes, rng):
    pool = sorted(FIRST_LEVEL, key=lambda ch: key_position(codes[ch].code))
    drill = [" ".join(codes[ch].code for ch in pool[i:i + 5]) for i in range(0, 25, 5)]
    drill += [" ".join(codes[ch].code for ch in shuffled(pool, 10, rng)) for _ in range(5)]
    texts = [lay_out(cycle(pool, 0, TEXT_LENGTHS[0]), 5, 5),
             lay_out(shuffled(pool, TEXT_LENGTHS[1], rng), GROUP_SIZES[1]),
             lay_out(shuffled(pool, TEXT_LENGTHS[2], rng), GROUP_SIZES[2]),
             lay_out(shuffled(pool, TEXT_LENGTHS[3], rng), GROUP_SIZES[3])]
    return "\n".join(drill) + "\n", texts


def key_position(code):
    order = "".join(ZONES)
    return [order.index(letter) for letter in code]


def coded_lesson(code_length, first_letters, codes, ranked, rng, drill_pool=None):
    """The common characters of one code length and zone group, most used
    first after the radical characters. Exercises 2 and 3 walk the pool in
    that order; skill practice mixes the characters met so far with the next
    ones; the test keeps to the characters met. With drill_pool (the 识别码
    characters of the class, most used first) exercise 2 drills those
    instead (the most used of them, each several times) and exercise 3 walks
    the pool from its start."""
    pool = [ch for ch in ranked
            if len(codes[ch].code) == code_length and codes[ch].code[0] in first_letters]
    # The key names and 成字字根 that lessons 1-5 type by a simple code come
    # back here first, as those lessons promise.
    radicals = set("".join(RADICAL_CHARS.values()))
    pool.sort(key=lambda ch: ch not in radicals)
    lengths = TEXT_LENGTHS
    if len(pool) < TEXT_LENGTHS[0]:
        lengths = tuple(n // 2 for n in TEXT_LENGTHS)
    if drill_pool is None:
        ex2 = cycle(pool, 0, lengths[0])
        ex3 = cycle(pool, lengths[0], lengths[1])
    else:
        in_class = set(pool)
        drill = [ch for ch in drill_pool if ch in in_class][:IDENTIFICATION_DRILL_CHARS]
        ex2 = cycle(drill, 0, lengths[0])
        ex3 = cycle(pool, 0, lengths[1])
    met = distinct(ex2 + ex3)
    seen = set(met)
    following = [ch for ch in pool if ch not in seen][:len(met) // 2]
    ex4 = shuffled(met + following, lengths[2], rng)
    ex5 = shuffled(met, lengths[3], rng)
    texts = [lay_out(ex, size) for ex, size in zip((ex2, ex3, ex4, ex5), GROUP_SIZES)]
    drill_codes = drill_from_codes([codes[ch].code for ch in ex2[:DRILL_CODES]])
    return drill_codes, texts


def distinct(chars):
    """The characters in their order, each once."""
    return list(dict.fromkeys(chars))


def identification_chars(ranked, codes, entries, proof):
    """The characters, in the order given, that are typed with their full code
    and whose last letter is the 识别码: fewer than four radicals, and the
    code among those the radicals and the 识别码 of each possible last stroke
    give (chaifen.Proof, the build's own proof of the table)."""
    chars = []
    for ch in ranked:
        entry = entries.get(ch)
        if entry is None or entry.kind not in chaifen.STRUCTURES or len(entry.radicals) >= 4:
            continue
        try:
            given, _ = proof.code_of(entry)
        except chaifen.TableError:
            continue
        if codes[ch].code in given:
            chars.append(ch)
    return chars


def sentence_drill(texts, codes):
    chars = [ch for text in texts for ch in text if ch in codes]
    return drill_from_codes([codes[ch].code for ch in chars[:DRILL_CODES]])


def write(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(tmp, path)


def main(argv):
    if len(argv) != 11:
        sys.stderr.write(__doc__)
        return 2
    (wubi_dict, unihan, pinyin_dict, st_table, ts_table, hand_dir, out_dir,
     chaifen_table, key_table, stroke_dict) = argv[1:]
    codes = wubidict.shortest_codes(wubi_dict)
    full = wubidict.full_codes(wubi_dict)
    ranked = commonchars.common_chars(unihan, pinyin_dict, st_table, ts_table)
    uncoded = [ch for ch in ranked if ch not in codes]
    if len(ranked) < 3000 or uncoded:
        sys.stderr.write("%d common characters, without a Wubi code: %s\n" % (len(ranked), "".join(uncoded)))
        return 1
    common = set(ranked)
    try:
        proof = chaifen.Proof(chaifen.read_key_table(key_table), chaifen.read_strokes(stroke_dict),
                              {ch: entry.code for ch, entry in full.items()})
        entries = {entry.char: entry for entry in chaifen.read_table(chaifen_table)}
    except (chaifen.TableError, OSError) as error:
        sys.stderr.write("decomposition table: %s\n" % error)
        return 1
    identification = identification_chars(ranked, codes, entries, proof)
    lessons = {}
    for n in range(1, 6):
        lessons[n] = radical_lesson(ZONES[n - 1], common, random.Random(n))
    lessons[6] = rule_review_lesson(codes, full, common, random.Random(6))
    lessons[7] = first_level_lesson(codes, random.Random(7))
    for length, first in ((2, 8), (3, 12), (4, 16)):
        for offset, group in enumerate(ZONE_GROUPS):
            n = first + offset
            drill = identification if length == 4 else None
            lessons[n] = coded_lesson(length, group, codes, ranked, random.Random(n), drill)
    os.makedirs(out_dir, exist_ok=True)
    write(os.path.join(out_dir, "common.txt"), "".join(ranked) + "\n")
    for n, (drill, texts) in lessons.items():
        write(os.path.join(out_dir, "Wb%d1.txt" % n), drill)
        for m, text in enumerate(texts, start=2):
            write(os.path.join(out_dir, "Wb%d%d.txt" % (n, m)), text)
    sentences = []
    for m in range(2, 6):
        with open(os.path.join(hand_dir, "Wb20%d.txt" % m), encoding="utf-8") as handle:
            sentences.append(handle.read())
    write(os.path.join(out_dir, "Wb201.txt"), sentence_drill(sentences, codes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
