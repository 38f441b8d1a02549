"""Reads a Rime Wubi 86 dictionary and picks, for every GB2312 character,
the code a typist types for that character alone.

The dictionary lists one entry per line after the '...' line: text, code,
weight and optional stem, separated by tabs; lines starting with '#' are
entries the dictionary's authors switched off. A character may have several
codes (its simple codes and its full code); the shortest wins, and between
codes of the same length the heavier weight wins. Codes starting with 'z'
are the dictionary's wildcard/lookup codes and are never typed for a
character, so they are left out.
"""

import collections

Entry = collections.namedtuple("Entry", "code weight")

# Key zones in the order a learner meets them: 横 竖 撇 捺 折, and within a
# zone from position 1 to 5 (11 G ... 55 X).
ZONES = ("gfdsa", "hjklm", "trewq", "yuiop", "nbvcx")


def is_gb2312_hanzi_or_symbol(ch):
    """True for a single character whose GB2312 form has both bytes >= 0xA1."""
    try:
        raw = ch.encode("gb2312")
    except UnicodeEncodeError:
        return False
    return len(raw) == 2 and raw[0] >= 0xA1 and raw[1] >= 0xA1


def body_lines(path):
    """Yields the lines of a Rime dictionary after its '...' line, without
    their line feeds: its entries, switched off or not."""
    with open(path, encoding="utf-8") as handle:
        in_body = False
        for line in handle:
            line = line.rstrip("\n")
            if not in_body:
                in_body = line == "..."
                continue
            yield line


def read_entries(path):
    """Yields (text, code, weight) of every active dictionary entry."""
    for line in body_lines(path):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) < 2:
            continue
        weight = 0.0
        if len(fields) > 2 and fields[2]:
            weight = float(fields[2])
        yield fields[0], fields[1], weight


def shortest_codes(path):
    """Maps every GB2312 character the dictionary codes to its Entry."""
    best = {}
    for text, code, weight in read_entries(path):
        if len(text) != 1 or not code or code.startswith("z"):
            continue
        if not code.isascii() or not code.isalpha() or not code.islower():
            continue
        if not is_gb2312_hanzi_or_symbol(text):
            continue
        current = best.get(text)
        if current is None or (len(code), -weight) < (len(current.code), -current.weight):
            best[text] = Entry(code, weight)
    return best


def full_codes(path):
    """Maps every GB2312 character the dictionary codes to its full code:
    its longest code, the heavier one between codes of the same length."""
    best = {}
    for text, code, weight in read_entries(path):
        if len(text) != 1 or not code or code.startswith("z"):
            continue
        if not code.isascii() or not code.isalpha() or not code.islower():
            continue
        if not is_gb2312_hanzi_or_symbol(text):
            continue
        current = best.get(text)
        if current is None or (-len(code), -weight) < (-len(current.code), -current.weight):
            best[text] = Entry(code, weight)
    return best


def gb2312_order(ch):
    return ch.encode("gb2312")
