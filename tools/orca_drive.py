#!/usr/bin/python3
# The player of orca_session.sh: presses keys on the game's window with
# xdotool, listens to what Orca says (the speech log orca_speak.sh writes)
# and to what the game shows (atspi_listen.py on the accessibility bus), and
# writes for each scenario a transcript and a summary of the game's
# sentences begun and finished. Run by orca_session.sh, which has set up the
# desktop, the buses, speech-dispatcher and Orca.
#
# The game's sentences are the notifications it shows (the listener's
# "said:" lines); a text Orca speaks is one of them when it holds the
# notification's words. Orca reads them with a word of its own before
# ("notification Hint: …"), and queues them behind what it already had to
# say.
import argparse
import os
import re
import subprocess
import sys
import threading
import time

import pyatspi

SCENARIOS = ("start", "rounds", "rounds-fresh", "help", "about", "dealbox", "read", "menu", "demo", "move", "win", "answers")


def norm(text):
    return re.sub(r"\s+", " ", text).strip().rstrip(".").lower()


class Utterance:
    def __init__(self, text, start):
        self.text = text
        self.start = start
        self.end = None
        self.cut = None

    def duration(self):
        # What orca_speak.sh sleeps, less the characters its locale counts.
        return 0.25 + len(self.text) / 14


