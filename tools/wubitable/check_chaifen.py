#!/usr/bin/env python3
"""Proves the decomposition table (拆分表) against the Wubi 86 code table.

    check_chaifen.py --key-table wb_e.txt --table chaifen.txt --dict wubi86.dict.yaml
                     --strokes stroke.dict.yaml [--national-list UNIHAN] [--source LABEL=PATH ...]
                     [--simple-codes wb.txt] [--families EXCEPTIONS] [--stamp FILE]
                     [--content-out FILE]

Every entry must give its character's full code from the code table: the
keys of its radicals from the key table, and for fewer than four radicals
the 识别码 of its last stroke and its structure; a 成字字根 its key and its
first, second and last strokes; a 键名 its key four times; a 单笔画 its key
twice and LL. Every character of the national common list (level 1, from
the Unihan folder or the file of its kTGH lines that --national-list
names), of each --source (a UTF-8 file, or a folder whose
*.txt files are read) and every character whose code in --simple-codes (the
generated code table) has one or two letters must have an entry. With
--families, characters that share a component must split it alike
(chaifenfamily.py), but for the runs the allow-list EXCEPTIONS names.

Prints the coverage; on any failure prints one line per fault and exits 1,
otherwise writes --stamp (if given) and the table the program reads
(--content-out: every entry with its full code as a fifth field) and exits 0.
"""

import argparse
import collections
import os
import sys

import chaifen
import chaifenfamily
import nationallist
import radicalstrokes as rs
import wubidict


def hanzi(text):
    return [ch for ch in text if "\u3400" <= ch <= "\u9fff" or "\U00020000" <= ch <= "\U0002ffff"]


def read_source(path):
    """The characters of a text file, or of every .txt file of a folder."""
    paths = [path]
    if os.path.isdir(path):
        paths = sorted(os.path.join(path, name) for name in os.listdir(path) if name.endswith(".txt"))
    chars = []
    seen = set()
    for one in paths:
        with open(one, encoding="utf-8") as handle:
            for ch in hanzi(handle.read()):
                if ch not in seen:
                    seen.add(ch)
                    chars.append(ch)
    return chars


def read_simple_code_chars(path):
    """Characters whose code in the generated code table (character, then its
    code, one a line) has one or two letters: the 一级 and 二级简码."""
    chars = []
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            line = line.strip()
            if len(line) >= 2 and 1 <= len(line) - 1 <= 2 and line[1:].isalpha():
                chars.append(line[0])
    return chars


def name(radical):
    """A radical as messages show it: private-use ones by their code point."""
    if "\ue000" <= radical <= "\uf8ff":
        return f"U+{ord(radical):04X}"
    return radical


def write_content(path, entries, full):
    """The table with each entry's full code as its fifth field."""
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.write("# The Wubi decomposition table, proved against the code table; the fifth field is the full code.\n")
        for entry in entries:
            fields = chaifen.format_entry(entry).split("\t")
            fields += [""] * (4 - len(fields))
            out.write("\t".join(fields + [full[entry.char]]) + "\n")
    os.replace(tmp, path)


def check_key_table(keys):
    """Faults of the key table against the strokes the tools know."""
    faults = []
    for radical in keys:
        if radical not in rs.STROKES:
            faults.append(f"key table: {name(radical)} on {keys[radical].upper()} has no strokes in radicalstrokes.py")
    for radical in rs.STROKES:
        if radical not in keys:
            faults.append(f"radicalstrokes.py: {name(radical)} is not on the key table")
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--key-table", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--dict", required=True)
    parser.add_argument("--strokes", required=True)
    parser.add_argument("--national-list")
    parser.add_argument("--source", action="append", default=[], metavar="LABEL=PATH")
    parser.add_argument("--simple-codes")
    parser.add_argument("--families", metavar="EXCEPTIONS")
    parser.add_argument("--stamp")
    parser.add_argument("--content-out")
    args = parser.parse_args(argv[1:])

    faults = []
    try:
        keys = chaifen.read_key_table(args.key_table)
        entries = chaifen.read_table(args.table)
    except (chaifen.TableError, OSError) as error:
        print(f"chaifen: {error}", file=sys.stderr)
        return 1
    faults += check_key_table(keys)
    strokes = chaifen.read_strokes(args.strokes)
    full = {ch: e.code for ch, e in wubidict.full_codes(args.dict).items()}
    proof = chaifen.Proof(keys, strokes, full)

    for entry in entries:
        fault = proof.check(entry)
        if fault:
            faults.append(fault)

    family_line = None
    if args.families:
        try:
            allowed = chaifenfamily.read_exceptions(args.families)
        except (chaifen.TableError, OSError) as error:
            print(f"chaifen: {error}", file=sys.stderr)
            return 1
        family_faults, found, unaligned = chaifenfamily.faults(entries, keys, strokes, allowed)
        faults += family_faults
        family_line = (f"  shared components: {len(found)} runs with another character's strokes split another way, "
                       f"{len(allowed)} allowed; {len(unaligned)} entries not in writing order not compared")

    sources = []
    if args.national_list:
        sources.append(("national list level 1", [ch for ch in nationallist.level_one(args.national_list)
                                                  if wubidict.is_gb2312_hanzi_or_symbol(ch)]))
    for source in args.source:
        label, _, path = source.partition("=")
        sources.append((label, read_source(path)))
    if args.simple_codes:
        sources.append(("一级/二级简码", read_simple_code_chars(args.simple_codes)))

    have = {entry.char for entry in entries}
    covered = set()
    lines = []
    for label, chars in sources:
        missing = [ch for ch in chars if ch not in have]
        covered.update(chars)
        lines.append(f"  {label}: {len(chars)} characters, {len(chars) - len(missing)} with entries")
        if missing:
            faults.append(f"{label}: no entry for {''.join(missing)}")

    kinds = collections.Counter(entry.kind if entry.kind in chaifen.KINDS else
                                ("with 识别码" if entry.kind else "four radicals or more") for entry in entries)
    print(f"chaifen: {len(entries)} entries ({', '.join(f'{n} {k}' for k, n in sorted(kinds.items()))}), "
          f"{len(covered)} characters to cover")
    for line in lines:
        print(line)
    if family_line:
        print(family_line)
    if faults:
        for fault in faults:
            print(f"chaifen: {fault}", file=sys.stderr)
        print(f"chaifen: {len(faults)} faults in {args.table}", file=sys.stderr)
        return 1
    print("chaifen: every entry gives its full code")
    if args.content_out:
        write_content(args.content_out, entries, full)
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as out:
            out.write(f"{len(entries)} entries proved\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
