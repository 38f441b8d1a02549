#!/usr/bin/env python3
"""The build's proof of the decomposition table: it accepts the table as it
is, and refuses, with a line naming the character and what is wrong, a copy
with one fault planted.

    chaifen_proof_test.py CHECK_COMMAND...

CHECK_COMMAND is the proof as the build runs it; the test runs it on copies
of the table and the key table it names.
"""

import os
import subprocess
import sys
import tempfile
import unittest

COMMAND = []


def option(name):
    return COMMAND[COMMAND.index(name) + 1]


def read(path):
    with open(path, encoding="utf-8") as handle:
        return handle.read()


def replace_line(text, start, new):
    lines = text.split("\n")
    hits = [i for i, line in enumerate(lines) if line.startswith(start)]
    assert len(hits) == 1, start
    if new is None:
        del lines[hits[0]]
    else:
        lines[hits[0]] = new
    return "\n".join(lines)


def move_radical(key_table, radical, source, target):
    """The key table with radical moved from key source to key target."""
    out = []
    for line in key_table.split("\n"):
        if line.startswith(source + " "):
            head, _, rest = line.partition("字根：")
            radicals, gap, tail = rest.partition("　")
            line = head + "字根：" + " ".join(r for r in radicals.split() if r != radical) + gap + tail
        elif line.startswith(target + " "):
            line = line.replace("字根：", f"字根：{radical} ", 1)
        out.append(line)
    return "\n".join(out)


class ChaifenProof(unittest.TestCase):
    def run_proof(self, table=None, key_table=None, exceptions=None):
        with tempfile.TemporaryDirectory() as folder:
            command = list(COMMAND)
            for flag, text in (("--table", table), ("--key-table", key_table), ("--families", exceptions)):
                if text is not None:
                    path = os.path.join(folder, os.path.basename(option(flag)))
                    with open(path, "w", encoding="utf-8") as out:
                        out.write(text)
                    command[command.index(flag) + 1] = path
            done = subprocess.run(command, capture_output=True, text=True, encoding="utf-8")
        return done.returncode, done.stdout, done.stderr

    def test_accepts_the_table_and_reports_the_coverage(self):
        status, out, err = self.run_proof()
        self.assertEqual(status, 0, err)
        self.assertIn("every entry gives its full code", out)
        for label in ("national list level 1", "generated lessons", "hand-written lessons", "articles",
                      "一级/二级简码"):
            self.assertRegex(out, rf"{label}: (\d+) characters, \1 with entries")
        self.assertRegex(out, r"shared components: \d+ runs .* \d+ allowed")

    def test_refuses_a_planted_fault_naming_it(self):
        table = read(option("--table"))
        key_table = read(option("--key-table"))
        cases = [
            ("a radical on the wrong key", replace_line(table, "经\t", "经\t纟 大 工\t左右"), None,
             "经 (line", "XDAG, the code table has XCAG"),
            ("a missing 识别码", replace_line(table, "经\t", "经\t纟 又 工"), None,
             "经 (line", "need a structure"),
            ("a wrong structure", replace_line(table, "汉\t", "汉\t氵 又\t上下"), None,
             "汉 (line", "give ICU, the code table has ICY"),
            ("a wrong last radical", replace_line(table, "照\t", "照\t日 刀 口 小"), None,
             "照 (line", "give JVKI, the code table has JVKO"),
            ("a radical the key table lacks", replace_line(table, "经\t", "经\t纟 巠\t左右"), None,
             "经 (line", "巠 is not a radical of the key table"),
            ("wrong 报户口 strokes", replace_line(table, "五\t", "五\t五\t成字字根\t一丨丨"), None,
             "五 (line", "not the first, second and last strokes"),
            ("radicals put in parentheses that the code takes", replace_line(table, "照\t", "照\t日 (刀) 口 灬"),
             None, "照 (line", "parentheses"),
            ("a covered character without an entry", replace_line(table, "汉\t", None), None,
             "no entry for", "汉"),
            ("a radical moved on the key table", None, move_radical(key_table, "又", "c", "d"),
             "经 (line", "XDAG, the code table has XCAG"),
        ]
        for what, planted_table, planted_keys, *messages in cases:
            with self.subTest(what):
                status, _out, err = self.run_proof(planted_table, planted_keys)
                self.assertEqual(status, 1)
                for message in messages:
                    self.assertIn(message, err)

    def test_refuses_a_component_split_two_ways(self):
        table = read(option("--table"))
        cases = [
            ("a component cut further than its own entry",
             replace_line(table, "键\t", "键\t钅 彐 干 廴"), "键 splits the strokes of 建 as 彐 干 廴, but 建 is 彐 二 丨 廴"),
            ("a look-alike radical on the same key", replace_line(table, "结\t", "结\t纟 土 口\t左右"),
             "结 splits the strokes of 吉 as 土 口, but 吉 is 士 口"),
            ("a hidden radical of the wrong shape", replace_line(table, "偷\t", "偷\t亻 人 一 (日) 刂"),
             "偷 splits the strokes of 俞 as 人 一 日 刂, but 俞 is 人 一 月 刂"),
            ("radicals merged that the component keeps apart",
             replace_line(table, "律\t", "律\t彳 彐 干\t左右"), "律 splits the strokes of 聿 as 彐 干"),
        ]
        for what, planted, message in cases:
            with self.subTest(what):
                status, _out, err = self.run_proof(planted)
                self.assertEqual(status, 1)
                self.assertIn(message, err)

    def test_the_allow_list_names_real_exceptions_only(self):
        table = read(option("--table"))
        exceptions = read(option("--families"))
        planted = replace_line(table, "结\t", "结\t纟 土 口\t左右")
        status, _out, err = self.run_proof(planted, exceptions=exceptions + "结\t吉\t(planted)\n")
        self.assertEqual(status, 0, err)
        status, _out, err = self.run_proof(exceptions=exceptions + "经\t圣\tno such finding\n")
        self.assertEqual(status, 1)
        self.assertIn("allowed 经 against 圣 is no longer a finding", err)
        status, _out, err = self.run_proof(exceptions=exceptions + "经\t圣\n")
        self.assertEqual(status, 1)
        self.assertIn("expected characters<TAB>character<TAB>why", err)

    def test_refuses_a_character_given_twice(self):
        table = read(option("--table")) + "经\t纟 又 工\t左右\n"
        status, _out, err = self.run_proof(table)
        self.assertEqual(status, 1)
        self.assertIn("经 again", err)


