#!/usr/bin/env python3
"""Writes a text source FACTOR times the size of SOURCE (its lines that are
not comments): generated keyed texts (a key line, three text lines, an
empty line) followed by SOURCE itself, so that every key of the original
stands behind them.
Usage: grow_texts.py SOURCE FACTOR > grown.txt"""
import sys

source = open(sys.argv[1], encoding="utf-8").read()
factor = float(sys.argv[2]) if len(sys.argv) > 2 else 10
base = sum(len(l.encode("utf-8")) + 1 for l in source.split("\n") if not l.startswith("#"))
words = ["kamień", "droga", "wiatr", "ściana", "źródło", "gród", "łąka", "żuraw",
         "most", "brzeg", "dąb", "cień", "mgła", "wieża", "pole", "rzeka"]
out, size, n = [], 0, 0
while size + base < factor * base:
    n += 1
    lines = [f"gen{n:05d}"]
    for k in range(3):
        w = [words[(n * 7 + k * 3 + j) % len(words)] for j in range(9)]
        lines.append(" ".join(w).capitalize() + ".")
    lines.append("")
    block = "\n".join(lines) + "\n"
    out.append(block)
    size += len(block.encode("utf-8"))
sys.stdout.write("# generated keyed texts for the benchmark\n" + "".join(out) + source)
