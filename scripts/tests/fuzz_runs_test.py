#!/usr/bin/env python3
"""scripts/fuzz-runs in its solver mode counts a run that a signal it did not
send ends, or that leaves a sanitizer's report on standard error, as a
finding, whatever its exit status says.

The solver it runs is a wrapper of the real Statrun: the first call (the
whole run of the undamaged case) and every call after the third are the
real program as it is; the second runs it and then ends by SIGSEGV; the
third runs it and then writes an AddressSanitizer report and exits 1, as a
sanitizer build does without abort_on_error; the fourth runs it, writes a
report and then hangs, until the tool's time limit kills it. The tool must
name all three, the hang as a hang with the report written before it, and
nothing else of those rounds decides it: the wrapper's real run has
already given its results.

A window solver (a stand-in for Statsolve) that hangs after its whole run
must be named as a hang too, and the tool's default cases must include the
fibre, hinge and spring examples and the window solvers' runs.

Usage: fuzz_runs_test.py STATRUN [--sanitizer]
(--sanitizer: STATRUN is a sanitizer build, run as the tool runs one)
"""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

WRAPPER = """#!/bin/sh
n=$(cat "$FUZZ_TEST_COUNTER" 2>/dev/null || echo 0)
echo $((n + 1)) > "$FUZZ_TEST_COUNTER"
"$FUZZ_TEST_STATRUN" "$@"
rc=$?
case $n in
    1) kill -SEGV $$ ;;
    2) echo "==4242==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000000010" >&2
       exit 1 ;;
    3) echo "==4243==ERROR: AddressSanitizer: stack-use-after-return on address 0x7f0000000020" >&2
       exec sleep 600 ;;
esac
exit $rc
"""


# A window solver that ends well on its first call (the whole run) and hangs
# on every later one: the tool must name the hang, whatever a window
# solver's exit status would have said.
WINDOW_WRAPPER = """#!/bin/sh
n=$(cat "$FUZZ_TEST_COUNTER" 2>/dev/null || echo 0)
echo $((n + 1)) > "$FUZZ_TEST_COUNTER"
[ "$n" = 0 ] && exit 0
exec sleep 600
"""


def window_solver_hang(scratch, env):
    bindir = os.path.join(scratch, "window-bin")
    os.mkdir(bindir)
    wrapper = os.path.join(bindir, "Statsolve")
    with open(wrapper, "w") as f:
        f.write(WINDOW_WRAPPER)
    os.chmod(wrapper, 0o755)
    env = dict(env, FUZZ_TEST_COUNTER=os.path.join(scratch, "window-calls"))
    p = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "fuzz-runs"), "--programs", "Statsolve",
                        "--rounds", "1", "--seed", "3", "--bin", bindir, "--timeout", "3"],
                       env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    out = p.stdout.decode(errors="replace")
    if p.returncode == 1 and any(line.startswith("FINDING round 0 Statsolve ") and "a hang" in line
                                 for line in out.splitlines()):
        return []
    print(out)
    return ["a window solver's run that hangs is not named as a hang"]


def yielding_cases_covered():
    """The cases the solver mode damages by default: the fibre, hinge and
    spring examples and both window solvers' runs."""
    p = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "fuzz-runs"), "--help"],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    out = "".join(p.stdout.decode(errors="replace").split())   # the help wraps its lines
    missing = [c for c in ("Statrun-fibre", "Statrun-hinge", "Statsolve", "Dynsolve-fibre") if c not in out]
    return [f"the solver mode does not damage {', '.join(missing)}"] if missing else []


def main():
    statrun = os.path.abspath(sys.argv[1])
    sanitizer = ["--sanitizer"] if "--sanitizer" in sys.argv[2:] else []
    scratch = tempfile.mkdtemp(prefix="fuzz-runs-test-")
    try:
        bindir = os.path.join(scratch, "bin")
        os.mkdir(bindir)
        wrapper = os.path.join(bindir, "Statrun")
        with open(wrapper, "w") as f:
            f.write(WRAPPER)
        os.chmod(wrapper, 0o755)
        # The tool keeps its rounds below the system's temporary folder: here,
        # below this test's own.
        tool_tmp = os.path.join(scratch, "tmp")
        os.mkdir(tool_tmp)
        env = dict(os.environ, TMPDIR=tool_tmp, FUZZ_TEST_STATRUN=statrun,
                   FUZZ_TEST_COUNTER=os.path.join(scratch, "calls"))
        p = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "fuzz-runs"), "--programs", "Statrun",
                            "--rounds", "3", "--seed", "3", "--bin", bindir,
                            "--timeout", "20"] + sanitizer,
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
        out = p.stdout.decode(errors="replace")
        failures = []
        if p.returncode != 1:
            failures.append(f"exit status {p.returncode}, expected 1 (findings)")
        if "findings: 3;" not in out:
            failures.append("the three faulty rounds are not counted as three findings")
        rounds = [line for line in out.splitlines() if line.startswith("FINDING round ")]
        if not any(line.startswith("FINDING round 0 ") and "ended by signal 11" in line for line in rounds):
            failures.append("the run ended by SIGSEGV is not named as a signal")
        if not any(line.startswith("FINDING round 1 ") and "sanitizer report" in line for line in rounds):
            failures.append("the run with a sanitizer report is not named as one")
        if not any(line.startswith("FINDING round 2 ") and "a hang" in line and "sanitizer report" in line
                   for line in rounds):
            failures.append("the run that hangs after a sanitizer report is not named as a hang with the report")
        failures += window_solver_hang(scratch, env)
        failures += yielding_cases_covered()
        if failures:
            print(out)
            for f in failures:
                print("FAILED:", f)
            return 1
        print("fuzz-runs counts the signal, the sanitizer report and the hang as findings, a window solver's "
              "hang too, and damages the fibre, hinge and spring cases and the window solvers' runs")
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
