#!/usr/bin/env python3
"""Writes the hosted build of the strela page, the folder to put on any static web server:
the page made with --hosted and its WebAssembly calculator, its web app manifest, its icons
and its service worker. The
worker keeps a copy of every file under a cache named by the program's version and a hash of
the files, so that a changed build is a new cache that waits for the page's "Обновить".

    generate_hosted.py --page index.html --unit1 ui/Unit1.ui --title strela
        --version 0.1.0 --worker web/service_worker.js [--calculator strela-page.wasm]
        --icon 192=icon-192.png --icon 512=icon-512.png --icon maskable=icon-maskable.png
        --output hosted/
"""

import argparse
import hashlib
import json
import os
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "forms"))
import form_facts  # noqa: E402
from generate_page import (HOSTED_CALCULATOR, HOSTED_ICON, HOSTED_MANIFEST,  # noqa: E402
                           HOSTED_WORKER)

PAGE = "index.html"


def manifest(caption, title, icons):
    """The web app manifest: the main window's caption as the name, the program's as the
    short name, started from the page in a window of its own."""
    entries = []
    for size, name in icons.items():
        pixels = "512" if size == "maskable" else size
        entries.append({"src": name, "sizes": f"{pixels}x{pixels}", "type": "image/png",
                        "purpose": "maskable" if size == "maskable" else "any"})
    return json.dumps({"name": caption, "short_name": title, "lang": "ru",
                       "start_url": PAGE, "scope": ".", "display": "standalone",
                       "icons": entries}, ensure_ascii=False, indent=2) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("page", "unit1", "title", "version", "worker", "output"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--icon", action="append", required=True, metavar="SIZE=PNG")
    parser.add_argument("--calculator", help="the page's WebAssembly calculator; by default "
                        f"{HOSTED_CALCULATOR} beside the page")
    arguments = parser.parse_args()

    os.makedirs(arguments.output, exist_ok=True)
    icons = {}
    for entry in arguments.icon:
        size, path = entry.split("=", 1)
        icons[size] = HOSTED_ICON.format(size)
        shutil.copyfile(path, os.path.join(arguments.output, icons[size]))
    shutil.copyfile(arguments.page, os.path.join(arguments.output, PAGE))
    calculator = arguments.calculator or os.path.join(os.path.dirname(arguments.page),
                                                      HOSTED_CALCULATOR)
    shutil.copyfile(calculator, os.path.join(arguments.output, HOSTED_CALCULATOR))
    caption = form_facts.read_form(arguments.unit1).caption
    with open(os.path.join(arguments.output, HOSTED_MANIFEST), "w", encoding="utf-8") as file:
        file.write(manifest(caption, arguments.title, icons))

    files = [PAGE, HOSTED_CALCULATOR, HOSTED_MANIFEST] + list(icons.values())
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(arguments.output, name), "rb") as file:
            digest.update(file.read())
    with open(arguments.worker, encoding="utf-8") as file:
        worker = file.read()
    # The page first: the worker answers the folder's address with it.
    worker = worker.replace("{{version}}", f"{arguments.version}-{digest.hexdigest()[:12]}")
    worker = worker.replace("{{files}}", json.dumps(files))
    with open(os.path.join(arguments.output, HOSTED_WORKER), "w", encoding="utf-8") as file:
        file.write(worker)


if __name__ == "__main__":
    main()
