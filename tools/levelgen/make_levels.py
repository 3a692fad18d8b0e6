#!/usr/bin/env python3
"""Writes the game's level texts (resources/Data/text/EpisodeN_package.txt and packages.txt).

The levels are made from a fixed seed, so running this again writes the same texts: a level author
changes the rules here, runs it, plays the result with tools/autoplay and checks the texts in.

    python3 tools/levelgen/make_levels.py [--out resources/Data/text] [--results FILE]

Difficulty rises within a package of 20 (a short breather at its start, the hardest level last) and
across packages (more rows, more colours, looser colour groups, more special bubbles, fewer spare
moves). Each bubble kind first shows up on an easy level built around it; the levels the tutorials
speak to carry what their tutorial shows (level 2 a big drop for the fire gauge, 11 metal, 31 ice,
71 black holes, 131 morph, 221 ghosts, 281 clouds, 341 wood, 521 minus, 571 plus, 611 duo, 641 paint).

The move budget and the star thresholds follow what the automatic player needed and scored on each
level, from the table tools/autoplay writes with --tsv (by default the checked-in
autoplay_results.tsv; --results '' uses the generator's own estimate): moves leave room over what it
needed, and the three stars sit at fixed shares of its score. A level it did not clear gets ten moves
more. After changing the generator or the puzzle's rules, fit again until every level is cleared:

    python3 tools/levelgen/make_levels.py --results ''         # (after a change of the boards)
    cmake --build build/bench --target builtin_data
    build/bench/tools/autoplay/autoplay build/bench/resources/Data.Root.bin --tsv tools/levelgen/autoplay_results.tsv
    python3 tools/levelgen/make_levels.py                      # moves and stars from that table
    ... build and play again, until the player clears every level
"""

import argparse
import math
import os
import random
import sys

PACKAGES = 33
LEVELS_PER_PACKAGE = 20
SEED = 20261227

# Kind codes (as the data file stores them).
NORMAL, METAL, ICE, SPIKE, MORPH, LIGHTNING, FIRE, RAINBOW, CLOUD, WOOD, DUO = 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11
CHAIN, GHOST_ON, GHOST_OFF, MAGIC, SPIKE_ON, SPIKE_OFF, WATERBALLOON = 13, 20, 21, 22, 30, 31, 32
EVENT, PLUS, MINUS, PAINT, BABY, WOLF, WOLF_NEIGHBOR, CARROT = 50, 60, 61, 62, 1000, 1100, 1101, 1200
RANDOM_COLOUR = 99

# The level (from 1) on which each kind first shows up. The tutorial levels are fixed by the game's
# tutorial table; the kinds without a tutorial come in between, each on a quiet level of its own.
FIRST_LEVEL = {
    METAL: 11, ICE: 31, CHAIN: 41, SPIKE: 71, SPIKE_ON: 76, BABY: 91, MORPH: 131, MAGIC: 161,
    FIRE: 181, LIGHTNING: 201, GHOST_ON: 221, RAINBOW: 241, WATERBALLOON: 251, CLOUD: 281, EVENT: 311,
    WOOD: 341, CARROT: 401, WOLF: 451, MINUS: 521, PLUS: 571, DUO: 611, PAINT: 641,
}

ROWS = 100  # rows of level data the game accepts

# Levels drawn again with another seed after play-testing (level -> extra seed): their first draw
# walled bubbles off behind black holes.
REDRAWN = {555: 1}


def row_width(y):
    return 11 if y % 2 == 0 else 10


def neighbours(x, y):
    a = x + (1 if y % 2 else 0)
    return [(x - 1, y), (x + 1, y), (a - 1, y + 1), (a, y + 1), (a - 1, y - 1), (a, y - 1)]


def in_board(x, y):
    return y >= 0 and 0 <= x < row_width(y)


# ----- shapes: which cells of `rows` rows hold a bubble -----

def shape_full(rows, rng):
    return {(x, y) for y in range(rows) for x in range(row_width(y))}


