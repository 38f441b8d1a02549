#!/usr/bin/env python3
"""The floor check on copies of the source tree with includes planted in
them: every include that reaches up or across is refused by file and line,
and one that reaches down is not."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
CHECK = os.path.join(ROOT, 'tools', 'floors', 'check_floors.py')
sys.path.insert(0, os.path.dirname(CHECK))
import check_floors  # noqa: E402


def copy_tree(to):
    """README and the floors' source files, nothing else."""
    shutil.copy(os.path.join(ROOT, 'README.md'), to)
    for folder in (f for floor in check_floors.read_floors(ROOT) for f in floor):
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                if name.endswith(check_floors.SOURCE_SUFFIXES):
                    source = os.path.join(dirpath, name)
                    target = os.path.join(to, os.path.relpath(source, ROOT))
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    shutil.copy(source, target)


def plant(root, path, include):
    """Adds the include after the file's first line; returns its line number."""
    full = os.path.join(root, path)
    with open(full, encoding='utf-8') as f:
        lines = f.readlines()
    lines.insert(1, f'#include "{include}"\n')
    with open(full, 'w', encoding='utf-8') as f:
        f.writelines(lines)
    return 2


class FloorCheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix='dactyra-floors.')
        copy_tree(self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_check(self):
        return subprocess.run([sys.executable, CHECK, '--root', self.dir], capture_output=True, text=True)

    def test_the_tree_as_it_is_keeps_its_floors(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, '')

    def test_planted_includes(self):
        cases = [
            # file, include, what the check says (None: nothing)
            ('engines/CTypingEngine.cpp', 'practice/CTypingLine.h', 'reaches up from engines/ to practice/'),
            ('results/CKeyHeatMap.cpp', '../aids/CKeyboardView.h', 'from results/ into aids/, which it is kept apart'),
            ('learner/CExerciseRecorder.h', '../practice/CPracticeSession.h', 'from learner/ into practice/, which'),
            ('learner/CLearnerStore.cpp', 'engines/CKeyTable.h', None),
            ('pages/CLessonMenu.cpp', '../aids/CKeyboardView.h', None),
            ('learner/CLearnerStore.cpp', 'CHandsView.h', 'from learner/ into aids/'),
            ('engines/CKeyTable.h', 'CKeyboardView.h', 'reaches up from engines/ to aids/'),
            ('platform/core/CWindow.cpp', 'shell/CMenuBar.h', 'reaches up from platform/ to shell/'),
            ('content/CUserSettings.cpp', '../resources/CResourceRegistry.h', 'reaches across from content/ to resources/'),
            ('pages/CLessonMenu.cpp', 'results/CResultsView.h', 'reaches across from pages/ to results/'),
            ('practice/CTypingLine.cpp', 'engines/KeyboardFacts.h', None),
            ('app/CMainFrame.cpp', 'DialogTemplates.h', None),
            ('pages/CLessonMenu.cpp', 'DialogTemplates.h', 'write its folder'),
        ]
        for path, include, said in cases:
            with self.subTest(path=path, include=include):
                shutil.rmtree(self.dir)
                os.mkdir(self.dir)
                copy_tree(self.dir)
                line = plant(self.dir, path, include)
                result = self.run_check()
                if said is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                    continue
                self.assertEqual(result.returncode, 1, result.stdout)
                first = result.stdout.splitlines()[0]
                self.assertTrue(first.startswith(f'{path}:{line}: "{include}"'), first)
                self.assertIn(said, first)
                self.assertEqual(len(result.stdout.splitlines()), 2, result.stdout)

    def test_a_readme_without_the_floors_line_is_refused(self):
        readme = os.path.join(self.dir, 'README.md')
        with open(readme, encoding='utf-8') as f:
            text = f.read()
        with open(readme, 'w', encoding='utf-8') as f:
            f.write(text.replace('floors:', 'storeys:'))
        result = self.run_check()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('no line starting with "floors:"', result.stderr)


if __name__ == '__main__':
    unittest.main()
