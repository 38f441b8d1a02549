#!/usr/bin/env python3
"""The 识别码 drill of lessons 16-19 (their guided practice, exercise 2):
every character has fewer than four radicals and is typed with its radicals'
keys and then the 识别码, the key its last stroke and its structure give.
The last stroke and the key come from the proof's own rules (chaifen.py).

    identification_drill_test.py TOOLS_DIR LESSON_DIR CHAIFEN KEY_TABLE STROKE_DICT CODE_TABLE

LESSON_DIR holds the generated UTF-8 lessons, CODE_TABLE the generated code
table (each character followed by the code the exercises judge).
"""

import sys
import unittest

ARGS = {}


def hanzi(text):
    return [ch for ch in text if "\u3400" <= ch <= "\u9fff"]


def read_code_table(path):
    codes = {}
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            line = line.strip()
            if len(line) >= 2 and line[0] not in codes:
                codes[line[0]] = line[1:]
    return codes


class Drill:
    """The facts a drill is checked against, read once."""

    def __init__(self):
        import chaifen
        self.chaifen = chaifen
        self.keys = chaifen.read_key_table(ARGS["key_table"])
        self.strokes = chaifen.read_strokes(ARGS["strokes"])
        self.entries = {entry.char: entry for entry in chaifen.read_table(ARGS["chaifen"])}
        self.codes = read_code_table(ARGS["code_table"])

    def fault(self, ch):
        """Why ch does not belong in a 识别码 drill, or None."""
        entry = self.entries.get(ch)
        if entry is None:
            return "no entry in the decomposition table"
        if len(entry.radicals) >= 4:
            return f"{len(entry.radicals)} radicals"
        if entry.kind not in self.chaifen.STRUCTURES:
            return f"no structure ({entry.kind or 'none'})"
        code = self.codes.get(ch, "")
        radical_keys = "".join(self.keys[r] for r in entry.radicals)
        if len(code) != len(radical_keys) + 1 or not code.startswith(radical_keys):
            return f"typed {code.upper()}, not its radicals' keys {radical_keys.upper()} and a 识别码"
        lasts = self.chaifen.last_strokes(entry.radicals, self.strokes.get(ch, []), entry.kind)
        identification = {self.chaifen.identification_key(last, entry.kind) for last in lasts}
        if code[-1] not in identification:
            return (f"last letter {code[-1].upper()}, but its last stroke and structure ({entry.kind}) give "
                    f"{'/'.join(sorted(identification)).upper() or 'nothing'}")
        return None


class IdentificationDrill(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.drill = Drill()

    def test_the_check_tells_drill_characters_from_others(self):
        cases = {
            "贴": None,                          # 贝 卜 口, 左右, 末笔横: MHKG
            "票": None,                          # 西 二 小, 上下, 末笔捺: SFIU
            "码": None,                          # 石 马 + G: two radicals
            "照": "4 radicals",                  # JVKO, no 识别码
            "汉": "typed IC",                    # the drill judges the simple code
            "王": "no structure",                # a key name
        }
        for ch, want in cases.items():
            with self.subTest(ch=ch):
                got = self.drill.fault(ch)
                if want is None:
                    self.assertIsNone(got)
                else:
                    self.assertIsNotNone(got)
                    self.assertIn(want, got)

    def test_guided_practice_of_lessons_16_to_19_drills_the_identification_code(self):
        for lesson in range(16, 20):
            with self.subTest(lesson=lesson):
                with open(f"{ARGS['lessons']}/Wb{lesson}2.txt", encoding="utf-8") as handle:
                    chars = hanzi(handle.read())
                self.assertGreaterEqual(len(chars), 75)
                # Enough different characters that the drill is not a few by rote.
                self.assertGreaterEqual(len(set(chars)), 15)
                faults = {ch: self.drill.fault(ch) for ch in set(chars)}
                self.assertEqual({ch: why for ch, why in faults.items() if why}, {})


def main():
    names = ("tools", "lessons", "chaifen", "key_table", "strokes", "code_table")
    if len(sys.argv) < len(names) + 1:
        sys.stderr.write(__doc__)
        return 2
    ARGS.update(zip(names, sys.argv[1:len(names) + 1]))
    sys.path.insert(0, ARGS["tools"])
    program = unittest.main(argv=[sys.argv[0]] + sys.argv[len(names) + 1:], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
