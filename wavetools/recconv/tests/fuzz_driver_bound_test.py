#!/usr/bin/env python3
"""The readers' driver of Recconv refuses what the dialog's output command
refuses: asked for 140,000 samples of a record that holds them, more than the
wave readers take (131,072), it writes no wave and says it refused; asked for
1,000 it writes them.

Usage: fuzz_driver_bound_test.py FUZZ_RECCONV
"""
import os
import shutil
import subprocess
import sys
import tempfile


def knet_record(n):
    """17 header lines, then the counts 1..n eight to a line."""
    lines = [f"Header line {h}" for h in range(1, 18)]
    lines += [" ".join(str(k) for k in range(i, min(i + 8, n + 1))) for i in range(1, n + 1, 8)]
    return ("\n".join(lines) + "\n").encode()


def main():
    driver = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix="fuzz-recconv-bound-")
    failures = []
    try:
        record = os.path.join(scratch, "record.ns")
        with open(record, "wb") as f:
            f.write(knet_record(140000))
        wave = os.path.join(scratch, "record.dat")
        for count, written in (("140000", False), ("1000", True)):
            if os.path.exists(wave):
                os.remove(wave)
            p = subprocess.run([driver, record, scratch, count, "0.01", "1", "17", "0"], cwd=scratch,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
            out = p.stdout.decode(errors="replace")
            if p.returncode != 0:
                failures.append(f"{count}: exit status {p.returncode}: {p.stderr.decode(errors='replace')}")
            if os.path.exists(wave) != written:
                failures.append(f"{count} samples: the wave is {'not ' if written else ''}written: {out}")
            if not written and "refused" not in out:
                failures.append(f"{count} samples: no refusal said: {out}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for f in failures:
        print("FAILED:", f)
    if not failures:
        print("the driver refuses the samples the dialog refuses and writes the others")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
