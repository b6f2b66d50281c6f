#!/usr/bin/env python3
"""The folders of src/ in their layers, and the check that every include keeps to them.

A file may include its own folder and the folders of the layers below its own, never one of its
layer or above: so no folder depends on a folder that depends on it, and the lower layers can be
read, built and tested without the upper ones. A folder missing from the list fails too: a new
home is placed in its layer when it is made. Within a folder, the headers may not include each
other in a circle.

usage: include_layers.py [SRC]   (SRC defaults to the project's src/)
       include_layers.py --self-test   (the check finds each kind of fault in a small tree)
"""
import os
import re
import sys
import tempfile

# Bottom to top; the folders of one layer do not include each other.
LAYERS = [
    ["base"],  # controls, forms, numbers, texts, the catalogue's door
    ["storage"],  # the database connection, its statements and checks, files written whole
    ["formats"],  # readers and writers of foreign files: CSV now
    ["import"],  # the import preview and its refused lines
    ["settings", "calc"],  # settings files and windows; the ticket, its sizing and plan
    ["forex", "exchange"],  # the Forex reference; the exchange's instruments and fetches
    ["volatility"],  # candles, ATR and the excursions they give
    ["journal"],  # the journal's store, entries, schema, CSV and figures
    ["statements", "account", "analysis"],  # broker fills; the account's risk; the analysis
    ["journal_window", "presets"],  # the windows that join the layers below
    ["ui"],  # the main window and the program that links the windows
    ["app", "network", "statement_formats"],  # the Qt skin; the modules loaded late
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE = (".h", ".cpp", ".cpp.in")


def layer_of():
    return {folder: level for level, folders in enumerate(LAYERS) for folder in folders}


def sources(src):
    for folder in sorted(os.listdir(src)):
        top = os.path.join(src, folder)
        if not os.path.isdir(top):
            continue
        for root, _, files in os.walk(top):
            for name in sorted(files):
                if name.endswith(SOURCE):
                    path = os.path.join(root, name)
                    yield folder, os.path.relpath(path, src), path


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return INCLUDE.findall(f.read())


def layer_faults(src):
    level = layer_of()
    faults = []
    for folder in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, folder)) and folder not in level:
            faults.append(f"src/{folder}/ is in no layer: place it in LAYERS")
    for folder, name, path in sources(src):
        for included in includes(path):
            if "/" not in included:
                continue  # a generated header (ui_*.h) or a library's
            target = included.split("/", 1)[0]
            if target == folder or folder not in level:
                continue
            if target not in level:
                faults.append(f"{name} includes {included}: src/{target}/ is in no layer")
            elif level[target] >= level[folder]:
                where = "its own layer" if level[target] == level[folder] else "a higher layer"
                faults.append(f"{name} includes {included}, of {where}")
    return faults


def header_cycles(src):
    graph = {}
    for _, name, path in sources(src):
        if name.endswith(".h"):
            graph[name] = [i for i in includes(path) if i.endswith(".h")]
    faults, state = [], {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in graph.get(node, []):
            if nxt not in graph:
                continue
            if state.get(nxt) == "open":
                circle = trail[trail.index(nxt):] + [nxt]
                faults.append("headers include each other: " + " -> ".join(circle))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return faults


def self_test():
    tree = {
        "base/text.h": '#include "base/numbers.h"\n',
        "base/numbers.h": '#include "base/text.h"\n#include <string>\n',
        "calc/verdict.cpp": '#include "calc/verdict.h"\n#include "base/text.h"\n',
        "calc/verdict.h": "",
        "settings/window.cpp": '#include "calc/verdict.h"\n#include "ui_window.h"\n',
        "journal/store.cpp": '  #  include "account/limits.h"\n',
        "account/limits.h": '#include "journal/store.h"\n#include "spare/x.h"\n',
        "journal/store.h": "",
        "spare/x.h": "",
    }
    expected = [
        "src/spare/ is in no layer: place it in LAYERS",
        "journal/store.cpp includes account/limits.h, of a higher layer",
        "settings/window.cpp includes calc/verdict.h, of its own layer",
        "account/limits.h includes spare/x.h: src/spare/ is in no layer",
        "headers include each other: base/numbers.h -> base/text.h -> base/numbers.h",
    ]
    with tempfile.TemporaryDirectory() as src:
        for name, text in tree.items():
            os.makedirs(os.path.join(src, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(src, name), "w", encoding="utf-8") as f:
                f.write(text)
        found = layer_faults(src) + header_cycles(src)
    if sorted(found) != sorted(expected):
        print("expected:", *expected, "found:", *found, sep="\n")
        return 1
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../src")
    faults = layer_faults(src) + header_cycles(src)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
