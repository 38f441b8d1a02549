#!/usr/bin/env python3
"""Checks that the program's folders stand on each other in floors.

A folder of the program includes only from the floors below its own: the
platform knows nothing of the program, the engines nothing of windows, and so
on up to app/, which wires everything together. Folders on one floor know
nothing of each other. The floors are read from the README's line that
starts with "floors:" (the one place they are written), bottom first,
separated by "|", with the folders of one floor side by side:

    floors: platform | content resources | shell | ...

A line that starts with "apart:" keeps folders from others below them as
well: the folders left of its "|" include nothing of those right of it (the
learner model and the results read their facts from the engines, never from
a widget):

    apart: learner results | aids practice

Every #include "..." of every source file under those folders is resolved
(beside the file, from the top of the tree, or, for a bare name found in no
such place, by the one source file of that name) and must lie in the file's
own folder or a floor below it. Tools, tests and benchmarks stand outside
the house and may use any floor.

    tools/floors/check_floors.py [--root DIR]

Prints every include that breaks the rule and exits 1; exits 0 when there
is none.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cpp.in', '.h.in')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_floors(root):
    """The floors from the README, bottom first: a list of folder lists."""
    with open(os.path.join(root, 'README.md'), encoding='utf-8') as f:
        for line in f:
            text = line.strip()
            if text.startswith('floors:'):
                floors = [part.split() for part in text[len('floors:'):].split('|')]
                if any(not folders for folders in floors):
                    raise SystemExit('README.md: an empty floor in: ' + text)
                return floors
    raise SystemExit('README.md: no line starting with "floors:"')


def read_apart(root):
    """The README's "apart:" lines: a list of (folders, folders they may not use)."""
    rules = []
    with open(os.path.join(root, 'README.md'), encoding='utf-8') as f:
        for line in f:
            text = line.strip()
            if text.startswith('apart:'):
                sides = text[len('apart:'):].split('|')
                if len(sides) != 2 or not sides[0].split() or not sides[1].split():
                    raise SystemExit('README.md: an "apart:" line needs folders on both sides of one "|": ' + text)
                rules.append((sides[0].split(), sides[1].split()))
    return rules


def source_files(root, folders):
    for folder in folders:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


class Resolver:
    """Finds the file an include line means, as the build's include paths do."""

    def __init__(self, root, files):
        self.root = root
        self.by_name = {}
        for path in files:
            self.by_name.setdefault(os.path.basename(path), []).append(path)

    def resolve(self, including, target):
        here = os.path.dirname(including)
        for candidate in (os.path.join(here, target), target):
            path = os.path.normpath(candidate)
            if os.path.isfile(os.path.join(self.root, path)):
                return path, None
        if '/' not in target:
            found = self.by_name.get(target, [])
            if len(found) == 1:
                return found[0], None
            if len(found) > 1:
                return None, 'names one of ' + ', '.join(found) + ': write its folder'
        # A generated file or a library's own header: not part of the house.
        return None, None


def top_folder(path):
    return path.split(os.sep, 1)[0]


def check(root):
    floors = read_floors(root)
    floor_of = {}
    for level, folders in enumerate(floors):
        for folder in folders:
            if folder in floor_of:
                raise SystemExit('README.md: ' + folder + ' stands on two floors')
            floor_of[folder] = level
    apart = {}
    for folders, others in read_apart(root):
        for folder in folders:
            apart.setdefault(folder, set()).update(others)
    files = list(source_files(root, floor_of))
    resolver = Resolver(root, files)
    faults = []
    for path in files:
        own = top_folder(path)
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target, problem = resolver.resolve(path, match.group(1))
                where = f'{path}:{number}: "{match.group(1)}"'
                if problem:
                    faults.append(f'{where} {problem}')
                    continue
                if target is None:
                    continue
                other = top_folder(target)
                if other == own or other not in floor_of:
                    continue
                if other in apart.get(own, ()):
                    faults.append(f'{where} reaches from {own}/ into {other}/, which it is kept apart from')
                elif floor_of[other] > floor_of[own]:
                    faults.append(f'{where} reaches up from {own}/ to {other}/, a floor above it')
                elif floor_of[other] == floor_of[own]:
                    faults.append(f'{where} reaches across from {own}/ to {other}/ on the same floor')
    return floors, faults


def main():
    parser = argparse.ArgumentParser(description='Checks that no folder includes from a floor above its own.')
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'),
                        help='the top of the source tree (default: this script\'s tree)')
    args = parser.parse_args()
    floors, faults = check(os.path.abspath(args.root))
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) break the floors: ' + ' | '.join(' '.join(f) for f in floors))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
