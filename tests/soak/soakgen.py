#!/usr/bin/env python3
"""Seeded random scripts for the program's script driver.

A script logs a learner in and then wanders over every page and exercise of
both courses: the menu bar, the lesson list and its start button, the
exercise and free-practice lists, the settings buttons, the about box, and
between them random keys, typed text, input-method text, character codes,
clicks, double clicks, drags, focus changes and waits (now and then long
enough for a practice clock to run out). The same seed always gives the same
script.

It never clicks the caption bar (its close box would end the run early) and
never holds Alt (Alt+F4 would too).

    soakgen.py SEED LINES > script.txt
"""
import random
import sys

SCREEN_W, SCREEN_H = 1024, 768

KEYS = (["RETURN", "BACK", "SPACE", "TAB", "ESCAPE", "LEFT", "RIGHT", "UP", "DOWN", "HOME", "END",
         "DELETE", "INSERT", "PAGEUP", "PAGEDOWN", "CAPSLOCK", "NUMLOCK", "ADD", "MULTIPLY"]
        + ["F%d" % n for n in range(1, 13)]
        + [chr(c) for c in range(ord("A"), ord("Z") + 1)]
        + [str(d) for d in range(10)]
        + ["OEM_1", "OEM_2", "OEM_3", "OEM_4", "OEM_5", "OEM_6", "OEM_7", "OEM_PLUS", "OEM_MINUS",
           "OEM_COMMA", "OEM_PERIOD", "NUMPAD0", "NUMPAD5"])
TYPED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ;,./'[]-=`\\!@#$%^&*()_+{}:\"<>?|~"
WORDS = ["the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "asdf", "jkl;", "fj", "gh"]
CHINESE = "的一是了我不人在他有这个上们来到时大地为子中你说生国年着就那和要她出也得里后自以会家可下而过天去能对小多然于心学么之都好看起发当没成只如事把还用第样道想作种开美总从无情己面最女但现前些所同日手又行意动方期它头经长儿回位分爱老因很给名法间斯知世什两次使身者被高已亲其进此话常与活正感"
WUBI_LETTERS = "abcdefghijklmnopqrstuvwxy"


class ScriptWriter:
    def __init__(self, seed):
        self.rnd = random.Random(seed)
        self.lines = []

    def add(self, *lines):
        self.lines.extend(lines)

    # --- places of the program on a 1024 x 768 screen ---
    def menu_item(self, n):
        self.add("click %d 45" % (75 + 120 * n), "wait 600")

    def lesson(self, n, double=False):
        self.add("%s 60 %d" % ("dblclick" if double else "click", 148 + 20 * n), "wait 600")

    def start_button(self):
        self.add("click 974 718", "wait 600")

    def exercise_entry(self, n):
        self.add("click 919 %d" % (600 + 20 * n), "wait 600")

    def free_practice_entry(self, n):
        self.add("click 924 %d" % (618 + 20 * n), "wait 600")

    def settings_button(self):
        # Buttons and switches of the settings page, from its top left.
        x, y = self.rnd.choice([(225, 245), (257, 245), (225, 305), (257, 305), (225, 365), (257, 365),
                                (247, 65), (247, 125), (247, 185), (240, 425)])
        self.add("click %d %d" % (50 + x, 65 + 69 + y), "wait 100")

    def about_box(self):
        self.add("click 20 20", "wait 300", "key RETURN", "wait 100")

    # --- what a restless learner does ---
    def point(self):
        return self.rnd.randrange(SCREEN_W), self.rnd.randrange(30, SCREEN_H)

    def navigate(self):
        r = self.rnd
        choice = r.randrange(9)
        if choice == 0:
            self.menu_item(r.randrange(6))
        elif choice == 1:
            self.menu_item(1)
            self.lesson(r.randrange(20))
            self.start_button()
        elif choice == 2:
            self.menu_item(1)
            self.lesson(r.randrange(20), double=True)
        elif choice == 3:
            self.exercise_entry(r.randrange(7))
        elif choice == 4:
            self.menu_item(2)
            self.free_practice_entry(r.randrange(4))
        elif choice == 5:
            self.menu_item(4)
            for _ in range(r.randrange(1, 4)):
                self.settings_button()
        elif choice == 6:
            self.menu_item(5)
        elif choice == 7:
            self.about_box()
        else:
            self.menu_item(r.choice([0, 3]))

    def type_text(self):
        r = self.rnd
        if r.random() < 0.5:
            text = " ".join(r.choice(WORDS) for _ in range(r.randrange(1, 6)))
        elif r.random() < 0.5:
            text = "".join(r.choice(WUBI_LETTERS) for _ in range(r.randrange(1, 12)))
        else:
            text = "".join(r.choice(TYPED) for _ in range(r.randrange(1, 30)))
        if not text.strip():
            text = "x" + text  # the driver takes a line of spaces for no text
        self.add("type " + text)

    def input_method(self):
        r = self.rnd
        text = "".join(r.choice(CHINESE) for _ in range(r.randrange(1, 8)))
        if r.random() < 0.2:
            text += r.choice(["abc", "\x1b", "\t", "/x", "\\y"])
        self.add("text " + text)

    def wait(self):
        r = self.rnd
        x = r.random()
        if x < 0.75:
            ms = r.randrange(0, 700)
        elif x < 0.97:
            ms = r.randrange(700, 6000)
        else:
            ms = r.randrange(30000, 70000)  # a practice clock may run out
        self.add("wait %d" % ms)

    def drag(self):
        x, y = self.point()
        self.add("press %d %d" % (x, y))
        for _ in range(self.rnd.randrange(1, 5)):
            x, y = self.point()
            self.add("move %d %d" % (x, y))
        self.add("release %d %d" % self.point())

    def chord(self):
        r = self.rnd
        held = r.choice(["SHIFT", "CONTROL"])
        self.add("down " + held, "key " + r.choice(KEYS), "up " + held)

    def step(self):
        r = self.rnd
        x = r.random()
        if x < 0.12:
            self.navigate()
        elif x < 0.34:
            self.type_text()
        elif x < 0.40:
            self.input_method()
        elif x < 0.56:
            self.add("key " + r.choice(KEYS))
        elif x < 0.59:
            self.add("char %d" % r.randrange(1, 256))
        elif x < 0.69:
            self.add("click %d %d" % self.point())
        elif x < 0.72:
            self.add("dblclick %d %d" % self.point())
        elif x < 0.75:
            self.drag()
        elif x < 0.77:
            self.chord()
        elif x < 0.78:
            self.add("focus out", "wait %d" % r.randrange(0, 300), "focus in")
        else:
            self.wait()


def generate(seed, lines):
    """The script of a seed: about `lines` lines, the login first."""
    w = ScriptWriter(seed)
    w.add("# soak script, seed %d" % seed, "key RETURN", "type Soak", "key RETURN", "wait 100")
    while len(w.lines) < lines:
        w.step()
    return w.lines


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    sys.stdout.write("\n".join(generate(int(sys.argv[1]), int(sys.argv[2]))) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
