#!/usr/bin/python3
# What a screen reader finds of the game on the accessibility bus.
#
#   atspi_listen.py [STAMPS] listens, as a screen reader does, and writes one
#                            line for each thing the game tells it, until it
#                            is stopped (and to STAMPS, when given, the same
#                            line after the time it came, seconds and a tab):
#                              focus: <name of the object given the focus>
#                              said: <name of a notification shown>
#                              descendant: <name of the table's new active
#                                           child, on a return to the table>
#   atspi_listen.py tree     writes every object of the game's windows that a
#                            player reaches, one a line: <role>|<name>
#   atspi_listen.py lag SECONDS
#                            a reader that lags: waits SECONDS before it
#                            handles each focus and each notification, then
#                            reads the object the event named and writes
#                              read: <name>
#                              vanished: <what the bus answered instead>
import sys
import time

import pyatspi


STAMPS = None


def write(kind, text):
    sys.stdout.write(f"{kind}: {text}\n")
    sys.stdout.flush()
    if STAMPS:
        STAMPS.write(f"{time.time():.3f}\t{kind}: {text}\n")
        STAMPS.flush()


def on_focus(event):
    if event.detail1 == 1:
        write("focus", event.source.name)


def on_showing(event):
    if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        write("said", event.source.name)


def on_descendant(event):
    try:
        write("descendant", event.any_data.name if event.any_data else "")
    except Exception as fault:
        write("descendant", f"(unreadable: {fault})")


def lagging(seconds):
    def late(event):
        if not event.detail1:
            return
        time.sleep(seconds)
        try:
            name = event.source.name
            event.source.getRole()
            write("read", name)
        except Exception as fault:
            write("vanished", str(fault).replace("\n", " "))

    pyatspi.Registry.registerEventListener(late, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(late, "object:state-changed:showing")
    write("listening", "yes")
    pyatspi.Registry.start()


def listen():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_descendant, "object:active-descendant-changed")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    write("listening", "yes")
    pyatspi.Registry.start()


def tree():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "quorvel":
            continue

        def walk(node, depth):
            if node is None or depth > 6:
                return
            states = node.getState()
            if states.contains(pyatspi.STATE_SHOWING):
                print(f"{node.getRoleName()}|{node.name}")
            # The table's cards are many and named by the game's own test.
            if node.getRoleName() in ("list", "filler") and node.name.startswith("Table"):
                return
            for child in node:
                walk(child, depth + 1)

        for window in app:
            walk(window, 0)


if __name__ == "__main__":
    if sys.argv[1:] == ["tree"]:
        tree()
    elif sys.argv[1:2] == ["lag"]:
        lagging(float(sys.argv[2]))
    else:
        if sys.argv[1:]:
            STAMPS = open(sys.argv[1], "a")
        listen()
