#!/usr/bin/python3
# What a screen reader finds of the game on the accessibility bus.
#
#   atspi_listen.py          listens, as a screen reader does, and writes one
#                            line for each thing the game tells it, until it
#                            is stopped:
#                              focus: <name of the object given the focus>
#                              said: <name of a notification shown>
#   atspi_listen.py tree     writes every object of the game's windows that a
#                            player reaches, one a line: <role>|<name>
import sys

import pyatspi


def write(kind, text):
    sys.stdout.write(f"{kind}: {text}\n")
    sys.stdout.flush()


def on_focus(event):
    if event.detail1 == 1:
        write("focus", event.source.name)


def on_showing(event):
    if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        write("said", event.source.name)


def listen():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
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
            if node.getRoleName() == "list":
                return
            for child in node:
                walk(child, depth + 1)

        for window in app:
            walk(window, 0)


if __name__ == "__main__":
    tree() if sys.argv[1:] == ["tree"] else listen()
