#!/usr/bin/env python3
"""The table of the performance goals, from the log of scripts/bench.sh.

One row per goal: what was measured, its spread (min .. max over the runs or
rounds that make it) and the goal. A row whose benchmark is not in the log says
so instead of a figure. Only reads the log: run the benchmarks first.
"""
import re
import statistics
import sys

NUM = r"([0-9]+(?:\.[0-9]+)?)"


def spread(values, unit, digits=1):
    if not values:
        return None
    fmt = f"{{:.{digits}f}}"
    mid = fmt.format(statistics.median(values))
    lo, hi = fmt.format(min(values)), fmt.format(max(values))
    runs = f"{len(values)} run" + ("s" if len(values) != 1 else "")
    return f"{mid} {unit}", f"{lo} .. {hi} {unit} ({runs})"


def main(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    rows = []
    missing = "not in this log"

    # The reference frame prints its own median of runs and their min and max.
    m = re.search(r"reference frame: mean frame " + NUM + r" us \(median of (\d+) runs; min " + NUM + r", max " + NUM, text)
    ref_allocs = re.search(r"reference frame: .*heap allocations per frame " + NUM, text)
    if m:
        rows.append(("reference frame, median per frame", f"{m.group(1)} us",
                     f"{m.group(3)} .. {m.group(4)} us ({m.group(2)} runs)", "<= 5 us"))
    else:
        rows.append(("reference frame, median per frame", missing, "", "<= 5 us"))

    # The game-step benchmark: one line per tower size, warm and cold medians with
    # their min .. max, then heap allocations per step (mean, max, steps with any).
    step = re.compile(r"^\s*(\d+)\s+" + NUM + r" \(\s*" + NUM + r" \.\.\s*" + NUM + r"\)\s+\d+"
                      r"(?:\s+" + NUM + r" \(\s*" + NUM + r" \.\.\s*" + NUM + r"\)\s+\d+)?"
                      r"\s+" + NUM + r"\s+" + NUM + r"\s+(\d+)\s*$", re.M)
    towers = {int(t[0]): t for t in step.findall(text)}
    rounds = re.search(r"Runtime::Step of the real game.*?(\d+) rounds", text)
    if 12 in towers:
        t = towers[12]
        cold = f"{t[4]} us" if t[4] else "none"
        cold_spread = f"{t[5]} .. {t[6]} us" if t[4] else ""
        rows.append(("real game step, tower 12, warm / cold cache, median", f"{t[1]} / {cold}",
                     f"{t[2]} .. {t[3]} / {cold_spread} ({rounds.group(1) if rounds else '?'} rounds)", "<= 20 / <= 80 us"))
    else:
        rows.append(("real game step, tower 12, warm / cold cache, median", missing, "", "<= 20 / <= 80 us"))
    if towers:
        means = [float(t[7]) for t in towers.values()]
        worst = max(float(t[8]) for t in towers.values())
        allocating = sum(int(t[9]) for t in towers.values())
        extra = f"; reference frame {ref_allocs.group(1)}" if ref_allocs else ""
        rows.append(("heap allocations per steady-state frame, whole level", f"{max(means):.2f} mean, {worst:.0f} max",
                     f"{allocating} steps with any, all tower sizes{extra}", "0"))
    else:
        rows.append(("heap allocations per steady-state frame, whole level", missing, "", "0"))

    m = re.search(r"store calls in the running frames of (\d+) levels \((\d+) frames\): reads (\d+) in (\d+) frames.*?"
                  r"writes (\d+) in (\d+) frames \(max (\d+) a frame\), (\d+) of them changes; (\d+) frames without", text)
    if m:
        rows.append(("SQLite calls per frame while running",
                     f"0 in steady frames ({m.group(9)} of {m.group(2)})",
                     f"{m.group(3)} reads; {m.group(5)} writes, each a stored change, in {m.group(6)} frames "
                     f"(max {m.group(7)} a frame), {m.group(1)} levels",
                     "0 (values in memory, written through on change)"))
    else:
        rows.append(("SQLite calls per frame while running", missing, "", "0"))

    walls = [float(w) for w in re.findall(r"autoplay 100 levels: run \d+ wall " + NUM + " s", text)]
    s = spread(walls, "s", 2)
    rows.append(("autoplay, 100 levels, wall", *(s or (missing, "")), "<= 4 s"))

    # Frame bench runs: the frames per second at the median whole frame, by scale.
    runs = re.split(r"^== stackshot_framebench", text, flags=re.M)[1:]
    fps, startup = {}, []
    for r in runs:
        scale = re.search(r"--render-scale " + NUM, r)
        f = re.search(r"frames per second at the median whole frame: " + NUM, r)
        u = re.search(r"start-up to the first frame: " + NUM + " ms", r)
        if f:
            fps.setdefault(scale.group(1) if scale else "1", []).append(float(f.group(1)))
        if u:
            startup.append(float(u.group(1)))
    full = spread(fps.get("1", []), "fps", 0)
    half = spread(fps.get("0.5", []), "fps", 0)
    rows.append(("window, level 10 at 720x1280 on llvmpipe, median", *(full or (missing, "")), ">= 120 fps"))
    if half:
        rows.append(("  the same at render scale 0.5 (360x640)", *half, "(weaker devices)"))
    s = spread(startup, "ms", 0)
    rows.append(("window start-up to first frame", *(s or (missing, "")), "<= 200 ms"))

    widths = [max(len(r[i]) for r in rows + [("what", "measured", "spread", "goal")]) for i in range(4)]
    line = lambda r: "| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(("what", "measured", "spread", "goal")))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-release/bench.log")
