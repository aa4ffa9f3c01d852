#!/usr/bin/env python3
"""Writes the mutated project files that the project reader's replay test opens.

Usage: scripts/make-project-corpus.py FOLDER
FOLDER holds seed projects (seed-*.qbt, saved by the program); each gets the
same number of mutants beside it, made from a fixed random seed so that a rerun
gives the same files: bits flipped, counts and sizes replaced with edge values,
cuts, copied or dropped stretches.
"""
import pathlib
import random
import struct
import sys

MUTANTS_PER_SEED = 16
EDGE_32 = [0, 1, 2, -1, -2, 0x7FFFFFFF, -0x80000000, 0x40000002, 0x10000, 3906, 255, 256]
EDGE_16 = [0, 1, -1, 0x7FFF, -0x8000, 2]


def mutate(data: bytearray, rng: random.Random) -> bytearray:
    out = bytearray(data)
    for _ in range(rng.randint(1, 3)):
        kind = rng.randrange(7)
        if not out:
            break
        at = rng.randrange(len(out))
        if kind == 0:
            for _ in range(rng.randint(1, 8)):
                i = rng.randrange(len(out))
                out[i] ^= 1 << rng.randrange(8)
        elif kind == 1 and at + 4 <= len(out):
            out[at:at + 4] = struct.pack("<i", rng.choice(EDGE_32))
        elif kind == 2 and at + 2 <= len(out):
            out[at:at + 2] = struct.pack("<h", rng.choice(EDGE_16))
        elif kind == 3:
            del out[at:]
        elif kind == 4:
            n = rng.randint(1, 64)
            out[at:at] = out[at:at + n]
        elif kind == 5:
            del out[at:at + rng.randint(1, 64)]
        else:
            n = rng.randint(1, 32)
            out[at:at + n] = bytes(min(n, len(out) - at))
    return out


def main() -> None:
    folder = pathlib.Path(sys.argv[1])
    for seed in sorted(folder.glob("seed-*.qbt")):
        rng = random.Random(seed.name)
        data = bytearray(seed.read_bytes())
        for k in range(MUTANTS_PER_SEED):
            name = seed.name.replace("seed-", "mutant-").replace(".qbt", f"-{k:02d}.qbt")
            (folder / name).write_bytes(mutate(data, rng))


if __name__ == "__main__":
    main()
