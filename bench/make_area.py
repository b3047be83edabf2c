#!/usr/bin/env python3
"""Writes an area source of N squares on a grid around the starting square
(285,338,13), every square joined to its neighbours, for the walking
benchmark. Usage: make_area.py N > area.txt"""
import math
import sys

n = int(sys.argv[1]) if len(sys.argv) > 1 else 1200
side = math.ceil(math.sqrt(n))
x0, y0, z = 285 - side // 2, 338 - side // 2, 13
squares = [(x0 + i % side, y0 + i // side) for i in range(n)]
have = set(squares)
print("# generated area for the benchmark")
for (x, y) in squares:
    e = "1" if (x + 1, y) in have else "0"
    w = "1" if (x - 1, y) in have else "0"
    no = "1" if (x, y - 1) in have else "0"
    so = "1" if (x, y + 1) in have else "0"
    print(f"({x},{y},{z})")
    print(f"{e}{w}{no}{so}00 d3 l")
    print(f"Pole {x},{y}")
    print("Wyjścia: " + " ".join(d for d, f in (("wschód", e), ("zachód", w), ("północ", no), ("południe", so)) if f == "1"))
    print("Rozległa równina ciągnie się aż po horyzont. Trawa szumi na wietrze.")
    print("")