class Speech:
    """What Orca said: the speech log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.said = []

    def poll(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            chunk = log.read()
            self.offset = log.tell()
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            fields = line.split("\t", 3)
            if len(fields) != 4:
                continue
            what, stamp, _rate, text = fields
            if what == "start":
                self.said.append(Utterance(text, float(stamp)))
            elif what in ("end", "cut"):
                # The last text begun of these words: speech-dispatcher
                # speaks one text at a time, and a watcher may write a
                # cut a little after the next text began.
                for u in reversed(self.said[-3:]):
                    if u.text == text and u.end is None and u.cut is None:
                        setattr(u, what, float(stamp))
                        break

    def speaking(self, now):
        """The text being spoken now, or None. A text cut with nothing
        after it never gets its end: it is over once its time has passed."""
        self.poll()
        if not self.said:
            return None
        last = self.said[-1]
        if last.end is None and last.cut is None and now < last.start + last.duration() + 0.5:
            return last
        return None

    def last_sound(self):
        """When a text last began or ended: Orca begins the next text of
        its queue a few milliseconds after the last one ends."""
        self.poll()
        if not self.said:
            return 0.0
        last = self.said[-1]
        return max(last.start, last.end or 0.0, last.cut or 0.0)

    def since(self, moment):
        self.poll()
        return [u for u in self.said if u.start >= moment]


class Listener:
    """What the game showed on the accessibility bus, time-stamped as it came."""

    def __init__(self, script, log):
        self.events = []
        self.process = subprocess.Popen(["/usr/bin/python3", "-u", script], stdout=subprocess.PIPE,
                                        stderr=log, text=True)
        self.ready = threading.Event()
        threading.Thread(target=self._read, daemon=True).start()
        if not self.ready.wait(15):
            raise RuntimeError("the listener on the accessibility bus never started")

    def _read(self):
        for line in self.process.stdout:
            kind, _, text = line.rstrip("\n").partition(": ")
            if kind == "listening":
                self.ready.set()
            else:
                self.events.append((time.time(), kind, text))

    def since(self, moment, kind):
        return [(t, text) for t, k, text in list(self.events) if t >= moment and k == kind]

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Session:
    def __init__(self, args):
        self.args = args
        self.speech = Speech(args.speech)
        self.listener = Listener(args.listener, open(os.path.join(args.out, "listener.log"), "a"))
        self.keys = []
        self.game = None

    # -- the game's window --
    def start_game(self):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        log = open(os.path.join(self.args.out, "game.log"), "a")
        self.game = subprocess.Popen([self.args.game], env=env, stdout=log, stderr=subprocess.STDOUT)
        found = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(self.game.pid), "--name", "^Quorvel$"], capture_output=True, text=True)
        if found.returncode != 0 or not found.stdout.split():
            raise RuntimeError("the game's window never appeared")
        self.window = found.stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window], capture_output=True)

    def stop_game(self):
        if self.game:
            self.game.terminate()
            try:
                self.game.wait(10)
            except subprocess.TimeoutExpired:
                self.game.kill()
                self.game.wait()
            self.game = None

    def open_window(self, name):
        # --all: xdotool's criteria are otherwise any of them, and the
        # game's own window has its pid.
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.game.pid),
                                "--name", f"^{name}$"], capture_output=True, text=True)
        return found.stdout.split()

    # -- keys and waits --
    def key(self, *names):
        """Presses each key and holds it as a hand does: the screen reader
        hears the release of some keys only, and it matters when."""
        for name in names:
            self.keys.append((time.time(), name))
            subprocess.run(["xdotool", "keydown", "--clearmodifiers", name], check=True)
            time.sleep(self.args.hold)
            subprocess.run(["xdotool", "keyup", name], check=True)

    def type(self, text):
        self.keys.append((time.time(), f"type {text!r}"))
        subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)

    def quiet(self, gap=1.5, cap=20.0):
        """Waits until Orca has said nothing for `gap` seconds (at most `cap`)."""
        begun = time.time()
        while time.time() - begun < cap:
            now = time.time()
            last_key = self.keys[-1][0] if self.keys else 0
            if self.speech.speaking(now) is None and now - max(last_key, self.speech.last_sound()) >= gap:
                return True
            time.sleep(0.05)
        return False

    def focus(self, pattern, since, cap=8.0):
        """Waits for the focus to reach an object whose name matches."""
        begun = time.time()
        while time.time() - begun < cap:
            for _, name in self.listener.since(since, "focus"):
                if re.search(pattern, name):
                    return name
            time.sleep(0.05)
        return None

    def is_sentence(self, utterance, since):
        return any(norm(text) and norm(text) in norm(utterance.text)
                   for _, text in self.listener.since(since, "said"))

    def player_pause(self, pressed, since):
        """A player pressing a key every `pace` seconds who lets a sentence
        of the game's finish once it has begun, but cuts whatever else is
        being said: waits out the pace, then while one of the game's
        sentences is being spoken, until it ends (at most `cap`)."""
        time.sleep(max(0.0, pressed + self.args.pace - time.time()))
        held = time.time()
        while time.time() - held < self.args.cap:
            now = time.time()
            speaking = self.speech.speaking(now)
            if speaking is None or not self.is_sentence(speaking, since):
                return
            time.sleep(0.02)

    # -- a fresh table, deal 1 --
    def deal_one(self):
        """The game started afresh on deal 1, the focus on the table."""
        self.start_game()
        moment = time.time()
        if not self.focus(r"^Table|, column \d|^Free cell|^Foundation", moment - 5, cap=10):
            time.sleep(1)
        moment = time.time()
        self.key("ctrl+g")
        if not self.focus(r"^Deal number$", moment):
            raise RuntimeError("the Deal number box never took the focus")
        self.type("1")
        moment = time.time()
        self.key("Return")
        if not self.listener_said(r"^Deal 1$", moment):
            raise RuntimeError("deal 1 was never dealt")

    def listener_said(self, pattern, since, cap=8.0):
        begun = time.time()
        while time.time() - begun < cap:
            for _, text in self.listener.since(since, "said"):
                if re.search(pattern, text):
                    return text
            time.sleep(0.05)
        return None

    # -- what was heard --
    def transcript(self, since, until):
        rows = [(t, "key", name) for t, name in self.keys if since <= t <= until]
        rows += [(t, "game", text) for t, text in self.listener.since(since, "said") if t <= until]
        rows += [(t, "focus", text) for t, text in self.listener.since(since, "focus") if t <= until]
        rows += [(t, "child", text) for t, text in self.listener.since(since, "descendant") if t <= until]
        for u in self.speech.since(since):
            if u.start > until:
                continue
            if u.end is not None:
                fate = f"finished {u.end - since:7.2f}"
            elif u.cut is not None:
                fate = f"cut at {u.cut - since:7.2f}"
            else:
                fate = "cut"
            rows.append((u.start, "spoke", f"{u.text!r}  ({fate})"))
        rows.sort(key=lambda row: row[0])
        return [f"{t - since:7.2f}  {kind:5}  {text}" for t, kind, text in rows]

    def sentences(self, since, until):
        """Each sentence the game showed between the two moments, with the
        text Orca spoke it in (None when never begun before `until`). Orca
        speaks a sentence with a full stop inside it as two texts: those
        that together hold its words stand for it, begun with the first and
        finished or cut with the last."""
        said = [u for u in self.speech.since(since) if u.start <= until]
        used = set()
        result = []
        for shown, text in self.listener.since(since, "said"):
            if shown > until:
                continue
            match = None
            for i, u in enumerate(said):
                if i in used or u.start < shown - 0.5:
                    continue
                joined, last = "", i
                for j in range(i, min(i + 4, len(said))):
                    joined += " " + said[j].text
                    last = j
                    if norm(text) in norm(joined) or len(joined) > len(text) + 40:
                        break
                # The first text must be needed: a card's name that
                # begins with the sentence's words ("Eight of clubs,
                # column 7") only stands before it.
                # Its words begin the sentence, after Orca's own word:
                # "notification Won." begins "Won. F2 deals a new deal…".
                first = re.sub(r"^notification ", "", norm(u.text))
                begins = norm(text)[:8] in norm(u.text) or (first != "" and norm(text).startswith(first[:8]))
                rest = " ".join(said[j].text for j in range(i + 1, last + 1))
                if norm(text) in norm(joined) and begins and norm(text) not in norm(rest):
                    match = Utterance(joined.strip(), u.start)
                    match.end, match.cut = said[last].end, said[last].cut
                    used.update(range(i, last + 1))
                    break
            result.append((shown, text, match))
        return result


def fate(utterance):
    if utterance is None:
        return "never begun"
    return "finished" if utterance.end is not None else "begun, cut"


# -- the scenarios; each returns its summary lines, the moment its
# -- transcript starts, and whether what it checks (the test's scenario
# -- only) held --

def rounds(s, cursor=True):
    """Ten rounds of H and Enter. A player has most often moved the cursor
    before asking for a hint; on a fresh deal, with the cursor never shown,
    a hint and a move move no focus."""
    s.deal_one()
    if cursor:
        s.key("Down")
    s.quiet()
    since = time.time()
    presses = []
    for _ in range(s.args.rounds):
        for key in ("h", "Return"):
            pressed = time.time()
            s.key(key)
            presses.append((pressed, key))
            s.player_pause(pressed, since)
    until = time.time()
    lines = [f"A key every {s.args.pace} s; a begun sentence of the game's let finish (at most {s.args.cap} s); "
             + ("the cursor shown first (Down)." if cursor else "the cursor never moved."), ""]
    finished = begun = 0
    shown = s.sentences(since, until)
    for i, (pressed, key) in enumerate(presses):
        after = presses[i + 1][0] if i + 1 < len(presses) else until
        mine = [x for x in shown if pressed <= x[0] < after]
        if not mine:
            lines.append(f"{pressed - since:7.2f}  {key:6}  the game showed no sentence")
        for shown_at, text, u in mine:
            when = "" if u is None else f", begun {u.start - pressed:.2f} s after the key"
            lines.append(f"{pressed - since:7.2f}  {key:6}  {text!r}: {fate(u)}{when}")
            begun += u is not None
            finished += u is not None and u.end is not None
    total = len(shown)
    lines[1:1] = [f"{finished} of {total} sentences finished, {begun} begun; {len(presses)} keys in {until - since:.1f} s."]
    return lines, since, finished == total == len(presses)


def demo(s):
    """The demo (D) left to play for twenty seconds, then stopped (Escape):
    a listener who waits for it."""
    s.deal_one()
    s.key("Down")
    s.quiet()
    since = time.time()
    s.key("d")
    time.sleep(20)
    s.key("Escape")
    until = time.time()
    s.quiet(cap=20)
    shown = s.sentences(since, time.time())
    moves = [x for x in shown if x[0] < until]
    begun = sum(u is not None for _, _, u in moves)
    finished = sum(u is not None and u.end is not None for _, _, u in moves)
    lines = [f"In 20 s the demo showed {len(moves)} sentences: {finished} finished, {begun} begun.",
             f"Spoken: {[text for _, text, u in moves if u is not None]}"]
    return lines, since, True


def help_window(s):
    """How to play (F1), then Orca's Say All, listened to until it ends
    (or for --say-all seconds), then Escape. Holds when the keyboard landed
    in the rules, the rules' first lines were spoken by Say All, and
    Escape closed the window."""
    s.deal_one()
    s.quiet()
    since = time.time()
    s.key("F1")
    s.quiet(cap=15)
    rules = help_text()
    opened_said = [u.text for u in s.speech.since(since)]
    say_all = time.time()
    s.key("KP_Add")
    s.quiet(gap=3.0, cap=s.args.say_all)
    spoken = [u for u in s.speech.since(say_all)]
    listened = time.time() - say_all
    escape = time.time()
    s.key("Escape")
    s.quiet(cap=10)
    still_open = bool(s.open_window("Quorvel Help"))
    if still_open:
        subprocess.run(["wmctrl", "-c", "Quorvel Help"])
        s.quiet(cap=15)
    heard = norm(" ".join(u.text for u in spoken))
    # The rules come first, the keys after their own title.
    text_lines = [norm(x) for x in rules.split("\n")]
    keys_at = next((i for i, line in enumerate(text_lines) if line == "keys"), len(text_lines))
    rule_lines = [line for line in text_lines[:keys_at] if len(line) > 3]
    key_lines = [line for line in text_lines[keys_at:] if len(line) > 3]
    found = [line for line in rule_lines if line in heard]
    keys_found = [line for line in key_lines if line in heard]
    missed = [line for line in rule_lines if line not in heard]
    in_text = any("how to play" in norm(t) and "text" in norm(t) for t in opened_said)
    lines = [
        "Desktop layout: Say All is the keypad's plus (KP_Add).",
        f"Opening How to play (F1), Orca said: {opened_said}",
        f"Say All, listened to for {listened:.0f} s, spoke {len(spoken)} texts, "
        f"{sum(len(u.text) for u in spoken)} characters: {[u.text for u in spoken][:8]}",
        f"How to play's text on the bus: {len(rules)} characters; the rules' {len(rule_lines)} lines: "
        f"{len(found)} spoken by Say All; the keys' {len(key_lines)} lines: {len(keys_found)} spoken.",
    ]
    if missed and len(found) > 0:
        lines.append(f"  the first rules line not spoken: {missed[0]!r}")
    lines.append(f"Escape {'left How to play open (closed by the window manager)' if still_open else 'closed How to play'}; "
                 f"after it Orca said: {[u.text for u in s.speech.since(escape)][:8]}")
    ok = in_text and len(found) >= min(5, len(rule_lines)) and rule_lines[:3] == [x for x in rule_lines[:3] if x in heard] \
        and not still_open
    return lines, since, ok


def about(s):
    """About (Alt+H, A), listened to, then Orca's Say All, then Escape.
    Holds when the credits were spoken on opening and by Say All, and
    Escape closed the window."""
    s.deal_one()
    s.quiet()
    since = time.time()
    s.key("alt+h")
    s.quiet(cap=10)
    s.key("a")
    s.quiet(cap=20)
    opened_said = [u.text for u in s.speech.since(since)]
    say_all = time.time()
    s.key("KP_Add")
    s.quiet(gap=2.0, cap=60)
    spoken = [u.text for u in s.speech.since(say_all)]
    escape = time.time()
    s.key("Escape")
    s.quiet(cap=10)
    still_open = bool(s.open_window("About Quorvel"))
    if still_open:
        subprocess.run(["wmctrl", "-c", "About Quorvel"])
        s.quiet(cap=15)
    credits = "for his card library"
    lines = [f"Opening About, Orca said: {opened_said}",
             f"Say All spoke: {spoken}",
             f"Escape {'left About open (closed by the window manager)' if still_open else 'closed About'}; "
             f"after it Orca said: {[u.text for u in s.speech.since(escape)][:4]}"]
    ok = credits in norm(" ".join(opened_said)) and credits in norm(" ".join(spoken)) and not still_open
    return lines, since, ok


def help_text():
    """The text of How to play, as the bus holds it."""
    desktop = pyatspi.Registry.getDesktop(0)

    def walk(node, depth):
        if node is None or depth > 8:
            return None
        try:
            if node.getRoleName() in ("text", "document text") and node.name == "How to play":
                text = node.queryText()
                return text.getText(0, text.characterCount)
            for child in node:
                found = walk(child, depth + 1)
                if found is not None:
                    return found
        except Exception:
            return None
        return None

    for app in desktop:
        if app is not None and app.name == "quorvel":
            found = walk(app, 0)
            if found is not None:
                return found
    return ""


def dealbox(s):
    s.deal_one()
    s.quiet()
    since = time.time()
    s.key("ctrl+g")
    s.focus(r"^Deal number$", since)
    s.quiet(cap=15)
    s.type("abc")
    s.quiet(cap=10)
    enter = time.time()
    s.key("Return")
    s.quiet(gap=2.0, cap=20)
    labels = dialog_labels()
    refusal = [f"label named {name!r}, text {text!r}" for name, text in labels
               if "not a deal number" in f"{name} {text}".lower()]
    after = [u for u in s.speech.since(enter)]
    # The whole refusal, which Orca says as two texts split at its full stop.
    spoken = [u for _, text, u in s.sentences(enter, time.time()) if "not a deal number" in text.lower() and u]
    s.key("Escape")
    s.quiet(cap=15)
    lines = [
        f"On screen after Enter: {refusal or 'no refusal among the labels on the bus'}; the labels: {labels}",
        f"After Enter Orca said: {[u.text for u in after]}",
        f"The refusal was {'spoken: ' + repr(spoken[0].text) + ' (' + fate(spoken[0]) + ')' if spoken else 'never spoken'}.",
    ]
    return lines, since, bool(spoken) and spoken[0].end is not None


def dialog_labels():
    """(name, text) of each label shown in the game's windows; the text is
    its description where it has no text on the bus."""
    found = []
    desktop = pyatspi.Registry.getDesktop(0)

    def walk(node, depth):
        if node is None or depth > 8:
            return
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return
        if node.getRoleName() == "label":
            try:
                text = node.queryText()
                shown = text.getText(0, text.characterCount)
            except NotImplementedError:
                shown = node.description
            found.append((node.name, shown))
        for child in node:
            walk(child, depth + 1)

    for app in desktop:
        if app is not None and app.name == "quorvel":
            walk(app, 0)
    return found


def back_to_table(s, opening, closing, what):
    """Opens a menu or a box, closes it as a player would, and times the
    way back to the card under the cursor."""
    since = time.time()
    s.key(*opening)
    s.quiet(cap=15)
    opened = [u.text for u in s.speech.since(since)]
    presses = 0
    back = None
    for _ in range(3):
        back = time.time()
        s.key(closing)
        presses += 1
        s.quiet(gap=2.0, cap=20)
        card = [u for u in s.speech.since(back) if CARD.search(u.text)]
        if card:
            before = [u.text for u in s.speech.since(back) if u.start < card[0].start]
            # At once: after the key's echo, and the window's name where a
            # box gave the window back, nothing of the table's.
            at_once = all(norm(text) in ("escape", "quorvel frame") for text in before)
            return [f"{what}: opening it, Orca said {opened}",
                    f"  after {presses} × {closing}: {before} then {card[0].text!r} "
                    f"{card[0].start - back:.2f} s after the last key"], at_once
    return [f"{what}: opening it, Orca said {opened}",
            f"  after {presses} × {closing}: no card was said: {[u.text for u in s.speech.since(back)]}"], False


CARD = re.compile(r"\b(ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king) of "
                  r"(spades|hearts|diamonds|clubs), column \d", re.IGNORECASE)


def start(s):
    """The game started, listened to until Orca is quiet: what is said of
    the window, the table, the deal and the card under the cursor."""
    since = time.time()
    s.start_game()
    s.quiet(gap=2.0, cap=30)
    said = s.speech.since(since)
    card = [u for u in said if CARD.search(u.text)]
    deal = [x for x in s.sentences(since, time.time()) if re.match(r"^(New deal|Deal \d+)$", x[1])]
    lines = [f"Orca said: {[u.text for u in said]}"]
    if deal and deal[-1][2] is not None:
        lines.append(f"  the deal, {deal[-1][1]!r}: {fate(deal[-1][2])}, begun {deal[-1][2].start - since:.2f} s after launch")
    else:
        lines.append("  the deal was never said")
    if card:
        lines.append(f"  the card under the cursor, {card[0].text!r}: {fate(card[0])}, "
                     f"begun {card[0].start - since:.2f} s after launch")
    else:
        lines.append("  no card was said")
    heard = bool(deal and deal[-1][2] is not None and deal[-1][2].end is not None
                 and card and card[0].end is not None)
    return lines, since, heard


def read(s):
    """Learning the table by ear: each column's digit and C, then T, at a
    player's pace (a key every -p seconds, letting each begun sentence of
    the game's finish). Holds when every reading sentence was spoken to
    its end. --read-columns reads fewer columns (the test's)."""
    s.deal_one()
    s.quiet()
    since = time.time()
    presses = []
    keys = [k for c in range(1, s.args.read_columns + 1) for k in (str(c), "c")] + ["t"]
    for key in keys:
        pressed = time.time()
        s.key(key)
        presses.append((pressed, key))
        s.player_pause(pressed, since)
    s.quiet(gap=1.0, cap=20)
    until = time.time()
    reading = [x for x in s.sentences(since, until) if re.match(r"^(Column \d: |Free cells: )", x[1])]
    finished = sum(u is not None and u.end is not None for _, _, u in reading)
    lines = [f"{len(presses)} keys ({' '.join(k for _, k in presses)}) in {until - since:.1f} s; "
             f"{finished} of {len(reading)} reading sentences finished, of {s.args.read_columns + 1} asked for."]
    for shown, text, u in reading:
        lines.append(f"  {text!r}: {fate(u)}" + ("" if u is None else f", spoken as {u.text!r}"))
    ok = len(reading) == s.args.read_columns + 1 and finished == len(reading)
    return lines, since, ok


def win(s):
    """A whole deal won by ear: orca_player.py's player reads deal 1 with
    the reading keys, decides every move from what Orca said (its own
    search on the table it heard, never the game's hint), and plays it."""
    import orca_player

    s.deal_one()
    s.quiet()
    since = time.time()
    notes = []

    def log(line):
        notes.append(f"{time.time() - since:7.1f}  {line}")
        print(notes[-1], flush=True)

    player = orca_player.Player(s, log)
    won, moves_made = player.win()
    s.quiet(gap=1.0, cap=20)
    minutes = (time.time() - since) / 60
    # A key after the win answers with the way on.
    after_win = "no key pressed after the win"
    way_on = False
    if won:
        pressed = time.time()
        s.key("Left")
        s.quiet(gap=1.2, cap=20)
        shown = [x for x in s.sentences(pressed, time.time()) if x[1].startswith("Won. ")]
        way_on = bool(shown) and shown[0][2] is not None and shown[0][2].end is not None
        after_win = f"Left after the win: {shown[0][1]!r}, {fate(shown[0][2])}" if shown else \
            "Left after the win showed no sentence"
    with open(os.path.join(s.args.out, "win.notes"), "w") as f:
        f.write("\n".join(notes) + "\n")
    lines = [f"{'Won' if won else 'Not won'} by ear: {moves_made} moves, {player.keys} keys, "
             f"{player.reads} readings of the table, {minutes:.1f} minutes (the player's notes: win.notes).",
             after_win]
    return lines, since, won and way_on


# What the player hears of commands a sighted player would see answer,
# each said in full: (keys, the sentence's words as a pattern).
ANSWERS = (
    (["1", "Left"], r"^Nothing further left$"),
    (["ctrl+u"], r"^No mark to go back to$"),
    (["ctrl+r"], r"^Deal again$"),
    (["ctrl+m"], r"^Position marked: mark 1 of \d+$"),
    (["h"], r"^Hint: .+ to (the .+ in column \d|empty column \d|free cell \d|the foundation)$"),
    (["Return"], r"^.+ to (the .+ in column \d|empty column \d|free cell \d|the foundation)"),
    (["h"], r"^Hint: "),
    (["Return"], r" to "),
    (["h"], r"^Hint: "),
    (["Return"], r" to "),
    (["ctrl+u"], r"^Back to mark 1: 3 moves undone\. Last undone: .+ back to "),
    (["j"], r"^Joker 1 taken$"),
    (["j"], r"^Joker 2 taken: both jokers held$"),
    (["j"], r"^Both jokers held$"),
    (["s"], r"^Deal 1, \d+ moves?, \d+ of \d+ marks, both jokers held\. "),
)


def answers(s):
    """Commands a sighted player sees answer, each listened to until Orca
    is quiet: each must show its sentence and Orca say it to its end."""
    s.deal_one()
    s.key("Down")
    s.quiet()
    since = time.time()
    lines = []
    ok = True
    for keys, pattern in ANSWERS:
        pressed = time.time()
        for key in keys:
            s.key(key)
            s.quiet(gap=1.2, cap=20)
        shown = [x for x in s.sentences(pressed, time.time()) if x[0] >= pressed]
        heard = [(text, u) for _, text, u in shown if re.search(pattern, text)]
        if heard:
            text, u = heard[0]
            lines.append(f"{' '.join(keys):10}  {text!r}: {fate(u)}")
            ok &= u is not None and u.end is not None
        else:
            lines.append(f"{' '.join(keys):10}  no sentence like {pattern!r}; shown: {[t for _, t, _ in shown]}")
            ok = False
    return lines, since, ok


def menu(s):
    s.deal_one()
    s.key("Down")
    s.quiet()
    since = time.time()
    lines, menu_ok = back_to_table(s, ["alt+h"], "Escape", "Help menu (Alt+H)")
    more, box_ok = back_to_table(s, ["ctrl+g"], "Escape", "Deal number box (Ctrl+G)")
    return lines + more, since, menu_ok and box_ok


def move(s):
    """A move and its undo, each listened to until Orca is quiet: both
    sentences must be begun and finished."""
    s.deal_one()
    s.key("3")
    s.quiet(gap=1.0)
    since = time.time()
    s.key("Return")
    s.quiet(gap=1.0)
    s.key("ctrl+z")
    s.quiet(gap=1.0)
    until = time.time()
    shown = s.sentences(since, until)
    lines = [f"{text!r}: {fate(u)}" for _, text, u in shown]
    ok = len(shown) >= 2 and all(u is not None and u.end is not None for _, _, u in shown)
    if not any(text.startswith("Undone") for _, text, _ in shown):
        ok = False
        lines.append("the undo showed no sentence")
    return lines, since, ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--speech", required=True)
    parser.add_argument("--listener", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--pace", type=float, default=1.5)
    parser.add_argument("--cap", type=float, default=10.0)
    parser.add_argument("--hold", type=float, default=0.1)
    parser.add_argument("--rounds", type=int, default=10)
    # How long Say All is listened to at most; the whole of How to play
    # takes some ten minutes to say.
    parser.add_argument("--say-all", type=float, default=900.0)
    parser.add_argument("--read-columns", type=int, default=8)
    parser.add_argument("scenarios", nargs="*")
    args = parser.parse_args()
    chosen = args.scenarios or [x for x in SCENARIOS if x not in ("move", "win")]
    # Each scenario's summary ends in whether what it checks held.
    for name in chosen:
        if name not in SCENARIOS:
            parser.error(f"no scenario {name!r}: {', '.join(SCENARIOS)}")
    run = {"start": start, "rounds": rounds, "rounds-fresh": lambda s: rounds(s, cursor=False), "help": help_window,
           "about": about, "dealbox": dealbox, "read": read, "menu": menu, "demo": demo, "move": move, "win": win,
           "answers": answers}
    session = Session(args)
    failed = False
    summary = []
    try:
        for name in chosen:
            started = time.time()
            try:
                lines, since, ok = run[name](session)
            except RuntimeError as fault:
                lines, since, ok = [f"FAULT: {fault}"], started, False
            finally:
                transcript_until = time.time()
                session.stop_game()
            failed |= not ok
            with open(os.path.join(args.out, f"{name}.transcript"), "w") as f:
                f.write("\n".join(session.transcript(since, transcript_until)) + "\n")
            block = [f"== {name}"] + lines + ["heard as it should" if ok else "NOT heard as it should", ""]
            summary += block
            print("\n".join(block), flush=True)
            session.quiet(cap=15)
    finally:
        session.stop_game()
        session.listener.stop()
    with open(os.path.join(args.out, "summary.txt"), "w") as f:
        f.write("\n".join(summary))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
