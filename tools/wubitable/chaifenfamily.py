"""Whether the decomposition table splits a shared component the same way
everywhere: 建 and 键, 吉 and 结, 俞 and 偷 must agree on 聿, 吉 and 俞.

The code table cannot tell 彐 干 from 彐 二 丨 (both are VF...), nor 土 口
from 士 口; the proof checks keys, so it passes both. This check finds the
families in the table itself: a character X holds a character Y of the
table when some run of X's radicals covers exactly the strokes of Y, written
in one go. The run must then be split as Y is, unless the strokes are a
coincidence (the same strokes make different shapes: 组's 且 and 旦, both
丨乙一一一). Only runs whose first and last radicals are on the keys of
Y's first and last radicals are compared, which is what a split of the same
shape looks like; 组's 月 一 against 旦's 日 一 is left alone. A run that
matches any character with its strokes is consistent.

Real exceptions are listed in an allow-list, one a line:

    X...<TAB>Y<TAB>why

and a line that no longer matches a finding is itself a fault, so the list
cannot go stale.
"""

import collections

import chaifen
import radicalstrokes as rs

# Strokes shorter than this are shared by too many shapes to mean anything.
MIN_STROKES = 4

Finding = collections.namedtuple("Finding", "char part component")

# Radical runs the macros of radicalstrokes.py write as one piece: their
# strokes cannot be given to each radical apart.
_MACROS = collections.defaultdict(list)
for _writing, _splits in rs.MACROS.items():
    for _radicals, _last in _splits:
        _MACROS[tuple(_radicals)].append(_writing)
_LONGEST_MACRO = max(len(run) for run in _MACROS)


def align(radicals, writing):
    """Which strokes of writing each radical takes, as a list of index lists,
    the radicals in the table's order: frames (囗 匚 戈 弋 丁) take their
    opening strokes and the closing ones after what they hold; a macro's
    radicals share one list, given to the first and empty for the others.
    None when the radicals are not the writing in order."""
    total = len(writing)
    count = len(radicals)

    def walk(i, pos, limit, resume, taken):
        if i == count:
            return taken if pos == limit and (resume is None or resume == total) else None
        if pos == limit:
            return walk(i, resume, total, None, taken) if resume is not None and resume < total else None
        for size in range(2, _LONGEST_MACRO + 1):
            run = tuple(radicals[i:i + size])
            for form in _MACROS.get(run, ()) if i + size <= count else ():
                if writing.startswith(form, pos) and pos + len(form) <= limit:
                    spans = [list(range(pos, pos + len(form)))] + [[] for _ in range(size - 1)]
                    found = walk(i + size, pos + len(form), limit, resume, taken + spans)
                    if found:
                        return found
        radical = radicals[i]
        for form in rs.STROKES.get(radical, ()):
            if writing.startswith(form, pos) and pos + len(form) <= limit:
                found = walk(i + 1, pos + len(form), limit, resume, taken + [list(range(pos, pos + len(form)))])
                if found:
                    return found
        if resume is None and limit == total:
            for head, tail in rs.FRAMES.get(radical, ()):
                if not writing.startswith(head, pos):
                    continue
                inner = pos + len(head)
                for close in range(inner + 1, total - len(tail) + 1):
                    if writing.startswith(tail, close):
                        span = list(range(pos, inner)) + list(range(close, close + len(tail)))
                        found = walk(i + 1, inner, close, close + len(tail), taken + [span])
                        if found:
                            return found
        return None

    return walk(0, 0, total, None, [])


