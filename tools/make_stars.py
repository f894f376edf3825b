#!/usr/bin/python3
"""Generates stars/StarsData.cpp, the compiled-in star catalogue and
constellation figures, from the Bright Star Catalogue (5th revised edition)
and the IAU-chart stick figures in tools/data/stars.

    /usr/bin/python3 tools/make_stars.py [inputs folder] [output .cpp]

With no argument it reads tools/data/stars and rewrites stars/StarsData.cpp.

Figure stars are joined to their catalogue record by HIP -> HR -> BSC5 and
carry the HD number of that record: the cross-index's own HD column names the
wrong star of a pair in a few places and misses some numbers altogether.

Each figure's unique segments are cut into polylines with as few pen-ups as
the figure's graph allows; when the node count wanted for the figure
(constellation_names.tsv) can be reached by cutting some polylines further,
that cut is taken. No segment is ever invented or dropped to reach a count.
"""

import collections
import csv
import gzip
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# Figures drawn node for node as the program has always drawn them (0 = pen-up).
# Their segment sets are checked against the public figures below.
FIXED_FIGURES = {
    "And": [0, 12533, 6860, 3627, 358, 0, 5516, 4502, 3546, 3627, 3369, 6860, 5448, 4727, 6811, 9927,
            0, 3369, 222173, 222439, 222107, 0, 222173, 217675],
    "Vol": [0, 78045, 71878, 68520, 57623, 55865, 68520, 78045],
    "Vul": [0, 183439, 188260],
}

# Stars that stand twice in a row in their figure's group of the star list.
# The duplicates are identical entries, so star picking never sees them.
DOUBLE_ENTRIES = [("Cen", 118716), ("Cep", 216228), ("Her", 153808), ("Lep", 36673),
                  ("Oph", 155125), ("Sgr", 169916), ("UMa", 84999)]


def read_bsc5(path):
    """HR -> record dict, positional records only, from the gzip-compressed file."""
    out = {}
    with gzip.open(path, "rt", encoding="latin-1") as f:
        for line in f:
            l = line.rstrip("\n").ljust(197)
            hr = int(l[0:4])
            if not l[75:77].strip():
                continue  # placeholder without a position
            ra_h, ra_m, ra_s = int(l[75:77]), int(l[77:79]), float(l[79:83])
            sign = -1 if l[83] == "-" else 1  # the sign has its own byte: -00 17 57 stays south
            de_d, de_m, de_s = int(l[84:86]), int(l[86:88]), int(l[88:90])
            ra = (ra_h + ra_m / 60 + ra_s / 3600) * 15
            de = sign * (de_d + de_m / 60 + de_s / 3600)
            bv = l[109:114].strip()
            flam = l[4:7].strip()
            bayer = l[7:11].rstrip()
            cons = l[11:14].strip()
            out[hr] = {
                "bs": hr,
                "hd": int(l[25:31]),
                "ar": round_half_even(ra * 100000),
                "de": round_half_even(de * 100000),
                "pmar": round_half_even(float(l[148:154]) * 1000),
                "pmde": round_half_even(float(l[154:160]) * 1000),
                "mv": round_half_even(float(l[102:107]) * 100),
                "b_v": round_half_even(float(bv) * 100) if bv else 0,
                "has_bv": bool(bv),
                "cons": cons if (flam or bayer.strip()) else "",
                "flam": int(flam) if flam else 0,
                "bayer": bayer.strip() and bayer,
                "sp": l[127:147].strip(),
            }
    return out


def round_half_even(x):
    return int(round(x))  # Python's round() is half-to-even


