#!/usr/bin/env python3
"""strela-cli.js under node against the native strela-cli: byte for byte the same output and
the same exit status, on the seeded batch of varied calculations of tests/cross (JSON Lines,
split over the given number of processes) and on a set of single calls in every format.

    cli_compare.py NATIVE_STRELA_CLI STRELA_CLI_JS [CALCULATIONS [PROCESSES]]
"""

import os
import random
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

NAMES = ["A", "L", "P", "dL", "D", "Q1", "sigma", "E", "alfa"]
VARIED_BATCH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cross",
                            "varied_batch.py")
# Texts at the edges of the number syntax, put in place of one input of every tenth line.
ODD_TEXTS = ["", " ", "-", "+", ".", ",", "e5", ".e5", "1e", "1e+", "1e-", "1e400", "1e5000",
             "2e4932", "1e-400", "-0", " 12 ", "1 2", "1,5", "1.5.", "abc", "0x10",
             "1е1", "7420321946270288282", "742032194627028828.20", "12345678901234567890123"]


def calculations(count, rng):
    """The shared batch of varied calculations, with odd texts in every tenth line."""
    batch = subprocess.run([sys.executable, VARIED_BATCH, str(count), "14"],
                           stdout=subprocess.PIPE, check=True, text=True).stdout
    lines = [line.split("\t") for line in batch.splitlines()]
    for texts in lines[::10]:
        texts[rng.randrange(len(texts))] = rng.choice(ODD_TEXTS)
    return lines


def run(command, stdin=b""):
    done = subprocess.run(command, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          check=False)
    return done.returncode, done.stdout, done.stderr


def compare(native, node, arguments, stdin=b""):
    expected = run([native] + arguments, stdin)
    actual = run(["node", node] + arguments, stdin)
    if expected != actual:
        first = next((pair for pair in zip(expected[1].splitlines(), actual[1].splitlines())
                      if pair[0] != pair[1]), (b"", b""))
        at = next((i for i, pair in enumerate(zip(*first)) if pair[0] != pair[1]),
                  min(map(len, first)))
        around = slice(max(0, at - 120), at + 80)
        sys.exit(f"strela-cli {' '.join(arguments)}: node differs from native\n"
                 f"  exit status: {expected[0]} and {actual[0]}\n"
                 f"  first different line, from byte {around.start}:\n"
                 f"    {first[0][around]!r}\n    {first[1][around]!r}\n"
                 f"  errors: {expected[2][:300]!r}\n          {actual[2][:300]!r}")
    return expected


def single_calls(rng, examples):
    calls = [["--help"], ["--version"], ["--format=xml"], ["--decimal-mark=ab"], ["Z=1"],
             ["A=1", "A=2"], ["--jobs=0"], ["--temperatures=1:0:5", "--format=html", "A=1"]]
    worked = [f"{name}={text}" for name, text in zip(NAMES, examples[0])]
    calls.append(["--format=html", "--temperatures=-20:30:10"] + worked)
    for texts in examples:
        mark = rng.choice([".", ","])
        named = [f"{name}={text.replace('.', mark)}" for name, text in zip(NAMES, texts)
                 if rng.random() < 0.9]
        format_options = rng.choice([["--format=table"], ["--format=tsv"], ["--format=json"],
                                     ["--format=tsv", "--header"], ["--format=html"],
                                     ["--format=inputs", "--variant=7"],
                                     ["--format=links", "--base-url=index.html"]])
        calls.append(format_options + [f"--decimal-mark={mark}"] + named)
    return calls


def main():
    native, node = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
    processes = int(sys.argv[4]) if len(sys.argv) > 4 else 2
    rng = random.Random(14)

    lines = ["\t".join(texts) for texts in calculations(count, rng)]
    calls = single_calls(rng, [line.split("\t") for line in lines[:20]])
    for arguments in calls:
        compare(native, node, arguments)

    lines.insert(count // 2, "1\t2\t3")  # a line with the wrong number of fields
    share = (len(lines) + processes - 1) // processes
    batches = [("\n".join(lines[i:i + share]) + "\n").encode()
               for i in range(0, len(lines), share)]
    with ThreadPoolExecutor(processes) as pool:
        results = list(pool.map(
            lambda batch: compare(native, node, ["--format=json", "--decimal-mark=.", "--jobs=4"],
                                  batch),
            batches))
    outcomes = b"".join(result[1] for result in results)
    complete = outcomes.count(b'"message": null, "error": null')
    print(f"strela-cli.js and strela-cli agree byte for byte on {count} calculations "
          f"({complete} complete) and {len(calls)} single calls")


if __name__ == "__main__":
    main()
