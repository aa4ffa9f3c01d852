#!/usr/bin/env python3
"""Writes the four language files of the program from the caption table.

The table i18n/captions.tsv (UTF-8, tab-separated, one header line) holds one
row per caption: its number, then the French, English, Spanish and German
texts. Each language file holds one caption per line, caption 0 first, in
Windows-1252 with CR LF line ends, and ends with a line break. The program
folds every pair of line breaks into one when it reads a file, so an empty
caption is written as two empty lines. Every number from 0 to at least 2050
gets its line, so that the numbering holds.

Usage: make-language-files.py [--table PATH] [--out FOLDER]
"""

import argparse
import os
import sys

LANGUAGES = [  # column of the table, file name
    (1, "Français.txt"),
    (2, "English.txt"),
    (3, "Spanish.txt"),
    (4, "Deutsch.txt"),
]
LAST_CAPTION = 2050  # the program reads captions 0 to 2050
ENCODING = "cp1252"
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TABLE = os.path.join(HERE, "..", "i18n", "captions.tsv")
DEFAULT_OUT = os.path.join(HERE, "..", "resources", "Langue")


class TableError(Exception):
    pass


def read_table(path):
    """Returns {number: [french, english, spanish, german]}."""
    captions = {}
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for line_number, line in enumerate(lines[1:], start=2):
        if "\r" in line:
            raise TableError(f"{path}:{line_number}: carriage return in a caption")
        fields = line.split("\t")
        if len(fields) != 5:
            raise TableError(f"{path}:{line_number}: {len(fields)} fields instead of 5")
        try:
            number = int(fields[0])
        except ValueError:
            raise TableError(f"{path}:{line_number}: caption number '{fields[0]}'") from None
        if number < 0:
            raise TableError(f"{path}:{line_number}: negative caption number")
        if number in captions:
            raise TableError(f"{path}:{line_number}: caption {number} given twice")
        for text in fields[1:]:
            try:
                text.encode(ENCODING)
            except UnicodeEncodeError as e:
                raise TableError(f"{path}:{line_number}: not in Windows-1252: {e}") from None
        captions[number] = fields[1:]
    return captions


def language_file_bytes(captions, column):
    """The file of one language: each caption on its line, an empty caption as
    two empty lines, and a final line break."""
    last = max([LAST_CAPTION] + list(captions))
    lines = []
    for number in range(last + 1):
        text = captions.get(number, [""] * 4)[column - 1]
        lines.extend([text] if text else ["", ""])
    return ("\r\n".join(lines) + "\r\n").encode(ENCODING)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default=DEFAULT_TABLE)
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args(argv)
    try:
        captions = read_table(args.table)
    except (OSError, TableError) as e:
        print(f"make-language-files: {e}", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    for column, name in LANGUAGES:
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(language_file_bytes(captions, column))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
