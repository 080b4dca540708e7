#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own, when Qt is included below
the front ends, or when the project's headers include one another in a loop.

The layers from the bottom: platform/, calc/, numbers/, report/, session/; then the front
ends ui/, cli/ and web/, which use the layers but not one another; bench/ and fuzz/ stand on
top as tools. forms/, the facts of the windows' forms, stands on nothing, and report/ and
everything above it may show them.
    scripts/check-layers.py [ROOT]
"""
import pathlib
import re
import sys

LOWER = {
    "platform": set(),
    "forms": set(),
    "calc": {"platform"},
    "numbers": {"platform"},
    "report": {"platform", "forms", "calc", "numbers"},
    "session": {"platform", "forms", "calc", "numbers", "report"},
}
CORE = set(LOWER) | {"session"}
ALLOWED = dict(LOWER)
ALLOWED["ui"] = CORE
ALLOWED["cli"] = CORE
ALLOWED["web"] = CORE | {"cli"}  # strela-cli.js is the command-line tool built for node
ALLOWED["bench"] = CORE | {"cli"}
ALLOWED["fuzz"] = CORE | {"cli"}
QT_LAYERS = {"ui"}

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')
INCLUDED_PATH = re.compile(r'^\s*#\s*include\s+"([a-z_]+/[^"]+)"')
QT_INCLUDE = re.compile(r"^\s*#\s*include\s+<Q[A-Za-z]|^\s*#\s*include\s+<qt", re.I)


def problems(root):
    for layer, allowed in ALLOWED.items():
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                where = f"{path.relative_to(root)}:{number}"
                used = PROJECT_INCLUDE.match(line)
                if used and used.group(1) != layer and used.group(1) not in allowed:
                    yield f"{where}: {layer}/ includes from {used.group(1)}/"
                if layer not in QT_LAYERS and QT_INCLUDE.match(line):
                    yield f"{where}: Qt below the front ends"


def include_loops(root):
    """Each loop of includes among the headers, once, from its first header in sorted order."""
    includes = {}
    for layer in ALLOWED:
        for path in sorted((root / layer).rglob("*.h")):
            name = str(path.relative_to(root))
            includes[name] = [m.group(1) for line in path.read_text(encoding="utf-8").splitlines()
                              if (m := INCLUDED_PATH.match(line))]
    done, on_path = set(), []

    def visit(name):
        if name in on_path:
            yield on_path[on_path.index(name):] + [name]
            return
        if name in done or name not in includes:
            return
        on_path.append(name)
        for included in includes[name]:
            yield from visit(included)
        on_path.pop()
        done.add(name)

    for name in sorted(includes):
        for loop in visit(name):
            yield "include loop: " + " -> ".join(loop)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(problems(root)) + list(include_loops(root))
    for problem in found:
        print(problem)
    print(f"layers: {len(found)} include(s) against the layers or in a loop")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