class FamilyCheck:
    """Finds, for every entry, the runs of its radicals that are another
    entry's character split another way."""

    def __init__(self, entries, keys, strokes):
        self.keys = keys
        self.strokes = strokes
        self.entries = entries
        self.by_writing = collections.defaultdict(list)
        for entry in entries:
            for writing in strokes.get(entry.char, ()):
                self.by_writing[writing].append(entry)
        self.unaligned = []

    def alignments(self, entry):
        """(writing, spans) for every writing of the entry its radicals follow."""
        out = []
        for writing in self.strokes.get(entry.char, ()):
            spans = align(entry.radicals, writing)
            if spans is not None:
                out.append((writing, spans))
        return out

    def findings(self):
        """Every finding that is not inherited: where a larger run of X is
        another entry Z exactly and Z has the same finding (到 holds 至 as
        至 is split, so 至's 厶 土 against 圣 is 至's finding, not 到's)."""
        raw = []
        for entry in self.entries:
            if entry.kind in chaifen.KINDS:
                continue
            alignments = self.alignments(entry)
            if not alignments:
                self.unaligned.append(entry)
                continue
            for writing, spans in alignments:
                raw.extend(self._findings_in(entry, writing, spans))
        pairs = {(char, component) for char, _span, _part, component, _holders in raw}
        found, seen = [], set()
        for char, span, part, component, holders in raw:
            if any((holder, component) in pairs for holder in holders if holder != component):
                continue
            if (char, part, component) not in seen:
                seen.add((char, part, component))
                found.append(Finding(char, part, component))
        return found

    def _runs(self, entry, writing, spans):
        """(first, last, strokes span, strokes) for every run of radicals that
        is written in one go, not the whole entry."""
        count = len(entry.radicals)
        for first in range(count):
            if not spans[first]:
                continue  # inside a macro
            taken = []
            for last in range(first, count):
                taken = sorted(taken + spans[last])
                if (first, last) == (0, count - 1):
                    break
                if last + 1 < count and not spans[last + 1]:
                    continue  # a macro goes on
                if taken == list(range(taken[0], taken[-1] + 1)):
                    yield first, last, (taken[0], taken[-1] + 1), writing[taken[0]:taken[-1] + 1]

    def _findings_in(self, entry, writing, spans):
        """(X, strokes span, part, Y, entries that a larger run of X is exactly)."""
        runs = list(self._runs(entry, writing, spans))
        exact = []
        for first, last, span, strokes in runs:
            part = tuple(entry.radicals[first:last + 1])
            for other in self.by_writing.get(strokes, ()):
                if other.char != entry.char and tuple(other.radicals) == part:
                    exact.append((span, other.char))
        for first, last, span, strokes in runs:
            if span[1] - span[0] < MIN_STROKES:
                continue
            part = tuple(entry.radicals[first:last + 1])
            others = [other for other in self.by_writing.get(strokes, ()) if other.char != entry.char]
            if any(tuple(other.radicals) == part for other in others):
                continue
            holders = {char for (start, stop), char in exact
                       if start <= span[0] and span[1] <= stop and (start, stop) != span}
            cuts = self._cuts(spans[first:last + 1], span[0])
            for other in others:
                if self._same_shape(part, cuts, other.radicals, strokes):
                    yield entry.char, span, part, other.char, holders

    @staticmethod
    def _cuts(spans, start):
        """Where the radicals of a run part its strokes, counted from its start;
        None inside a macro or a frame, whose strokes are not in one piece."""
        cuts = set()
        for taken in spans:
            if not taken or taken != list(range(taken[0], taken[-1] + 1)):
                return None
            cuts.add(taken[0] - start)
        return cuts

    def _same_shape(self, part, cuts, radicals, strokes):
        """Whether a run and a character with its strokes look like one shape
        split two ways: their first radicals on one key, and their last ones
        too (士 口 and 土 口), or one split cutting the other's radicals
        further (彐 干 and 彐 二 丨)."""
        if len(part) == 1 and len(radicals) == 1:
            return False  # one radical for another: a look-alike, not a split
        if self.keys[part[0]] != self.keys[radicals[0]]:
            return False
        if self.keys[part[-1]] == self.keys[radicals[-1]]:
            return True
        if len(part) == 1 or len(radicals) == 1:
            return False  # a radical taken whole or cut is the key table's matter (攵 and 丿 大)
        spans = align(list(radicals), strokes)
        theirs = self._cuts(spans, 0) if spans else None
        if cuts is None or theirs is None or cuts == theirs or not (cuts < theirs or theirs < cuts):
            return False
        # The radical taken whole and the first of the ones it is cut into
        # are on one key (干 and 二 丨): 夂 is not 勹 丶 cut short.
        ours = self._pieces(part, cuts, len(strokes))
        other = self._pieces(radicals, theirs, len(strokes))
        return all(self.keys[ours[start][0]] == self.keys[other[start][0]]
                   for start in ours if start in other)

    @staticmethod
    def _pieces(radicals, cuts, total):
        """{start: (radical, stop)} for radicals at the cuts."""
        starts = sorted(cuts)
        return {start: (radical, stop) for radical, start, stop in zip(radicals, starts, starts[1:] + [total])}


def read_exceptions(path):
    """{(X, Y): why} from the allow-list; a line may name several X."""
    allowed = {}
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not fields[0] or len(fields[1]) != 1 or not fields[2].strip():
                raise chaifen.TableError(f"{path} line {number}: expected characters<TAB>character<TAB>why: {line!r}")
            for char in fields[0]:
                if (char, fields[1]) in allowed:
                    raise chaifen.TableError(f"{path} line {number}: {char} {fields[1]} again")
                allowed[(char, fields[1])] = fields[2]
    return allowed


def name(radical):
    if "\ue000" <= radical <= "\uf8ff":
        return f"U+{ord(radical):04X}"
    return radical


def faults(entries, keys, strokes, allowed):
    """Lines naming every finding not allowed and every allowance that no
    longer matches a finding; and the findings, for the counts."""
    check = FamilyCheck(entries, keys, strokes)
    by_char = {entry.char: entry for entry in entries}
    found = check.findings()
    out = []
    matched = set()
    for finding in found:
        pair = (finding.char, finding.component)
        if pair in allowed:
            matched.add(pair)
            continue
        component = by_char[finding.component]
        out.append(f"{finding.char} splits the strokes of {finding.component} as "
                   f"{' '.join(map(name, finding.part))}, but {finding.component} is "
                   f"{' '.join(map(name, component.radicals))}: split them alike, or allow it with its reason")
    for pair in sorted(set(allowed) - matched):
        out.append(f"allowed {pair[0]} against {pair[1]} is no longer a finding: drop it from the allow-list")
    return out, found, check.unaligned
