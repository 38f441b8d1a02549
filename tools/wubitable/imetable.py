"""The candidates of the tutor's own Wubi input method, as Rime's Wubi 86
dictionary gives them: every entry whose text GBK can write (a character,
a symbol or a phrase) under its code, the heaviest first; entries of equal
weight keep the dictionary's order. Codes are one to four letters a-y: the
dictionary's 'z' codes are its own lookup and are left out, since Z is the
input method's wildcard.

The cost of typing an entry as one unit is its code's letters and the key
that commits it: Space for the first candidate, a digit (or ; ') for the
others. A four-letter code needs no Space for its first candidate: it
commits by itself when it is the only one, or when the next code starts.
The input engine and the ideal code length the practice shows count the
same way.
"""

import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wubidict  # noqa: E402

Candidate = collections.namedtuple("Candidate", "text code rank")


def is_gbk(text):
    try:
        raw = text.encode("gbk")
    except UnicodeEncodeError:
        return False
    # Only two-byte characters: the input method types no ASCII text.
    return len(raw) == 2 * len(text) and all(raw[i] >= 0x81 for i in range(0, len(raw), 2))


def is_code(code):
    return 1 <= len(code) <= 4 and code.isascii() and code.isalpha() and code.islower() and "z" not in code


def candidates(path):
    """Maps every code to its candidates' texts, first candidate first."""
    by_code = collections.defaultdict(list)
    seen = set()
    for order, (text, code, weight) in enumerate(wubidict.read_entries(path)):
        if not is_code(code) or not is_gbk(text) or (text, code) in seen:
            continue
        seen.add((text, code))
        by_code[code].append((-weight, order, text))
    return {code: [text for _w, _o, text in sorted(entries)] for code, entries in by_code.items()}


def keys_for(code, rank):
    """Keys that type the candidate of 1-based rank under code and commit it."""
    return len(code) + (0 if len(code) == 4 and rank == 1 else 1)


def by_text(table):
    """Every (text, code, rank), each text's cheapest way first: fewest keys,
    then the shorter code, then the lower rank, then the code."""
    entries = [Candidate(text, code, rank)
               for code, texts in table.items() for rank, text in enumerate(texts, start=1)]
    entries.sort(key=lambda c: (c.text.encode("gbk"), keys_for(c.code, c.rank), len(c.code), c.rank, c.code))
    return entries


def rank_of(table, text, code):
    """The 1-based place of text among the candidates of code, 0 if absent."""
    texts = table.get(code, [])
    return texts.index(text) + 1 if text in texts else 0
