#!/usr/bin/env python3
"""Composes the exercise sources of the English course into
courseware/english/lessonNN/ (1-drill, 2-words, 3-sentences, 4-skill,
5-game). The output is committed and may be edited by hand afterwards; run
this again only to start over from the lists in english_vocab.py and
english_lessons.py.

Usage: english_course.py [OUT_DIR]   (default: courseware/english)"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from english_lessons import LESSONS  # noqa: E402
from english_vocab import CONTRACTIONS, WORDS  # noqa: E402

# The home key of the finger that types each key.
HOME = {}
for home, keys in {
    "a": "aqz1`", "s": "swx2", "d": "dec3", "f": "frvtgb45",
    "j": "jumyhn67", "k": "ki,8", "l": "lo.9", ";": ";p/0-=[]'\\",
}.items():
    for k in keys:
        HOME[k] = home

SHIFTED = '~!@#$%^&*()_+{}|:"<>?'
UNSHIFTED = "`1234567890-=[]\\;',./"
SHIFT_PAIRS = dict(zip(SHIFTED, "`1234567890-=[]\\;',./"))


def allowed_keys(lesson):
    """Characters lesson n may use besides space and line ends."""
    keys = set()
    for info in LESSONS[:lesson]:
        keys.update(info["new"].lower() if lesson < 19 else info["new"])
    if lesson >= 19:
        keys.update(chr(c) for c in range(ord("A"), ord("Z") + 1))
        keys.update("i")
    if lesson >= 20:
        keys.update(chr(c) for c in range(33, 127))
    return keys


def lesson_words(lesson):
    keys = allowed_keys(lesson)
    pool = WORDS.split() + (CONTRACTIONS.split() if lesson >= 15 else [])
    seen, words = set(), []
    for w in pool:
        if w not in seen and set(w) <= keys:
            seen.add(w)
            words.append(w)
    return words


def new_letters(lesson):
    return set(LESSONS[lesson - 1]["new"].lower())


def wrap(tokens, width):
    """Lines of at most width characters; every line but the last ends with
    a space, so the typing line never glues two words across a line end."""
    lines, line = [], ""
    for t in tokens:
        if line and len(line) + 1 + len(t) > width:
            lines.append(line + " ")
            line = t
        else:
            line = t if not line else line + " " + t
    if line:
        lines.append(line)
    return "\n".join(lines) + "\n"


def keystrokes(drill):
    return sum(len(line) + 1 for line in drill.splitlines())


def drill_groups(lesson, rng):
    """Drill lines: each new key reached from its home key, the new keys
    together, words that use them, then a review of earlier keys."""
    info = LESSONS[lesson - 1]
    new = [k for k in info["new"] if not k.isupper()]
    if lesson == 19:
        new = list("abcdefghijklmnopqrstuvwxyz")
    if lesson == 20:
        new = list(SHIFTED)
    lines = []
    if lesson == 19:
        # The drill lower-cases its text, so the capitals lesson drills the
        # three letter rows; Shift is practised in the typing exercises.
        lines = ["qwert yuiop", "asdfg hjkl", "zxcvb nm"] * 2
        new = []
    for k in new:
        if lesson == 20:
            base = SHIFT_PAIRS[k]
            lines.append(" ".join([base + k + base] * 4))
        elif HOME.get(k, k) == k:
            lines.append(" ".join([k * 3] * 4))
        else:
            h = HOME[k]
            lines.append(" ".join([h + k + h] * 4))
    if 1 < len(new) <= 4:
        pairs = ["".join(rng.sample(new, len(new))) for _ in range(5)]
        lines.append(" ".join(pairs))
    words = lesson_words(lesson)
    fresh = [w for w in words if set(w) & set(new or "x") and 2 <= len(w) <= 7]
    review = [w for w in words if len(w) <= 7]
    if lesson == 17:
        fresh = ["%d" % rng.randint(10, 999) for _ in range(12)]
    if lesson == 18:
        fresh = ["a-b", "x=y", "`a`", "well-lit", "a=1", "up-to", "b-2", "c=3"]
    if lesson >= 19:
        fresh = rng.sample([w for w in review if len(w) >= 4], 10)
    if len(fresh) < 4:
        fresh = fresh + ["".join(rng.choice(new) for _ in range(3)) for _ in range(8)]
    rng.shuffle(fresh)
    for i in range(0, min(len(fresh), 15), 5):
        lines.append(" ".join(fresh[i:i + 5]))
    earlier = sorted(allowed_keys(lesson - 1) - set(new)) if lesson > 1 else []
    earlier = [k for k in earlier if k.islower() or k in UNSHIFTED]
    if earlier:
        for _ in range(2):
            group = rng.sample(earlier, min(4, len(earlier)))
            lines.append(" ".join("".join(rng.sample(group, len(group))) for _ in range(4)))
    text = ""
    for line in lines:
        if keystrokes(text + line + "\n") > 400:
            break
        text += line + "\n"
    while keystrokes(text) < 150:
        text += " ".join(rng.choice(fresh) for _ in range(4)) + "\n"
    return text


def punctuated(lesson, rng, words):
    """Words with the lesson's new punctuation where a writer puts it: after
    a word for ; , . (ask; / ask, / lake.), between two words for / and \\."""
    new = LESSONS[lesson - 1]["new"]
    plain = [w for w in words if "'" not in w and len(w) <= 4]
    tokens = []
    for mark in ";,.":
        if mark in new:
            tokens += [w + mark for w in rng.sample(words, min(20, len(words)))]
    for mark in "/\\":
        if mark in new:
            tokens += [a + mark + b for a, b in zip(rng.sample(plain, 15), rng.sample(plain, 15))]
    return tokens


def new_key_tokens(lesson, rng, words):
    """Tokens that carry the keys the lesson teaches: its words with a new
    letter, the new punctuation in place, and in the first lessons, where
    real words with every new letter are few, short runs of the new keys."""
    fresh = [w for w in words if set(w) & new_letters(lesson)]
    if lesson <= 2:
        keys = sorted(set(LESSONS[lesson - 1]["new"]) - {";"})
        fresh += ["".join(rng.choice(keys) for _ in range(rng.randint(2, 4))) for _ in range(20)]
    return fresh + punctuated(lesson, rng, words)


def words_exercise(lesson, rng):
    words = lesson_words(lesson)
    fresh = new_key_tokens(lesson, rng, words) or words
    if lesson <= 2:
        extra = ["".join(rng.choice(sorted(allowed_keys(lesson) - {";"})) for _ in range(rng.randint(2, 4)))
                 for _ in range(40)]
        fresh = fresh + extra
    plain = [w for w in words if "'" not in w and len(w) <= 6]
    if lesson == 14:
        fresh = ["[" + w + "]" for w in rng.sample(words, 20)] + ["[", "]", "[]"]
    if lesson == 16:
        short = [w for w in plain if len(w) <= 3]
        fresh = [a + "\\" + b for a, b in zip(rng.sample(short, 20), rng.sample(short, 20))] + ["\\"]
    if lesson == 17:
        fresh = [str(rng.randint(0, 9999)) for _ in range(40)]
    if lesson == 18:
        fresh = [a + "-" + b for a, b in zip(rng.sample(plain, 15), rng.sample(plain, 15))]
        fresh += ["%s=%d" % (rng.choice("abcxyz"), rng.randint(0, 99)) for _ in range(10)]
        fresh += ["`" + w + "`" for w in rng.sample(words, 6)]
    if lesson == 19:
        fresh = [w.capitalize() for w in rng.sample([w for w in words if len(w) > 2], 60)]
    if lesson == 20:
        fresh = [w + rng.choice("!?:;,.") for w in rng.sample(words, 25)]
        fresh += ["(" + w + ")" for w in rng.sample(words, 10)]
        fresh += ["\"" + w + "\"" for w in rng.sample(words, 8)]
        fresh += ["#%d" % rng.randint(1, 99), "$%d" % rng.randint(1, 99), "%d%%" % rng.randint(1, 99),
                  "a&b", "x*y", "a_b", "{c}", "<d>", "e|f", "~g", "2^3", "1+1", "me@home"]
    # The first lesson opens on the left little finger's home key.
    tokens = ["ask"] if lesson == 1 else []
    while len(" ".join(tokens)) < 600:
        # Punctuation is rare in running text, so its lessons lean harder on it here.
        share = 0.85 if lesson in (15, 16) else 0.7
        if rng.random() < share or len(fresh) == len(words):
            tokens.append(rng.choice(fresh))
        else:
            tokens.append(rng.choice(words))
    return wrap(tokens, 60)


def sentences_exercise(lesson):
    lines = LESSONS[lesson - 1]["sentences"][:12]
    return "".join(s + (" \n" if i + 1 < len(lines) else "\n") for i, s in enumerate(lines))


def skill_exercise(lesson, rng):
    info = LESSONS[lesson - 1]
    parts = list(info["passage"])
    if not parts:
        parts = [" ".join(rng.choice(lesson_words(lesson)) for _ in range(8)) for _ in range(4)]
    review = [s for earlier in LESSONS[max(0, lesson - 4):lesson] for s in earlier["sentences"]]
    review = [s for s in dict.fromkeys(review) if s not in parts]
    rng.shuffle(review)
    while len(" ".join(parts)) < 560:
        parts.append(review.pop() if review else rng.choice(parts))
    text = " ".join(parts)
    while len(text) > 1000:
        parts.pop()
        text = " ".join(parts)
    return wrap(text.split(" "), 66)


def game_exercise(lesson, rng):
    """Falling words: most of them carry the lesson's new keys, the rest
    review the words taught so far."""
    words = lesson_words(lesson)
    fresh = new_key_tokens(lesson, rng, words)
    if lesson == 14:
        fresh = ["[" + w + "]" for w in rng.sample([w for w in words if len(w) <= 6], 20)]
    if lesson == 16:
        plain = [w for w in words if "'" not in w and len(w) <= 3]
        fresh = [a + "\\" + b for a, b in zip(rng.sample(plain, 20), rng.sample(plain, 20))]
    if lesson == 18:
        plain = [w for w in words if "'" not in w and len(w) <= 4]
        fresh = [a + "-" + b for a, b in zip(rng.sample(plain, 12), rng.sample(plain, 12))]
        fresh += ["%s=%d" % (rng.choice("abcxyz"), rng.randint(0, 99)) for _ in range(8)]
        fresh += ["`" + w + "`" for w in rng.sample(plain, 8)]
    # A one-letter word is gone at its first key: too little to chase.
    pool = [w for w in words if len(w) >= 2]
    fresh = [w for w in fresh if len(w) >= 2]
    if lesson >= 17:
        pool = [w for w in words if len(w) >= 3]
    if lesson == 17:
        pool = [str(rng.randint(1, 9999)) for _ in range(60)] + pool[:40]
    if lesson == 19:
        pool = [w.capitalize() for w in pool]
    if lesson == 20:
        pool = [w + rng.choice("!?:,.") if rng.random() < 0.3 else w for w in pool]
    tokens = []
    for _ in range(90):
        take_fresh = fresh and lesson <= 18 and rng.random() < (0.8 if lesson in (15, 16) else 0.6)
        tokens.append(rng.choice(fresh if take_fresh else pool))
    return wrap(tokens, 60)


def write_lines(out, lines):
    """Writes the lines of a generated file; a build stopped halfway leaves
    the old file, never half of a new one."""
    tmp = out + ".tmp"
    with open(tmp, "w") as handle:
        handle.write("\n".join(lines) + "\n")
    os.replace(tmp, out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "courseware", "english")
    for lesson in range(1, 21):
        rng = random.Random(lesson * 7919)
        folder = os.path.join(out, "lesson%02d" % lesson)
        os.makedirs(folder, exist_ok=True)
        texts = {
            "1-drill.txt": drill_groups(lesson, rng),
            "2-words.txt": words_exercise(lesson, rng),
            "3-sentences.txt": sentences_exercise(lesson),
            "4-skill.txt": skill_exercise(lesson, rng),
            "5-game.txt": game_exercise(lesson, rng),
        }
        for name, text in texts.items():
            if lesson <= 16:
                bad = set(text) - allowed_keys(lesson) - {" ", "\n"}
                if bad:
                    raise SystemExit("lesson %d %s uses untaught keys %s" % (lesson, name, sorted(bad)))
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)


if __name__ == "__main__":
    main()
