"""The decomposition table (拆分表) of the Wubi course and the rules that
prove each of its entries against the code table.

The table, courseware/wubi/chaifen.txt, is UTF-8 with one character a line
and tab-separated fields (its own header explains them to teachers):

    经	纟 又 工	左右
    照	日 刀 口 灬
    戆	立 早 夂 (工 夂) 心
    王	王	键名
    五	五	成字字根	一丨一
    一	一	单笔画

1. the character;
2. its radicals in writing order, parted by spaces, each a radical of the key
   table (wb_e.txt); with more than four, the ones the code skips (all but
   the first three and the last) are in parentheses;
3. for fewer than four radicals the structure that picks the 识别码: 左右,
   上下 or 杂合; or the kind of a character that is a radical itself: 键名,
   成字字根, 单笔画; empty for four radicals or more;
4. for a 成字字根, its first, second and last strokes (一 丨 丿 丶 乙), the
   first two only for a radical of two strokes.

Lines starting with '#' and empty lines are comments.
"""

import collections
import re

import radicalstrokes as rs
import wubidict

STRUCTURES = {"左右": 1, "上下": 2, "杂合": 3}
KINDS = ("键名", "成字字根", "单笔画")
STROKE_OF_CHAR = {v: k for k, v in rs.STROKE_CHARS.items()}
# The key of each stroke zone and position: zone 1 横 G F D S A ... zone 5 折.
ZONES = ("gfdsa", "hjklm", "trewq", "yuiop", "nbvcx")
ZONE_OF_STROKE = {"h": 0, "s": 1, "p": 2, "n": 3, "z": 4}
STROKE_KEY = {"h": "g", "s": "h", "p": "t", "n": "y", "z": "n"}

# 成字字根 whose 86 code does not follow the strokes of either writing in the
# stroke dictionary: the 86 version writes 力's 丿 first, takes 方's last
# stroke as 折 (as it does for the 识别码) and spells 止 丨丨一.
SPELLING_EXCEPTIONS = {
    "力": "pz",
    "方": "nhz",
    "止": "ssh",
}

Entry = collections.namedtuple("Entry", "char radicals skipped kind strokes line")


class TableError(Exception):
    pass


def read_key_table(path):
    """Maps every radical of the key table wb_e.txt to its key letter."""
    keys = {}
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            line = line.rstrip("\r\n")
            if len(line) < 3 or line[1] != " " or not "a" <= line[0] <= "y":
                continue
            match = re.search("字根：([^　]*)", line)
            if not match:
                continue
            for radical in match.group(1).split():
                if radical in keys and keys[radical] != line[0]:
                    raise TableError(f"{radical} is on {keys[radical]} and {line[0]} in {path}")
                keys[radical] = line[0]
    return keys


def read_strokes(path):
    """Maps every character of Rime's stroke dictionary to its writings."""
    strokes = {}
    for line in wubidict.body_lines(path):
        fields = line.split("\t")
        if len(fields) >= 2 and len(fields[0]) == 1 and fields[1] and set(fields[1]) <= set("hspnz"):
            writings = strokes.setdefault(fields[0], [])
            if fields[1] not in writings:
                writings.append(fields[1])
    return strokes


def parse_line(line, number):
    fields = line.split("\t")
    if len(fields) < 2 or len(fields[0]) != 1:
        raise TableError(f"line {number}: expected a character, a tab and its radicals: {line!r}")
    char = fields[0]
    radicals, skipped = [], []
    in_skip = False
    for token in fields[1].replace("(", " ( ").replace(")", " ) ").split():
        if token == "(":
            if in_skip or not radicals:
                raise TableError(f"line {number}: misplaced '(' in {char}")
            in_skip = True
        elif token == ")":
            if not in_skip:
                raise TableError(f"line {number}: misplaced ')' in {char}")
            in_skip = False
        else:
            if in_skip:
                skipped.append(len(radicals))
            radicals.append(token)
    if in_skip:
        raise TableError(f"line {number}: '(' without ')' in {char}")
    if not radicals:
        raise TableError(f"line {number}: {char} has no radicals")
    kind = fields[2] if len(fields) > 2 else ""
    strokes = fields[3] if len(fields) > 3 else ""
    if len(fields) > 4:
        raise TableError(f"line {number}: too many fields for {char}")
    if kind and kind not in STRUCTURES and kind not in KINDS:
        raise TableError(f"line {number}: {char}: unknown structure or kind {kind!r}")
    return Entry(char, radicals, skipped, kind, strokes, number)


