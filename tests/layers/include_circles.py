#!/usr/bin/env python3
"""Fails when the sources under the folders given include one another in a
circle. A header and its source file count as one: the unit that a file
names by including its header. The build refuses an include of a layer
above; this refuses a circle inside one.
    include_circles.py ROOT FOLDER...
"""
import os
import re
import sys


def units(root, folders):
    """Each unit (a path without its extension) and the units it includes."""
    edges = {}
    for folder in folders:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(directory, name)
                unit = os.path.splitext(os.path.relpath(path, root))[0]
                with open(path, encoding="utf-8") as source:
                    included = re.findall(r'^\s*#\s*include\s+"([^"]+)"', source.read(), re.MULTILINE)
                edges.setdefault(unit, set()).update(os.path.splitext(i)[0] for i in included)
                edges[unit].discard(unit)
    return edges


def circles(edges):
    """The strongly connected parts of more than one unit (Tarjan's)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(edges.get(unit, ())):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            part = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                part.append(other)
                if other == unit:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return found


def main():
    root, folders = sys.argv[1], sys.argv[2:]
    found = circles(units(root, folders))
    for part in found:
        print("include circle: " + " <-> ".join(part))
    print(f"{len(found)} include circles in {', '.join(folders)}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
