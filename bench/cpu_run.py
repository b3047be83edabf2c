#!/usr/bin/env python3
"""Runs one program with its standard input read from a file and its output
discarded, and prints the CPU time of that process (user + system, in
seconds, as the kernel counts it, to the microsecond). Its peak memory is
not told here: the child of this interpreter starts with the interpreter's
own memory counted (walk_bench.sh measures it with /usr/bin/time).
Usage: cpu_run.py INPUT DIR PROGRAM [ARGS...]   (DIR: the working directory)"""
import os
import sys

inp, cwd, cmd = sys.argv[1], sys.argv[2], sys.argv[3:]
pid = os.fork()
if pid == 0:
    os.chdir(cwd)
    os.dup2(os.open(inp, os.O_RDONLY), 0)
    null = os.open(os.devnull, os.O_WRONLY)
    os.dup2(null, 1)
    os.dup2(null, 2)
    os.execvp(cmd[0], cmd)
_, status, ru = os.wait4(pid, 0)
print(f"{ru.ru_utime + ru.ru_stime:.6f}")
