#!/usr/bin/python3
# Runs the system's Orca with its debug log written line by line, so that whoever reads the log sees
# each utterance as soon as Orca has spoken it (Orca itself writes the log through a buffer).
# Usage: orca_run.py LOG [ORCA OPTIONS...]
import builtins
import runpy
import sys

log = sys.argv[1]
system_open = builtins.open


def open_log_by_lines(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return system_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_log_by_lines
sys.argv = ["orca", f"--debug-file={log}", *sys.argv[2:]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