def read_table(path):
    """The entries of the table in its order; a character given twice is an error."""
    entries = []
    seen = {}
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            entry = parse_line(line, number)
            if entry.char in seen:
                raise TableError(f"line {number}: {entry.char} again (first on line {seen[entry.char]})")
            seen[entry.char] = number
            entries.append(entry)
    return entries


def format_entry(entry):
    parts = []
    for i, radical in enumerate(entry.radicals):
        token = radical
        if i in entry.skipped and (i - 1) not in entry.skipped:
            token = "(" + token
        if i in entry.skipped and (i + 1) not in entry.skipped:
            token = token + ")"
        parts.append(token)
    fields = [entry.char, " ".join(parts)]
    if entry.kind or entry.strokes:
        fields.append(entry.kind)
    if entry.strokes:
        fields.append(entry.strokes)
    return "\t".join(fields)


def coded_radicals(radicals):
    """The radicals the code takes: all up to four, else the first three and the last."""
    return radicals if len(radicals) <= 4 else radicals[:3] + radicals[-1:]


def identification_key(last_stroke, structure):
    return ZONES[ZONE_OF_STROKE[last_stroke]][STRUCTURES[structure] - 1]


def _ends_with_radical(writing, radical):
    return any(writing.endswith(w) for w in rs.STROKES.get(radical, ()))


def last_strokes(radicals, writings, structure):
    """The strokes that may count as the last one of a character of these
    radicals, written as writings: its last written stroke, except that 辶
    and 廴 round the whole character (杂合: 连, 建) take the last stroke of
    what they hold, 戈 戋 and the hooked radicals have their own, and a last
    radical that sits inside a frame closed after it (国, 区, 或) gives its
    own last stroke. Where 辶 holds only a part (莲 ALPU, 链 QLPY) its 捺
    is the last stroke."""
    candidates = set()
    index = len(radicals) - 1
    writings = list(writings)
    # 辶 and 廴: drop their strokes from the end and look at what they hold.
    while index > 0 and radicals[index] in rs.HOLDERS and structure == "杂合":
        held = []
        for writing in writings:
            for form in rs.STROKES[radicals[index]]:
                if writing.endswith(form) and len(writing) > len(form):
                    held.append(writing[: -len(form)])
        writings = held or [w[:-1] for w in writings if len(w) > 1]
        index -= 1
    radical = radicals[index]
    if radical in rs.LAST_STROKE:
        return {rs.LAST_STROKE[radical]}
    own = {form[-1] for form in rs.STROKES.get(radical, ())}
    framed = index == len(radicals) - 1 > 0 and structure == "杂合" and radicals[0] in rs.FRAMES
    for writing in writings:
        if framed and any(writing.endswith(tail) for _head, tail in rs.FRAMES[radicals[0]]):
            candidates |= own  # the frame's closing stroke is not the last radical's (图's 丷 or 冫)
        elif _ends_with_radical(writing, radical):
            candidates.add(writing[-1])
        else:
            candidates |= own
    return candidates


def spelled_code(char, key, strokes):
    """A 成字字根's code: its key, then its first, second and last strokes."""
    letters = [STROKE_KEY[s] for s in strokes]
    return key + "".join(letters)


