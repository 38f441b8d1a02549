#!/usr/bin/env python3
"""Runs the program headless on seeded random scripts and checks what a
long session must leave behind.

For every seed, in a scratch folder of its own (all seeds at the same time):
  - the exit status is 0 and nothing in the output is a sanitizer report;
  - the script was run to its end (its last line writes a shot, which must
    exist; every trace line is stamped within the script's time);
  - every user record (*.kxen, *.kxwb) is 876 bytes, and the user list
    parses to its last byte;
  - resident memory in the last tenth of the run is not above the first
    tenth's (with a little room for the allocator).

    soak.py --program build-sanitize/run/dactyra --lines 20000 --seeds 4
    soak.py --program build/run/dactyra --lines 1000000 --seeds 8 --first-seed 100

--lines is the total, shared among the seeds. A failing seed's folder is
kept and named; the status is 1 then.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soakgen  # noqa: E402

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer")
RECORD_SIZE = 876
# Resident memory may differ this much between the two tenths without a
# leak: allocator caches, the glyph cache (every size the settings page
# offers) and the sanitizer's quarantine fill in steps.
RSS_SLACK_KB = 32 * 1024
RSS_SLACK_RATIO = 1.10


def program_environment():
    """ASan keeps freed memory aside (256 MB of it by default) to catch late
    uses; that much growth would hide a leak, so a smaller quarantine fills
    within the first tenth of a run."""
    env = os.environ.copy()
    options = env.get("ASAN_OPTIONS", "")
    if "quarantine_size_mb" not in options:
        env["ASAN_OPTIONS"] = (options + ":" if options else "") + "quarantine_size_mb=4"
    return env


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def list_parses(data):
    """The user list's records (a length byte, then the name) fill it exactly."""
    pos = 0
    while pos < len(data):
        pos += 1 + data[pos]
    return pos == len(data)


def script_time_ms(lines):
    return sum(int(line.split()[1]) for line in lines if line.startswith("wait "))


class SeedRun:
    def __init__(self, args, seed, lines, root):
        self.args = args
        self.seed = seed
        self.lines = lines
        self.folder = os.path.join(root, "seed-%d" % seed)
        self.problems = []
        self.samples = []
        self.seconds = 0.0

    def run(self):
        os.makedirs(self.folder)
        script = soakgen.generate(self.seed, self.lines) + ["shot end.bmp"]
        with open(os.path.join(self.folder, "script.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(script) + "\n")
        command = [self.args.program, "--screen", "1024x768", "--script", "script.txt", "--trace", "trace.txt"]
        if self.args.content:
            command += ["--content", self.args.content]
        start = time.monotonic()
        with open(os.path.join(self.folder, "output.txt"), "wb") as out:
            proc = subprocess.Popen(command, cwd=self.folder, stdout=out, stderr=subprocess.STDOUT,
                                    env=program_environment())
            while proc.poll() is None:
                kb = resident_kb(proc.pid)
                if kb is not None:
                    self.samples.append(kb)
                time.sleep(0.05)
        self.seconds = time.monotonic() - start
        self.check(proc.returncode, script)

    def check(self, status, script):
        folder = self.folder
        if status != 0:
            self.problems.append("exit status %d" % status)
        with open(os.path.join(folder, "output.txt"), "rb") as f:
            output = f.read().decode("utf-8", "replace")
        for mark in SANITIZER_MARKS:
            if mark in output:
                self.problems.append("sanitizer output: " + mark)
                break
        if not os.path.exists(os.path.join(folder, "end.bmp")):
            self.problems.append("the script did not reach its end")
        end_ms = script_time_ms(script)
        try:
            with open(os.path.join(folder, "trace.txt"), encoding="utf-8", errors="replace") as f:
                for line in f:
                    stamp = re.match(r"(\d+)", line)
                    if not stamp or int(stamp.group(1)) > end_ms:
                        self.problems.append("trace line outside the script's time: " + line.strip()[:80])
                        break
        except OSError:
            self.problems.append("no trace")
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.endswith((".kxen", ".kxwb")) and os.path.getsize(path) != RECORD_SIZE:
                self.problems.append("%s is %d bytes" % (name, os.path.getsize(path)))
        try:
            with open(os.path.join(folder, "TypeName.ini"), "rb") as f:
                if not list_parses(f.read()):
                    self.problems.append("the user list does not parse")
        except OSError:
            self.problems.append("no user list")
        self.check_memory()

    def check_memory(self):
        n = len(self.samples)
        if n < 20:
            return  # too short a run to tell growth from start-up
        tenth = n // 10
        first = max(self.samples[:tenth])
        last = max(self.samples[-tenth:])
        if last > first * RSS_SLACK_RATIO + RSS_SLACK_KB:
            self.problems.append("resident memory grew from %d kB to %d kB" % (first, last))

    def summary(self):
        rss = ""
        tenth = len(self.samples) // 10
        if tenth:
            rss = ", resident %d kB in the first tenth, %d kB in the last" % (
                max(self.samples[:tenth]), max(self.samples[-tenth:]))
        state = "ok" if not self.problems else "FAILED: " + "; ".join(self.problems)
        return "soak seed %d: %d lines in %.1f s%s: %s" % (self.seed, self.lines, self.seconds, rss, state)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the built program")
    parser.add_argument("--content", help="content folder (default: beside the program)")
    parser.add_argument("--lines", type=int, default=20000, help="script lines in all (default 20000)")
    parser.add_argument("--seeds", type=int, default=4, help="seeds run at the same time (default 4)")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--keep", action="store_true", help="keep every seed's folder")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)

    root = tempfile.mkdtemp(prefix="dactyra-soak.")
    per_seed = max(1, args.lines // args.seeds)
    runs = [SeedRun(args, args.first_seed + i, per_seed, root) for i in range(args.seeds)]
    threads = [threading.Thread(target=r.run) for r in runs]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    failed = False
    for r in runs:
        print(r.summary())
        if r.problems:
            failed = True
            print("  kept: " + r.folder)
        elif not args.keep:
            shutil.rmtree(r.folder, ignore_errors=True)
    if not failed and not args.keep:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