def shape_funnel(rows, rng):  # wide at the top, narrowing downwards
    cells = set()
    for y in range(rows):
        cut = min(4, (y * 5) // max(1, rows))
        for x in range(row_width(y)):
            if cut <= x < row_width(y) - cut:
                cells.add((x, y))
    return cells


def shape_pillars(rows, rng):
    gap = rng.choice([2, 3])
    cells = set()
    for y in range(rows):
        for x in range(row_width(y)):
            if y < 2 or (x // gap) % 2 == 0:
                cells.add((x, y))
    return cells


def shape_stripes(rows, rng):  # full rows with holed rows between
    cells = set()
    for y in range(rows):
        for x in range(row_width(y)):
            if y % 3 != 2 or x % 3 == 0:
                cells.add((x, y))
    return cells


def shape_diamond(rows, rng):
    cells = set()
    mid = rows / 2
    for y in range(rows):
        half = 5.5 - abs(y - mid) * 4.5 / max(1, mid)
        for x in range(row_width(y)):
            cx = x + (0.5 if y % 2 else 0) - 5
            if y < 1 or abs(cx) <= max(1.5, half):
                cells.add((x, y))
    return cells


def shape_holes(rows, rng):
    return {(x, y) for y in range(rows) for x in range(row_width(y)) if y == 0 or rng.random() > 0.18}


def shape_arch(rows, rng):  # two legs with an opening in the middle
    cells = set()
    for y in range(rows):
        for x in range(row_width(y)):
            cx = abs(x + (0.5 if y % 2 else 0) - 5)
            if y < max(2, rows // 3) or cx >= 2.5:
                cells.add((x, y))
    return cells


def shape_chandelier(rows, rng):
    """A top block, a one-colour band and a blob that hangs from the middle of the band only: popping
    the band drops the blob (the fire gauge wants 20 drops)."""
    cells = set()
    for y in range(rows):
        for x in range(row_width(y)):
            cx = abs(x + (0.5 if y % 2 else 0) - 5)
            if y <= 2 or cx <= 3:
                cells.add((x, y))
    return cells


SHAPES = [shape_full, shape_funnel, shape_pillars, shape_stripes, shape_diamond, shape_holes, shape_arch]


def anchored(cells, anchors):
    """The cells linked to row 0 (or to one of `anchors`, the clouds) through neighbours."""
    seen = {c for c in cells if c[1] == 0 or c in anchors}
    todo = list(seen)
    while todo:
        c = todo.pop()
        for n in neighbours(*c):
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


# ----- colours -----

def fill_colours(cells, palette, size_range, merge, rng):
    """Colours in small groups: from the top, each group of size_range cells grows from the first cell
    left uncoloured, and takes a colour that none of its coloured neighbours has, except with chance
    `merge` (then any colour, so groups may join into bigger ones: an easier board)."""
    colour = {}
    order = sorted(cells, key=lambda c: (c[1], c[0]))
    for start in order:
        if start in colour:
            continue
        size = rng.randint(*size_range)
        group = [start]
        frontier = [start]
        while frontier and len(group) < size:
            c = frontier.pop(0)
            near = [n for n in neighbours(*c) if n in cells and n not in colour and n not in group]
            rng.shuffle(near)
            for n in near:
                if len(group) >= size:
                    break
                group.append(n)
                frontier.append(n)
        beside = {colour[n] for g in group for n in neighbours(*g) if n in colour}
        free = [p for p in palette if p not in beside]
        pick = rng.choice(free) if free and rng.random() >= merge else rng.choice(palette)
        for g in group:
            colour[g] = pick
    return colour


# ----- one level -----

class Level:
    def __init__(self, number):
        self.number = number          # from 1
        self.bubbles = {}             # (x, y) -> (c, t)
        self.palette = []
        self.start = []
        self.moves = 0
        self.grade = 1

    def put(self, x, y, c, t=NORMAL):
        self.bubbles[(x, y)] = (c, t)


def difficulty(n):
    """0 at the first level, about 1 at the last; each package has a breather at its start and its
    hardest level last."""
    package, i = divmod(n - 1, LEVELS_PER_PACKAGE)
    across = package / (PACKAGES - 1)
    within = (i / (LEVELS_PER_PACKAGE - 1)) ** 1.3
    if i < 2:
        within = -0.05
    return max(0.0, min(1.0, 0.75 * across + 0.25 * within + (0.06 if i == LEVELS_PER_PACKAGE - 1 else 0)))


def palette_size(n, t):
    if n <= 10:
        return 3
    if n <= 60:
        return 4
    if n <= 250:
        return 4 if t < 0.25 else 5
    return 5 if t < 0.7 else 6


def kinds_available(n):
    return [k for k, first in FIRST_LEVEL.items() if first < n]


def spread(level, rng, cells_ok, count, make):
    """Places up to `count` bubbles made by make(x, y) on free board cells among `cells_ok`."""
    cells = sorted(cells_ok)
    rng.shuffle(cells)
    placed = 0
    for (x, y) in cells:
        if placed >= count:
            break
        level.bubbles[(x, y)] = make(x, y)
        placed += 1
    return placed


def add_kind(level, kind, rng, count, rows):
    """Places `count` bubbles of `kind` where they play fair: nothing indestructible in row 0 (so it
    can still be dropped), spikes high up, clouds in the middle with bubbles hanging from them."""
    pal = level.palette
    board = level.bubbles
    colour_cells = [p for p, (c, t) in board.items() if t == NORMAL and c < 10]

    def rows_between(lo, hi):
        return [p for p in colour_cells if lo <= p[1] <= hi]

    low = max(2, rows - 1)
    if kind == METAL:
        spread(level, rng, rows_between(2, low), count, lambda x, y: (0, METAL))
    elif kind == ICE:
        spread(level, rng, rows_between(1, low), count, lambda x, y: (board[(x, y)][0], ICE))
    elif kind in (SPIKE, SPIKE_ON):
        # Black holes keep away from the walls and from each other, so no cell ends up reachable only
        # past one (a shot that makes no group there is swallowed).
        spikes = (SPIKE, SPIKE_ON, SPIKE_OFF)
        spots = [p for p in rows_between(2, min(4, low)) if 2 <= p[0] <= 7]
        rng.shuffle(spots)
        placed = 0
        for (x, y) in spots:
            if placed >= count:
                break
            if any(board.get(n, (0, NORMAL))[1] in spikes for n in neighbours(x, y)):
                continue
            board[(x, y)] = (0, SPIKE if kind == SPIKE else rng.choice([SPIKE_ON, SPIKE_OFF]))
            placed += 1
    elif kind in (MORPH, CHAIN, GHOST_ON, EVENT, BABY, PLUS, MINUS, PAINT):
        def coloured(x, y):
            t = kind
            if kind == GHOST_ON and rng.random() < 0.5:
                t = GHOST_OFF
            c = RANDOM_COLOUR if kind == MORPH else board[(x, y)][0]
            return (c, t)
        spread(level, rng, rows_between(1, low), count, coloured)
    elif kind in (FIRE, LIGHTNING, RAINBOW, MAGIC, WATERBALLOON, CARROT):
        spread(level, rng, rows_between(2, low), count, lambda x, y: (0, kind))
    elif kind == WOOD:
        spread(level, rng, rows_between(1, low), count, lambda x, y: (rng.choice([0, 1, 1, 2]), WOOD))
    elif kind == DUO:
        def duo(x, y):
            if rng.random() < 0.5 or len(pal) < 2:
                return (RANDOM_COLOUR, DUO)
            a, b = sorted(rng.sample(pal, 2))
            return (a + 10 * b, NORMAL)
        spread(level, rng, rows_between(1, low), count, duo)
    elif kind == CLOUD:
        # A cloud in the middle rows holds up what hangs below it.
        spread(level, rng, rows_between(2, max(2, rows // 2)), count, lambda x, y: (0, CLOUD))
    elif kind == WOLF:
        centres = [p for p in rows_between(2, max(2, low - 1)) if 1 <= p[0] <= 8]
        rng.shuffle(centres)
        for (x, y) in centres[:count]:
            ring = [n for n in neighbours(x, y) if n in board and n[1] > 0]
            board[(x, y)] = (0, WOLF)
            for n in ring[:2]:
                board[n] = (0, WOLF_NEIGHBOR)


def base_level(n, rng):
    t = difficulty(n)
    level = Level(n)
    level.grade = 1 + min(4, int(t * 5))
    colours = palette_size(n, t)
    level.palette = sorted(rng.sample(range(6), colours)) if colours < 6 else list(range(6))
    rows = 4 + int(round(t * 7)) + rng.choice([0, 0, 1])
    shape = rng.choice(SHAPES) if n > 8 else shape_full
    cells = anchored(shape(rows, rng), set())
    # Groups of three or four early on, of one to three late; late groups seldom join.
    size_range = (3, 4) if t < 0.2 else (2, 4) if t < 0.45 else (2, 3) if t < 0.75 else (1, 3)
    colour = fill_colours(cells, level.palette, size_range, 0.3 - 0.25 * t, rng)
    for (x, y), c in colour.items():
        level.put(x, y, c)
    # A few bubbles of a random colour of the level, drawn when the board is built.
    for p in sorted(level.bubbles):
        if n > 20 and rng.random() < 0.03:
            level.bubbles[p] = (RANDOM_COLOUR, NORMAL)
    # Special bubbles: the kinds met so far, each with a chance that grows with the difficulty.
    for kind in kinds_available(n):
        if rng.random() < 0.18 + 0.25 * t:
            # Black holes and wolves are few: each swallows shots or walls off a part of the board.
            most = 2 if kind in (SPIKE, SPIKE_ON, WOLF) else 2 + int(3 * t)
            add_kind(level, kind, rng, rng.randint(1, most), rows)
    return level


def featured_level(n, kind, rng):
    """The first level of a kind: a small board with big colour groups and the kind in plain view."""
    level = Level(n)
    level.grade = 1
    t = difficulty(n)
    colours = max(3, palette_size(n, t) - 1)
    level.palette = sorted(rng.sample(range(6), colours))
    rows = 6
    cells = anchored(shape_full(rows, rng), set())
    for (x, y), c in fill_colours(cells, level.palette, (3, 5), 0.3, rng).items():
        level.put(x, y, c)
    count = {CLOUD: 3, WOLF: 1, SPIKE: 2, SPIKE_ON: 3, WATERBALLOON: 2, PAINT: 3, PLUS: 3, MINUS: 3}.get(kind, 6)
    add_kind(level, kind, rng, count, rows)
    return level


def tutorial_level(n, rng):
    """The levels the first tutorials are written for."""
    level = Level(n)
    if n == 1:  # "Tap to pop bubbles!": four rows of big groups in three colours
        level.palette = [0, 1, 2]
        for y in range(4):
            for x in range(row_width(y)):
                level.put(x, y, ((x + (y // 2) * 2) // 4) % 3)
        level.start = [0, 0]
    elif n == 2:  # "If you dropped 20+ bubbles, you can get the bomb!": a band holding a big blob
        level.palette = [0, 1, 2]
        cells = anchored(shape_chandelier(9, rng), set())
        colour = fill_colours(cells, [1, 2], (3, 5), 0.2, rng)
        for (x, y), c in colour.items():
            level.put(x, y, 0 if y == 2 else c)
        level.start = [0, 0]
    elif n == 3:  # "Tap here to switch bubbles!": the first bubble does not fit, the second does
        level.palette = [0, 1, 2]
        for y in range(5):
            for x in range(row_width(y)):
                level.put(x, y, 0 if y == 4 else ((x // 3) + y) % 3)
        level.start = [1, 0]
    elif n == 4:  # "Bounce off walls": the groups sit high at the sides, the middle hangs low
        level.palette = [0, 1, 3]
        cells = set()
        for y in range(7):
            for x in range(row_width(y)):
                cx = abs(x + (0.5 if y % 2 else 0) - 5)
                if y < 2 or cx <= 2.5:
                    cells.add((x, y))
        for (x, y), c in fill_colours(anchored(cells, set()), level.palette, (3, 4), 0.2, rng).items():
            level.put(x, y, c)
    elif n == 6:  # "If you made 7 combo": rows of easy triples, one pop after another
        level.palette = [0, 2, 3]
        for y in range(6):
            for x in range(row_width(y)):
                level.put(x, y, level.palette[((x // 3) + y) % 3])
    else:
        return None
    level.grade = 1
    return level


def estimate_moves(level):
    colour = sum(1 for c, t in level.bubbles.values() if t not in (METAL, SPIKE, SPIKE_ON, SPIKE_OFF, WOLF, WOLF_NEIGHBOR))
    t = difficulty(level.number)
    per_shot = 3.2 - 1.2 * t  # bubbles a shot takes on average
    return max(12, int(math.ceil(colour / per_shot * (1.35 - 0.25 * t))) + 6)


def make_level(n):
    rng = random.Random(SEED * 1000 + n + 7919 * REDRAWN.get(n, 0))
    level = tutorial_level(n, rng)
    if level is None:
        first = {v: k for k, v in FIRST_LEVEL.items()}
        level = featured_level(n, first[n], rng) if n in first else base_level(n, rng)
    level.number = n
    if not level.start and n > 1:
        level.start = [rng.choice(level.palette)] if rng.random() < 0.3 else []
    # Every colour code of a bubble names a colour of the level, so the launcher can answer it.
    for p, (c, t) in list(level.bubbles.items()):
        if c < 6 and c not in level.palette and t not in (WOOD,) and (t == NORMAL or BubbleKinds.coloured(t)):
            level.bubbles[p] = (rng.choice(level.palette), t)
    level.moves = estimate_moves(level)
    return level


class BubbleKinds:
    COLOURED = {NORMAL, ICE, MORPH, CHAIN, GHOST_ON, GHOST_OFF, EVENT, PLUS, MINUS, PAINT, BABY}

    @staticmethod
    def coloured(t):
        return t in BubbleKinds.COLOURED


# ----- writing -----

def stars_for(level, score):
    if score is None:
        score = 14 * len(level.bubbles)
    # A good player reaches the third star; a plain clear gives the first.
    def r(v):
        return max(100, int(round(v / 100.0)) * 100)
    s1, s2, s3 = r(score * 0.35), r(score * 0.65), r(score * 0.95)
    s2 = max(s2, s1 + 100)
    s3 = max(s3, s2 + 100)
    return [s1, s2, s3]


def read_results(path):
    """Level number (from 1) -> (cleared, shots, score, budget, moves left) from tools/autoplay --tsv."""
    results = {}
    if not path or not os.path.exists(path):
        return results
    with open(path) as f:
        header = f.readline().rstrip("\n").split("\t")
        col = {name: i for i, name in enumerate(header)}
        for line in f:
            v = line.rstrip("\n").split("\t")
            if len(v) < len(header):
                continue
            results[int(v[col["level"]])] = (v[col["cleared"]] == "yes", int(v[col["moves"]]), int(v[col["score"]]),
                                             int(v[col["budget"]]), int(v[col["left"]]))
    return results


def level_text(level, package, index, results):
    lines = ["\t{",
             '\t\t"key":"packages.%s.levels.%d",' % (package, index),
             '\t\t"num":%d,' % index,
             '\t\t"bubbles":[']
    rows = {}
    for (x, y), (c, t) in sorted(level.bubbles.items(), key=lambda kv: (kv[0][1], kv[0][0])):
        cell = '{"x":%d,"y":%d,"c":%d' % (x, y, c) + (',"t":%d}' % t if t != NORMAL else "}")
        rows.setdefault(y, []).append(cell)
    ys = sorted(rows)
    for i, y in enumerate(ys):
        lines.append("\t\t\t" + ",".join(rows[y]) + ("," if i + 1 < len(ys) else ""))
    lines.append("\t\t],")
    moves, score = level.moves, None
    if level.number in results:
        cleared, used, played, budget, left = results[level.number]
        used = budget - left  # the moves the budget paid for: shots, and what Minus bubbles took
        if cleared:
            # Room over what the automatic player needed: more on the early levels.
            t = difficulty(level.number)
            moves = max(used + 3, int(math.ceil(used * (1.6 - 0.35 * t))))
            score = played
        else:  # ten more than it had, for the next round
            moves = max(level.moves, budget) + 10
    stars = stars_for(level, score)
    lines.append('\t\t"boardCondition":{"color":[%s],"startColor":[%s],"starScore":[%s],"moveCount":%d},' % (
        ",".join(map(str, level.palette)), ",".join(map(str, level.start)), ",".join(map(str, stars)), moves))
    lines.append('\t\t"d":%d' % level.grade)
    lines.append("\t}")
    return "\n".join(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "resources", "Data", "text"))
    parser.add_argument("--results", default=os.path.join(here, "autoplay_results.tsv"),
                        help="tools/autoplay --tsv table to fit moves and stars to ('' for none)")
    args = parser.parse_args()
    results = read_results(args.results)
    entries = []
    for p in range(PACKAGES):
        name = "Episode%d" % (p + 1)
        texts = []
        for i in range(LEVELS_PER_PACKAGE):
            n = p * LEVELS_PER_PACKAGE + i + 1
            texts.append(level_text(make_level(n), name, i, results))
        with open(os.path.join(args.out, name + "_package.txt"), "w") as f:
            f.write("[\n" + ",\n".join(texts) + "\n]\n")
        entries.append('\t{"key":"packages.%s","name":"%s","levels":"%s_package","index":%d}' % (name, name, name, p))
    with open(os.path.join(args.out, "packages.txt"), "w") as f:
        f.write("[\n" + ",\n".join(entries) + "\n]\n")
    print("make_levels: %d packages of %d levels in %s" % (PACKAGES, LEVELS_PER_PACKAGE, os.path.normpath(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
