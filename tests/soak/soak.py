#!/usr/bin/env python3
"""Runs the program headless on seeded random scripts and checks what a
long session must leave behind.

For every seed, in a scratch folder of its own (all seeds at the same time):
  - the exit status is 0 and nothing in the output is a sanitizer report;
  - the script was run to its end (its last line writes a shot, which must
    exist; every trace line is stamped within the script's time);
  - every user record (*.kxen, *.kxwb) is 876 bytes, and the user list
    parses to its last byte;
  - the peak resident memory of the whole run is not above that of a run of
    the script's first tenth alone (with a little room for the allocator and
    the pages and sizes first seen later). Both peaks are the kernel's count
    at the end of each run, not samples taken while it runs, so neither the
    machine's load nor the moment a sample happens to fall on changes them.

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
# The peaks may differ this much without a leak: allocator caches, the glyph
# cache (up to its bound), the pages first opened after the first tenth and
# the sanitizer's quarantine fill in steps.
RSS_SLACK_KB = 32 * 1024
RSS_SLACK_RATIO = 1.10
# A seed of fewer lines has too short a first tenth to be a baseline.
MIN_LINES_FOR_MEMORY = 200


def program_environment():
    """ASan keeps freed memory aside (256 MB of it by default) to catch late
    uses; that much growth would hide a leak, so a smaller quarantine fills
    within the first tenth of a run."""
    env = os.environ.copy()
    options = env.get("ASAN_OPTIONS", "")
    if "quarantine_size_mb" not in options:
        env["ASAN_OPTIONS"] = (options + ":" if options else "") + "quarantine_size_mb=4"
    return env


def run_program(args, folder, script):
    """Runs the program on script in folder; its exit status and peak
    resident memory in kB (what the kernel counted for the process)."""
    with open(os.path.join(folder, "script.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    command = [args.program, "--screen", "1024x768", "--script", "script.txt", "--trace", "trace.txt"]
    if args.content:
        command += ["--content", args.content]
    with open(os.path.join(folder, "output.txt"), "wb") as out:
        proc = subprocess.Popen(command, cwd=folder, stdout=out, stderr=subprocess.STDOUT,
                                env=program_environment())
        _, wait_status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(wait_status)
    return proc.returncode, usage.ru_maxrss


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
        self.first_peak_kb = None
        self.peak_kb = None
        self.seconds = 0.0

    def run(self):
        os.makedirs(self.folder)
        script = soakgen.generate(self.seed, self.lines)
        start = time.monotonic()
        if self.lines >= MIN_LINES_FOR_MEMORY:
            # The baseline: the same start and the first tenth, in a folder of its own.
            first = os.path.join(self.folder, "first-tenth")
            os.makedirs(first)
            status, self.first_peak_kb = run_program(self.args, first, script[:len(script) // 10] + ["shot end.bmp"])
            if status != 0:
                self.problems.append("the first tenth alone ended with status %d" % status)
            self.check_output(first)
        status, self.peak_kb = run_program(self.args, self.folder, script + ["shot end.bmp"])
        self.seconds = time.monotonic() - start
        self.check(status, script)

    def check_output(self, folder):
        with open(os.path.join(folder, "output.txt"), "rb") as f:
            output = f.read().decode("utf-8", "replace")
        for mark in SANITIZER_MARKS:
            if mark in output:
                self.problems.append("sanitizer output in %s: %s" % (os.path.relpath(folder, self.folder), mark))
                break

    def check(self, status, script):
        folder = self.folder
        if status != 0:
            self.problems.append("exit status %d" % status)
        self.check_output(folder)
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
        if self.first_peak_kb is None:
            return  # too short a run to tell growth from start-up
        if self.peak_kb > self.first_peak_kb * RSS_SLACK_RATIO + RSS_SLACK_KB:
            self.problems.append("peak resident memory grew from %d kB (the first tenth alone) to %d kB" % (
                self.first_peak_kb, self.peak_kb))

    def summary(self):
        rss = ""
        if self.first_peak_kb is not None:
            rss = ", peak resident %d kB for the first tenth alone, %d kB for the whole" % (
                self.first_peak_kb, self.peak_kb)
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
