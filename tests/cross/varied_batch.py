#!/usr/bin/env python3
"""Writes a batch of varied calculations for strela-cli, one line of nine tab-separated texts
(A, L, P, dL, D, Q1, sigma, E, alfa) each, written with the decimal mark ".":

- realistic spans around the worked example, each input scaled and written with a varying
  number of digits and in varying forms (plain, with an exponent, with spaces);
- spans whose third case has an exact whole-number root (no wind, no ice, A * sigma whole);
- spans that fault at each line of the run in turn: the store of every load, of term1, term2,
  B and K, the square term of the scan, the sag and the wire length; and lines that fail the
  validity rule or are not numbers.

    varied_batch.py COUNT [SEED]
"""
import random
import sys

WORKED = [0.00012, 200, 500, 0.01, 0.0152, 4.9, 120000000, 82500000000, 0.0000192]


def text(value, rng):
    """One of the forms a user types, for the same number give or take its last digits."""
    digits = rng.randint(1, 17)
    form = rng.randrange(5)
    if form == 0:
        written = f"{value:.{digits}g}"
    elif form == 1:
        written = f"{value:.{digits}e}"
    elif form == 2:
        written = repr(float(value))
    elif form == 3:
        written = f" {value:.{digits}g} "
    else:
        written = f"{value:.{digits}f}" if 0.1 <= abs(value) < 1e15 else f"{value:g}"
    return written


def realistic(rng):
    values = [v * rng.uniform(0.2, 5) for v in WORKED]
    if rng.random() < 0.15:
        values[2] = 0  # no wind
    if rng.random() < 0.15:
        values[3] = 0  # no ice
    if rng.random() < 0.05:
        values[7] = -values[7]  # E negative: every H2 is 0, the sag divides by zero
    return [text(v, rng) for v in values]


def whole_root(rng):
    """No wind and no ice: Q2 = Qvert, and case 3 has the exact root H2 = H1 = A * sigma."""
    tension = rng.randint(1, 100000)
    A = rng.choice([1, 2, 4, 5, 8, 10, 16, 20, 25, 50, 100]) / rng.choice([1, 10, 100, 1000])
    sigma = tension / A
    values = [A, rng.uniform(50, 400), 0, 0, rng.uniform(0.005, 0.03), rng.uniform(0.3, 20),
              sigma, rng.uniform(5e9, 2e11), rng.uniform(1e-5, 3e-5)]
    texts = [text(v, rng) for v in values]
    texts[0], texts[6] = repr(A), repr(sigma)
    return texts


# Inputs that make one line of the run fault; the other inputs stay realistic.
FAULTS = [
    {0: "1e300", 6: "1e300"},                  # H1 = A * sigma
    {3: "1e308", 4: "1.7e308"},                # DDL = 2 dL + D
    {3: "1e160"},                              # AL: DDL^2
    {3: "1.3e152"},                            # Qlda = 9000 AL
    {2: "1e300", 3: "1e10"},                   # Qgor = P * DDL
    {5: "1.7976931348623157e308", 3: "1e150"},  # Qvert = Q1 + Qlda
    {2: "1.5e308", 3: "0.5", 5: "1.5e308"},    # Q2: the root of the sum of squares
    {1: "1e200", 7: "1e200"},                  # term1
    {7: "1e300", 8: "1e300"},                  # term2: EA alfa (T2 - T1)
    {1: "1e160", 7: "1e10"},                   # B
    {0: "1e-300", 6: "1e-300"},                # term1 divides by H1^2 = 0
    {8: "-1e297"},                             # the scan's square term
    {7: "-1"},                                 # every H2 is 0: the sag divides by zero
    {1: "1e150", 7: "1e-146"},                 # the wire length
    {0: "0"}, {1: "-0"}, {4: "0,0"}, {8: "1e-400"},  # the validity rule
    {2: "1e5000"}, {5: "abc"}, {6: ""}, {0: "1.2.3"},  # not numbers
    {2: "1e309"},                              # converts, but the store overflows
]


def faulting(rng):
    texts = realistic(rng)
    for field, value in rng.choice(FAULTS).items():
        texts[field] = value
    return texts


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    makers = [realistic] * 6 + [whole_root] * 2 + [faulting] * 2
    for _ in range(count):
        print("\t".join(rng.choice(makers)(rng)))


if __name__ == "__main__":
    main()