def read_names(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            abbr, name, blanks, en, no, page, size = line.rstrip("\n").split("\t")
            rows.append({"abbr": abbr, "Name": name + " " * int(blanks),
                         "Name_EN": en.replace("|", " "), "Name_NO": no, "page": page,
                         "size": int(size)})
    return rows


def segments_of(polylines):
    """Unique undirected segments in order of appearance, oriented as first seen."""
    seen, segs = set(), []
    for pl in polylines:
        for a, b in zip(pl, pl[1:]):
            if a == b:
                continue
            key = frozenset((a, b))
            if key not in seen:
                seen.add(key)
                segs.append((a, b))
    return segs


def euler_trails(segs):
    """Fewest trails covering every segment once (Hierholzer on each component,
    odd vertices paired by virtual edges that become the pen-ups)."""
    order = {}
    for a, b in segs:
        order.setdefault(a, len(order))
        order.setdefault(b, len(order))
    adj = collections.defaultdict(list)  # vertex -> [(edge id, other)]
    edges = []
    for a, b in segs:
        adj[a].append((len(edges), b))
        adj[b].append((len(edges), a))
        edges.append((a, b, False))
    # Components in order of first appearance.
    comp_of, comps = {}, []
    for v in sorted(order, key=order.get):
        if v in comp_of:
            continue
        stack, members = [v], []
        comp_of[v] = len(comps)
        while stack:
            x = stack.pop()
            members.append(x)
            for _, y in adj[x]:
                if y not in comp_of:
                    comp_of[y] = len(comps)
                    stack.append(y)
        comps.append(sorted(members, key=order.get))
    trails = []
    for members in comps:
        odd = [v for v in members if len(adj[v]) % 2]
        virtual = set()
        for i in range(0, len(odd), 2):
            a, b = odd[i], odd[i + 1]
            eid = len(edges)
            edges.append((a, b, True))
            adj[a].append((eid, b))
            adj[b].append((eid, a))
            virtual.add(eid)
        start = odd[0] if odd else members[0]
        used = set()
        ptr = collections.defaultdict(int)
        stack = [(start, None)]
        circuit = []  # (vertex, edge used to arrive)
        while stack:
            v, via = stack[-1]
            while ptr[v] < len(adj[v]) and adj[v][ptr[v]][0] in used:
                ptr[v] += 1
            if ptr[v] == len(adj[v]):
                circuit.append(stack.pop())
            else:
                eid, w = adj[v][ptr[v]]
                used.add(eid)
                stack.append((w, eid))
        circuit.reverse()
        # circuit[i] = (vertex, edge that led into it); split at virtual edges.
        if not virtual:
            trails.append([v for v, _ in circuit])
            continue
        # Rotate so that the walk starts right after a virtual edge.
        n = len(circuit) - 1  # closed: last vertex == first
        first_virtual = next(i for i in range(1, n + 1) if circuit[i][1] in virtual)
        seq = circuit[first_virtual:] + circuit[1:first_virtual + 1]
        cur = [seq[0][0]]
        for v, via in seq[1:]:
            if via in virtual:
                trails.append(cur)
                cur = [v]
            else:
                cur.append(v)
        if len(cur) > 1:
            trails.append(cur)
    return trails


def figure_nodes(trails):
    nodes = []
    for t in trails:
        nodes.append(0)
        nodes.extend(t)
    return nodes


def cut_to(trails, extra):
    """Cuts `extra` more polylines out of the longest ones, at their middle."""
    trails = [list(t) for t in trails]
    for _ in range(extra):
        i = max(range(len(trails)), key=lambda k: len(trails[k]))
        t = trails[i]
        mid = len(t) // 2
        trails[i:i + 1] = [t[:mid + 1], t[mid:]]
    return trails


def seg_set_of_nodes(nodes):
    out, prev = set(), 0
    for hd in nodes:
        if hd and prev:
            out.add(frozenset((prev, hd)))
        prev = hd
    return out


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    ref = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "data", "stars")
    out_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "stars", "StarsData.cpp")

    bsc = read_bsc5(os.path.join(ref, "bsc5.dat.gz"))
    hip2hr = {}
    with open(os.path.join(ref, "modern_iau_figure_stars.csv"), encoding="utf-8") as f:
        for row in csv.DictReader(l for l in f if not l.startswith("#")):
            hip2hr[int(row["HIP"])] = int(row["HR"])
    with open(os.path.join(ref, "modern_iau_index.lines.json"), encoding="utf-8") as f:
        lines = json.load(f)
    # Serpens is drawn as two records, the head first.
    lines["Ser1"], lines["Ser2"] = [lines["Ser"][0]], [lines["Ser"][1]]
    del lines["Ser"]

    def hd_of_hip(hip):
        return bsc[hip2hr[hip]]["hd"]

    by_hd = {r["hd"]: r for r in bsc.values()}
    names = read_names(os.path.join(HERE, "constellation_names.tsv"))
    assert len(names) == 89 and {n["abbr"] for n in names} == set(lines), "figure set mismatch"

    report = []
    figures = []
    for rec in names:
        ab = rec["abbr"]
        polylines = [[hd_of_hip(h) for h in pl] for pl in lines[ab]]
        segs = segments_of(polylines)
        if ab in FIXED_FIGURES:
            nodes = FIXED_FIGURES[ab]
            assert seg_set_of_nodes(nodes) == {frozenset(s) for s in segs}, ab + " differs from the public figure"
        else:
            trails = euler_trails(segs)
            pmin, e, want = len(trails), len(segs), rec["size"]
            extra = (want - e) // 2 - pmin
            if (want - e) % 2 == 0 and 0 <= extra and pmin + extra <= e:
                trails = cut_to(trails, extra)
            nodes = figure_nodes(trails)
            assert seg_set_of_nodes(nodes) == {frozenset(s) for s in segs}
        if len(nodes) != rec["size"]:
            report.append("%s: %d nodes (%d segments, %d polylines), table %d"
                          % (rec["Name"].strip(), len(nodes), len(segs), nodes.count(0), rec["size"]))
        # Figure rules the consumers rely on.
        assert nodes[0] == 0 and nodes[-1] != 0
        assert all(not (a == 0 and b == 0) for a, b in zip(nodes, nodes[1:]))
        assert all(nodes[i + 1] and nodes[i + 2] for i in range(len(nodes)) if nodes[i] == 0)
        figures.append((rec, nodes))

    star_list = []
    groups = collections.defaultdict(list)
    doubles = dict(DOUBLE_ENTRIES)
    for rec, nodes in figures:
        seen = []
        for hd in nodes:
            if hd and hd not in seen:
                seen.append(hd)
        for hd in seen:
            star_list.append(hd)
            groups[hd].append(rec["abbr"])
            if doubles.get(rec["abbr"]) == hd:
                star_list.append(hd)
    missing_doubles = [(a, h) for a, h in DOUBLE_ENTRIES if a not in groups.get(h, [])]
    assert not missing_doubles, missing_doubles
    shared = {hd: g for hd, g in groups.items() if len(g) > 1}
    no_bv = sorted(hd for hd in groups if not by_hd[hd]["has_bv"])

    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        w = f.write
        w("// Generated by tools/make_stars.py from the Bright Star Catalogue (5th revised\n"
          "// edition) and the IAU-chart constellation figures (CC BY-SA 4.0). Do not edit.\n\n")
        w('#include "stars/StarsData.h"\n\n')
        w("namespace kvl::stars {\n\n")
        w("// hd, bs, ar, de, pmar, pmde, mv, b_v, cons, flam, bayer, sp\n")
        w("const StarEntry kStarEntries[] = {\n")
        for hd in star_list:
            r = by_hd[hd]
            w("    {%d, %d, %d, %d, %d, %d, %d, %d, %s, %d, %s, %s},\n" % (
                r["hd"], r["bs"], r["ar"], r["de"], r["pmar"], r["pmde"], r["mv"], r["b_v"],
                c_string(r["cons"]), r["flam"], c_string(r["bayer"]), c_string(r["sp"])))
        w("};\nconst int kStarEntryCount = %d;\n\n" % len(star_list))
        w("// hd, ar, de per node; hd 0 lifts the pen\n")
        w("const FigureNode kFigureNodes[] = {\n")
        for rec, nodes in figures:
            w("    // %s\n" % rec["Name"].strip())
            for hd in nodes:
                if hd:
                    w("    {%d, %d, %d},\n" % (hd, by_hd[hd]["ar"], by_hd[hd]["de"]))
                else:
                    w("    {0, 0, 0},\n")
        w("};\n\n")
        w("// Name, Name_NO, Name_EN, page, first node, node count\n")
        w("const FigureEntry kFigures[] = {\n")
        first = 0
        for rec, nodes in figures:
            w("    {%s, %s, %s, %s, %d, %d},\n" % (
                c_string(rec["Name"]), c_string(rec["Name_NO"]), c_string(rec["Name_EN"]),
                c_string(rec["page"]), first, len(nodes)))
            first += len(nodes)
        w("};\nconst int kFigureCount = %d;\n\n} // namespace kvl::stars\n" % len(figures))

    # The committed table is in the repository's format; regenerating it must
    # give the same file, also when it is written outside the repository.
    if shutil.which("clang-format"):
        style = "--style=file:" + os.path.join(ROOT, ".clang-format")
        subprocess.run(["clang-format", "-i", style, out_path], check=True)

    total_nodes = sum(len(n) for _, n in figures)
    pen_ups = sum(n.count(0) for _, n in figures)
    print("%d figures, %d nodes (%d pen-ups, %d star nodes); %d star entries for %d stars"
          % (len(figures), total_nodes, pen_ups, total_nodes - pen_ups, len(star_list), len(groups)))
    print("figures whose node count differs from the table:")
    for line in report:
        print("  " + line)
    print("stars in two figures:")
    for hd, g in sorted(shared.items()):
        print("  HD %d: %s" % (hd, ", ".join(g)))
    print("figure stars without B-V in the catalogue (encoded 0): " + (", ".join("HD %d" % h for h in no_bv) or "none"))


if __name__ == "__main__":
    main()