class Proof:
    """Checks entries against the key table, the stroke dictionary and the
    code table; every failure is one line of text naming the character."""

    def __init__(self, keys, strokes, full_codes):
        self.keys = keys
        self.strokes = strokes
        self.full_codes = full_codes

    def code_of(self, entry):
        """(code, explanation) the entry gives, or raises TableError."""
        char = entry.char
        for radical in entry.radicals:
            if radical not in self.keys:
                raise TableError(f"{radical} is not a radical of the key table")
        n = len(entry.radicals)
        expected_skip = list(range(3, n - 1)) if n > 4 else []
        if entry.skipped != expected_skip:
            raise TableError("the radicals in parentheses must be exactly those after the third and before the last")
        writings = self.strokes.get(char, [])
        if entry.kind == "键名":
            key = self.keys[entry.radicals[0]]
            if n != 1 or entry.radicals[0] != char or rs.STROKES.get(char) is None:
                raise TableError("a 键名 is its own only radical")
            return key * 4, "键名"
        if entry.kind == "单笔画":
            if n != 1 or char not in rs.SINGLE_STROKES:
                raise TableError("单笔画 are 一 丨 丿 丶 乙 alone")
            key = self.keys[char]
            return key * 2 + "ll", "单笔画"
        if entry.kind == "成字字根":
            if n != 1 or entry.radicals[0] not in (char, rs.CHARACTER_RADICALS.get(char)):
                raise TableError("a 成字字根 is its own only radical")
            letters = "".join(STROKE_OF_CHAR.get(c, "?") for c in entry.strokes)
            if "?" in letters or len(letters) not in (2, 3):
                raise TableError("a 成字字根 needs its first, second and last strokes (一 丨 丿 丶 乙)")
            if not self._spelling_matches(char, letters):
                raise TableError(f"{entry.strokes} are not the first, second and last strokes of {char}")
            return spelled_code(char, self.keys[entry.radicals[0]], letters), "成字字根"
        if n == 1:
            raise TableError("one radical alone is a 键名, a 成字字根 or a 单笔画")
        keys = "".join(self.keys[r] for r in coded_radicals(entry.radicals))
        if n >= 4:
            if entry.kind:
                raise TableError(f"four radicals or more take no 识别码 ({entry.kind})")
            return keys, ""
        if entry.kind not in STRUCTURES:
            raise TableError("fewer than four radicals need a structure (左右, 上下 or 杂合) for the 识别码")
        if not writings:
            raise TableError("the stroke dictionary does not have it")
        codes = {}
        for last in sorted(last_strokes(entry.radicals, writings, entry.kind)):
            codes[keys + identification_key(last, entry.kind)] = last
        return codes, entry.kind

    def _spelling_matches(self, char, letters):
        if char in SPELLING_EXCEPTIONS:
            return letters == SPELLING_EXCEPTIONS[char]
        for writing in self.strokes.get(char, []):
            want = writing[:2] + (writing[-1] if len(writing) > 2 else "")
            if letters == want:
                return True
        return False

    def check(self, entry):
        """None when the entry gives the character's full code, else the reason."""
        full = self.full_codes.get(entry.char)
        if full is None:
            return f"{entry.char}: not in the code table"
        try:
            code, kind = self.code_of(entry)
        except TableError as error:
            return f"{entry.char} (line {entry.line}): {error}"
        if isinstance(code, dict):
            if full in code:
                return None
            got = "/".join(c.upper() for c in sorted(code))
            lasts = "、".join(rs.STROKE_NAMES[s] for s in sorted(set(code.values())))
            return (f"{entry.char} (line {entry.line}): {' '.join(self._spell(entry))} with 识别码 "
                    f"(末笔{lasts}, {kind}) give {got}, the code table has {full.upper()}")
        if code != full:
            return (f"{entry.char} (line {entry.line}): {' '.join(self._spell(entry))}"
                    f"{' (' + kind + ')' if kind else ''} give {code.upper()}, the code table has {full.upper()}")
        return None

    def _spell(self, entry):
        return [r + self.keys.get(r, "?").upper() for r in coded_radicals(entry.radicals)]
