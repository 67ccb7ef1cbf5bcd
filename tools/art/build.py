#!/usr/bin/python3
"""Rebuilds the pictures in assets/: all of them, or the families named on the command line."""

import importlib
import sys

FAMILIES = ("world", "characters", "interface")


def main(names):
    unknown = [name for name in names if name not in FAMILIES]
    if unknown:
        sys.exit(f"unknown family {unknown[0]}; choose from {', '.join(FAMILIES)}")
    for name in names or FAMILIES:
        importlib.import_module(name).build()


if __name__ == "__main__":
    main(sys.argv[1:])
