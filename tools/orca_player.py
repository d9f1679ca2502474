#!/usr/bin/python3
# A player who knows the table only from what Orca says: orca_drive.py's
# "win" scenario. It reads the table with the reading keys (each column's
# digit and C, then T), parses the words Orca spoke into a table of its
# own, searches that table for a winning line by the game's rules as How to
# play tells them (no joker, and never the game's hint), and plays the line
# with the keys of play, checking every move's sentence against the move it
# meant. A sentence it did not expect, or a move refused, sends it back to
# reading the table and searching again.
#
# It listens to Orca alone (the speech log), never to the accessibility bus,
# and lets each of the game's sentences finish before it decides.
import heapq
import itertools
import re
import time

RANKS = ["ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "jack", "queen", "king"]
SUITS = {"clubs": "C", "diamonds": "D", "spades": "S", "hearts": "H"}
# The foundations in the order the table lists them.
FOUNDATIONS = "CDSH"
RED = {"D", "H"}
# The verdict is said when it changes, whenever the search finds it: not a
# move's sentence.
VERDICT = re.compile(r"^notification (can still be won|cannot be won|can be won with a joker)", re.IGNORECASE)
CARD_WORDS = re.compile(r"\b(" + "|".join(RANKS) + r") of (clubs|diamonds|spades|hearts)\b", re.IGNORECASE)


def card_of(rank_word, suit_word):
    return (RANKS.index(rank_word.lower()) + 1, SUITS[suit_word.lower()])


def words_of(card):
    return f"{RANKS[card[0] - 1]} of {next(w for w, s in SUITS.items() if s == card[1])}"


def cards_in(text):
    return [card_of(r, s) for r, s in CARD_WORDS.findall(text)]


# -- the table as heard --

class Table:
    """Columns bottom to top, the four free cells by place, and the rank
    each foundation is built up to."""

    def __init__(self, columns, cells, foundations):
        self.columns = [list(c) for c in columns]
        self.cells = list(cells)
        self.foundations = dict(foundations)

    def key(self):
        # Free cells and columns are interchangeable for the search.
        return (tuple(sorted(tuple(c) for c in self.columns)), tuple(sorted(c for c in self.cells if c)),
                tuple(self.foundations[s] for s in FOUNDATIONS))

    def copy(self):
        return Table(self.columns, self.cells, self.foundations)

    def won(self):
        return all(self.foundations[s] == 13 for s in FOUNDATIONS)

    def cards(self):
        found = [c for col in self.columns for c in col] + [c for c in self.cells if c]
        found += [(r, s) for s in FOUNDATIONS for r in range(1, self.foundations[s] + 1)]
        return found


def parse_column(text):
    """'Column 3: king of spades, …, seven of clubs on top' or 'Column 3:
    empty' → (3, cards bottom to top); None for other words."""
    m = re.search(r"Column (\d): (.*)", text)
    if not m:
        return None
    body = m.group(2)
    if body.strip().lower().startswith("empty"):
        return int(m.group(1)), []
    if "on top" not in body:
        return None
    return int(m.group(1)), cards_in(body.split("on top")[0])


def parse_top_row(text):
    """'Free cells: a, empty, …. Foundations: clubs empty, diamonds up to
    two, …' → (cells, foundations); None for other words."""
    m = re.search(r"Free cells: (.*?)\.\s*Foundations: (.*)", text)
    if not m:
        return None
    cells = []
    for part in m.group(1).split(","):
        found = cards_in(part)
        cells.append(found[0] if found else None)
    foundations = {}
    for part in m.group(2).split(","):
        w = part.strip().lower().rstrip(".").split()
        if len(w) < 2 or w[0] not in SUITS:
            return None
        suit = SUITS[w[0]]
        if w[1] == "empty":
            foundations[suit] = 0
        elif w[1] == "complete":
            foundations[suit] = 13
        elif w[1] == "up" and len(w) >= 4:
            foundations[suit] = RANKS.index(w[3]) + 1
        else:
            return None
    if len(cells) != 4 or len(foundations) != 4:
        return None
    return cells, foundations


# -- the rules, as How to play tells them --

def opposite(a, b):
    return (a[1] in RED) != (b[1] in RED)


def stacks_on(card, onto):
    return onto[0] == card[0] + 1 and opposite(card, onto)


def run_length(col):
    """How many cards from the top run down in alternating colours."""
    n = 1 if col else 0
    while n < len(col) and stacks_on(col[-n], col[-n - 1]):
        n += 1
    return n


class Move:
    """kind: 'home' (to its foundation), 'cell' (to a free cell), 'column'.
    source: ('col', i, count) or ('cell', i); dest: column index, free cell
    index or the suit."""

    def __init__(self, kind, source, dest, card, count=1, onto=None):
        self.kind, self.source, self.dest, self.card, self.count, self.onto = kind, source, dest, card, count, onto

    def __repr__(self):
        return f"{self.kind} {words_of(self.card)}x{self.count} {self.source}->{self.dest}"


def moves(t):
    free = [i for i, c in enumerate(t.cells) if c is None]
    found = []
    # To the foundations: the surest moves first.
    for i, col in enumerate(t.columns):
        if col and t.foundations[col[-1][1]] == col[-1][0] - 1:
            found.append(Move("home", ("col", i, 1), col[-1][1], col[-1]))
    for i, c in enumerate(t.cells):
        if c and t.foundations[c[1]] == c[0] - 1:
            found.append(Move("home", ("cell", i), c[1], c))
    # Free cell to a column.
    for i, c in enumerate(t.cells):
        if not c:
            continue
        for j, col in enumerate(t.columns):
            if (col and stacks_on(c, col[-1])) or (not col and c[0] == 13):
                found.append(Move("column", ("cell", i), j, c, 1, col[-1] if col else None))
    # Runs from column to column: one card more than the free cells open.
    most = len(free) + 1
    for i, col in enumerate(t.columns):
        if not col:
            continue
        run = run_length(col)
        for j, dest in enumerate(t.columns):
            if i == j:
                continue
            for n in range(1, min(run, most) + 1):
                head = col[-n]
                if dest and stacks_on(head, dest[-1]):
                    found.append(Move("column", ("col", i, n), j, head, n, dest[-1]))
                elif not dest and head[0] == 13 and n < len(col):
                    found.append(Move("column", ("col", i, n), j, head, n, None))
    # A column's top card to a free cell.
    if free:
        for i, col in enumerate(t.columns):
            if col:
                found.append(Move("cell", ("col", i, 1), free[0], col[-1]))
    return found


def play(t, m):
    u = t.copy()
    if m.source[0] == "col":
        col = u.columns[m.source[1]]
        taken = col[-m.source[2]:]
        del col[-m.source[2]:]
    else:
        taken = [u.cells[m.source[1]]]
        u.cells[m.source[1]] = None
    if m.kind == "home":
        u.foundations[m.dest] += 1
    elif m.kind == "cell":
        u.cells[m.dest] = taken[0]
    else:
        u.columns[m.dest].extend(taken)
    return u


def estimate(t):
    """How far from won: cards not home, and each card lying above a lower
    card of its own suit, which must come off first."""
    home = sum(t.foundations.values())
    buried = 0
    for col in t.columns:
        lowest = {}
        for card in col:
            if lowest.get(card[1], 99) < card[0]:
                buried += 1
            lowest[card[1]] = min(lowest.get(card[1], 99), card[0])
        # Cards out of sequence from the top.
        buried += len(col) - run_length(col) if col else 0
    full = sum(1 for c in t.cells if c)
    empty = sum(1 for c in t.columns if not c)
    return (52 - home) * 3 + buried * 2 + full - empty


def solve(t, budget=300000):
    """The shortest of the winning lines a weighted best-first search finds
    from t under a few weights of the moves made against the estimate; None
    if none finds one within budget positions."""
    lines = [line for line in (search(t, weight, budget) for weight in (0.5, 1.0, 2.0, 3.0)) if line]
    return min(lines, key=len) if lines else None


def search(t, weight, budget):
    counter = itertools.count()
    start = t.key()
    seen = {start: True}
    queue = [(estimate(t), next(counter), 0, t)]
    parents = {}
    while queue and len(seen) < budget:
        _, _, g, cur = heapq.heappop(queue)
        if cur.won():
            line = []
            k = cur.key()
            while parents.get(k):
                k, m = parents[k]
                line.append(m)
            return list(reversed(line))
        for m in moves(cur):
            nxt = play(cur, m)
            k = nxt.key()
            if k in seen:
                continue
            seen[k] = True
            parents[k] = (cur.key(), m)
            heapq.heappush(queue, (estimate(nxt) + (g + 1) * weight, next(counter), g + 1, nxt))
    return None


# -- the keys that make a move, and the sentence it should be told by --

def first_column_taking(t, card):
    """Where Enter (a right-click) sends a free card that cannot go home
    and is no king: the first column from the left that takes it."""
    for j, col in enumerate(t.columns):
        if col and stacks_on(card, col[-1]):
            return j
    return None


def slot_keys(frm, to):
    """Arrows along the top row from slot frm to slot to (0-based)."""
    return ["Left"] * (frm - to) if to < frm else ["Right"] * (to - frm)


def keys_for(t, m):
    """The keys that make move m on table t, the cursor anywhere: each
    starts from a digit, which takes the cursor to a column's top card."""
    if m.source[0] == "col":
        i, n = m.source[1], m.source[2]
        reach = [str(i + 1)] + ["Up"] * (n - 1)
    else:
        k = m.source[1]
        reach = ["1", "Tab"] + slot_keys(0, k)
    if m.kind == "home":
        return reach + ["Return"]
    if m.kind == "cell":
        return reach + ["space", "Tab"] + slot_keys(m.source[1], m.dest) + ["space"]
    # Enter plays a single free card as a right-click: to the first column
    # that takes it, when nothing sends it home first.
    if (m.count == 1 and m.onto is not None and m.card[0] != 13
            and t.foundations[m.card[1]] != m.card[0] - 1 and first_column_taking(t, m.card) == m.dest):
        return reach + ["Return"]
    return reach + ["space", str(m.dest + 1)]


def expected_sentence(m):
    words = words_of(m.card)
    if m.count > 1:
        words += f" with {m.count - 1} card" + ("s" if m.count > 2 else "")
    if m.kind == "home":
        return f"{words} to the foundation"
    if m.kind == "cell":
        return f"{words} to free cell {m.dest + 1}"
    if m.onto is None:
        return f"{words} to empty column {m.dest + 1}"
    return f"{words} to the {words_of(m.onto)} in column {m.dest + 1}"


# -- the player --

def norm(text):
    return re.sub(r"[^a-z0-9: ]+", " ", text.lower()).split()


def says(heard, expected):
    """Whether Orca's words, "notification" and all, are the sentence
    expected, or begin with it (". Won", a joker, a verdict may follow)."""
    words, want = norm(heard), norm(expected)
    return words[:1] == ["notification"] and words[1:len(want) + 1] == want


class Player:
    """Plays the game by ear through an orca_drive.py session: keys go out
    with session.key, and what comes back is only what Orca said."""

    def __init__(self, session, log):
        self.s = session
        self.log = log
        self.keys = 0
        self.reads = 0

    def press(self, *names):
        for name in names:
            self.s.key(name)
            self.keys += 1

    def heard_since(self, moment, until_quiet=0.6, cap=25.0):
        """What Orca said from moment until it has been quiet a while."""
        self.s.quiet(gap=until_quiet, cap=cap)
        return [u for u in self.s.speech.since(moment)]

    def sentence_after(self, moment, complete, cap=25.0):
        """The game's sentence Orca spoke after moment, once spoken to its
        end: its texts from the one Orca begins with "notification", joined,
        as soon as complete(joined) holds and the last of them has ended (the
        cursor's card, which Orca says after it, the next key cuts). When
        the words never complete, what was heard once Orca fell quiet."""
        begun = time.time()
        while time.time() - begun < cap:
            said = self.s.speech.since(moment)
            first = next((i for i, u in enumerate(said) if u.text.lower().startswith("notification")
                          and not VERDICT.search(u.text)), None)
            now = time.time()
            quiet = self.s.speech.speaking(now) is None and now - max(self.s.speech.last_sound(), moment) > 1.5
            if first is not None:
                joined = ""
                for u in said[first:]:
                    joined += " " + u.text
                    if complete(joined):
                        if u.end is not None:
                            return " ".join(joined.split())
                        break
                if quiet:
                    return " ".join(joined.split())
            elif quiet and now - moment > 4.0:
                return ""
            time.sleep(0.03)
        return ""

    def read_table(self):
        """Every column by its digit and C, then the top row by T: the table
        as Orca said it, or None where the words did not parse."""
        self.reads += 1
        columns = [None] * 8
        for c in range(1, 9):
            self.press(str(c))
            time.sleep(0.3)
            moment = time.time()
            self.press("c")
            heard = self.sentence_after(moment, lambda w: parse_column(w) is not None)
            parsed = parse_column(heard)
            self.log(f"read: {heard!r}")
            if parsed is None or parsed[0] != c:
                return None
            columns[c - 1] = parsed[1]
        moment = time.time()
        self.press("t")
        heard = self.sentence_after(moment, lambda w: parse_top_row(w) is not None)
        self.log(f"read: {heard!r}")
        top = parse_top_row(heard)
        if top is None:
            return None
        table = Table(columns, top[0], top[1])
        if len(table.cards()) != 52 or len(set(table.cards())) != 52:
            self.log(f"the table heard holds {len(set(table.cards()))} cards, not 52")
            return None
        return table

    def win(self, cap_minutes=45):
        """Reads, searches and plays until Orca says the deal is won."""
        started = time.time()
        moves_made = 0
        while time.time() - started < cap_minutes * 60:
            table = self.read_table()
            if table is None:
                self.log("the table could not be read; reading again")
                continue
            line = solve(table)
            if line is None:
                self.log("no winning line found from the table heard")
                return False, moves_made
            self.log(f"a line of {len(line)} moves found")
            cur = table
            for m in line:
                keys = keys_for(cur, m)
                after = play(cur, m)
                # The move that wins ends its sentence with "Won", which Orca
                # says as a text of its own after the full stop.
                expected = expected_sentence(m) + (". Won" if after.won() else "")
                for name in keys[:-1]:
                    moment = time.time()
                    self.press(name)
                    if name == "space":
                        # The pick-up's sentence, let finish.
                        self.sentence_after(moment, lambda w: "picked up" in w, cap=10)
                    else:
                        time.sleep(0.3)
                moment = time.time()
                self.press(keys[-1])
                heard = self.sentence_after(moment, lambda w: says(w, expected))
                cur = after
                moves_made += 1
                self.log(f"move {moves_made}: keys {' '.join(keys)}; meant {expected!r}; heard {heard!r}")
                if not says(heard, expected):
                    self.log("the sentence was not the move meant: the table is read again")
                    break
                if cur.won():
                    return True, moves_made
            else:
                continue
        return False, moves_made
