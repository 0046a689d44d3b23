#!/usr/bin/env python3
"""Checks the include rules between the code's folders (docs/architecture.md, "What each area may include"):
the engine includes nothing above it; game/core includes game/world and game/ui headers only where the document
lists the pair with its reason; the folders of game/core include each other in no circle; and the parts
(engine, game/core, game/world, game/ui, services, consent, sdk, demo, app) include each other in no circle
once the listed upward includes of game/core are set aside; the areas of game/world include each other's headers
from their own headers in no circle (sources may reach any area's managers and pieces). Exits 1 and names every
breach."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = ("engine", "game", "services", "consent", "sdk", "demo", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# Listed exceptions: lines "- `core/...` -> `world/...` ..." in the document's section of them.
ALLOWED = re.compile(r"^- `(core/[^`]+)` -> `((?:world|ui)/[^`]+)`", re.MULTILINE)


def source_files():
    for top in SOURCES:
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), ROOT)


def resolve(path, include):
    """The repository path an include names: relative to the file, the root, or game/ (the include paths)."""
    for base in (os.path.dirname(path), "", "game"):
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(os.path.join(ROOT, candidate)):
            return candidate
    return None


def folder_of(path):
    return os.path.dirname(path)


def part_of(path):
    """engine, app, ... or game/core, game/world, game/ui."""
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "game" and len(parts) > 2 else parts[0]


def world_area_of(path):
    """game/world/<area>/... gives the area; a file directly in game/world has none."""
    parts = path.split("/")
    return parts[2] if len(parts) > 3 else None


def main():
    with open(os.path.join(ROOT, "docs", "architecture.md"), encoding="utf-8") as doc:
        allowed = set(ALLOWED.findall(doc.read()))
    breaches = []
    core_edges, part_edges, world_header_edges = {}, {}, {}
    used_exceptions = set()
    for path in sorted(source_files()):
        with open(os.path.join(ROOT, path), encoding="utf-8") as source:
            includes = INCLUDE.findall(source.read())
        for include in includes:
            target = resolve(path, include)
            if target is None:
                continue
            if path.startswith("engine/") and not target.startswith("engine/"):
                breaches.append(f"{path}: the engine includes {target}")
            if path.startswith("game/core/") and target.startswith(("game/world/", "game/ui/")):
                pair = (path[len("game/"):], target[len("game/"):])
                if pair in allowed:
                    used_exceptions.add(pair)
                else:
                    breaches.append(f"{path}: core includes {target}, which the document does not list")
            if (path[len("game/"):], target[len("game/"):]) in allowed:
                continue
            source_folder, target_folder = folder_of(path), folder_of(target)
            if source_folder != target_folder and source_folder.startswith("game/core/"):
                if target_folder.startswith("game/core/"):
                    core_edges.setdefault(source_folder, {}).setdefault(target_folder, []).append((path, target))
            if path.endswith(".h") and path.startswith("game/world/") and target.startswith("game/world/"):
                source_area, target_area = world_area_of(path), world_area_of(target)
                if source_area and target_area and source_area != target_area:
                    world_header_edges.setdefault(source_area, {}).setdefault(target_area, []).append((path, target))
            source_part, target_part = part_of(path), part_of(target)
            if source_part != target_part:
                part_edges.setdefault(source_part, {}).setdefault(target_part, []).append((path, target))
    for pair in sorted(allowed - used_exceptions):
        breaches.append(f"docs/architecture.md lists {pair[0]} -> {pair[1]}, which is no longer included")
    breaches += circles(core_edges) + circles(part_edges) + circles(world_header_edges)
    for breach in breaches:
        print(breach)
    if breaches:
        print(f"{len(breaches)} include rule breach(es)")
        return 1
    print(f"include rules kept: {len(allowed)} listed upward includes of game/core, no circle among its folders "
          "or between the parts, none between the world areas' headers")
    return 0


def circles(edges):
    """Every group of folders that reach each other (Tarjan's strongly connected components), with one
    include per link of a circle so that it can be found."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]
    sys.setrecursionlimit(10000)

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in edges.get(node, {}):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    found = []
    for group in groups:
        members = set(group)
        links = []
        for source in group:
            for target, files in sorted(edges.get(source, {}).items()):
                if target in members:
                    links.append(f"    {files[0][0]} -> {files[0][1]}")
        found.append("include circle between " + ", ".join(group) + ":\n" + "\n".join(links))
    return found


if __name__ == "__main__":
    sys.exit(main())