class ChaifenDraft(unittest.TestCase):
    """The drafter, on a table that lacks some entries, drafts what a teacher
    would write for them."""

    EXPECTED = {
        "经": "经\t纟 又 工\t左右",
        "汉": "汉\t氵 又\t左右",
        "国": "国\t囗 王 丶\t杂合",
        "通": "通\t\ue195 用 辶\t杂合",
        "照": "照\t日 刀 口 灬",
        "后": "后\t\ue18e 一 口\t杂合",
        "将": "将\t丬 夕 寸\t左右",
        "能": "能\t厶 月 匕 匕",
        "型": "型\t一 廾 刂 土",
        "五": "五\t五\t成字字根\t一丨一",
    }

    def test_drafts_missing_entries_that_prove(self):
        script = os.path.join(os.path.dirname(COMMAND[1]), "draft_chaifen.py")
        table = read(option("--table"))
        for ch in self.EXPECTED:
            table = replace_line(table, ch + "\t", None)
        with tempfile.TemporaryDirectory() as folder:
            lacking = os.path.join(folder, "lacking.txt")
            drafted = os.path.join(folder, "drafted.txt")
            chars = os.path.join(folder, "chars.txt")
            for path, text in ((lacking, table), (chars, "".join(self.EXPECTED))):
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
            done = subprocess.run([COMMAND[0], script, option("--key-table"), lacking, option("--dict"),
                                   option("--strokes"), os.environ.get("DACTYRA_UNIHAN_DIR", "/usr/share/unicode"),
                                   drafted, chars], capture_output=True, text=True, encoding="utf-8")
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn("drafted 10, not split 0", done.stderr)
            lines = read(drafted).split("\n")
        for ch, line in self.EXPECTED.items():
            self.assertIn(line, lines, ch)


if __name__ == "__main__":
    COMMAND = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
