#!/usr/bin/python3
"""What a screen reader meets over the accessibility bus: on the title
screen the link "Il Progetto", whose action opens the concept map; then
the history page of frmStoria, reached link by link, read as text; the
book's search window, its field and list named, used from the keyboard. Then
every screen, reached through the links and buttons and left again with
Alt+Left: Tab over all its stops tells of a focus on named objects only,
coming back to a screen tells of its focused control, the two long pages
read line by line where they are drawn, and the title screen holds one
flag, not the animation's covered frame.

Runs inside the session that atspi-end-to-end.sh sets up, with the program
already started.

  atspi_end_to_end.py           the whole walk
  atspi_end_to_end.py --appears only that the program is on the bus"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT_S = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d s" % TIMEOUT_S)


def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Olio":
            return application
    return None


def active_window(application):
    for window in application:
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def showing_window(application, name):
    for window in application:
        if window is not None and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def descendant(root, role, name):
    return pyatspi.findDescendant(root, lambda node: node is not None and node.getRole() == role
                                  and node.name == name)


def follow(window, caption):
    link = descendant(window, pyatspi.ROLE_LINK, caption)
    if link is None:
        fail('no link "%s" in the window "%s"' % (caption, window.name))
    action = link.queryAction()
    if action.nActions < 1:
        fail('the link "%s" has no action' % caption)
    action.doAction(0)


SCREEN_COUNT = 40
QUIT = re.compile(r"^&?esci$", re.IGNORECASE)
focus_events = []  # (name, role name) of each focus the program tells of, in order


def on_focus(event):
    try:
        focus_events.append((event.source.name, event.source.getRoleName()))
    except Exception:  # the object went away before we asked
        focus_events.append(("?", "gone"))


def pump(seconds):
    """Lets the bus's events in for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def pump_until(condition, seconds=5):
    """Lets events in until the condition holds (then a moment more, for
    the events that come with it), or the time is up."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not condition():
        pump(0.02)
    pump(0.08)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


def nodes(root):
    """Every object under root, depth first, in the tree's order."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        found.append(node)
        stack.extend(reversed([node[i] for i in range(node.childCount)]))
    return found


def fingerprint(window):
    """Captions repeat (four recipe screens share one): a screen is its
    caption and the names of everything on it."""
    return (window.name, tuple(n.name for n in nodes(window)))


def settled_active(application):
    """The active window once it stays the same for a moment."""
    last = None
    for _ in range(200):
        pump(0.05)
        window = active_window(application)
        if window is not None and last is not None and window == last:
            return window
        last = window
    fail("no active window settles")


def told_focus():
    """The object the program last told of a focus on: (name, role)."""
    return focus_events[-1] if focus_events else None


def tab(window, problems):
    del focus_events[:]
    keys("Tab")
    pump_until(lambda: focus_events)
    if not focus_events:
        problems.append("%s: a Tab told of no focus" % window.name)
    for name, role in focus_events:
        if not name:
            problems.append("%s: Tab focused an unnamed %s" % (window.name, role))
    return told_focus()


def check_page_lines(window, problems):
    page = pyatspi.findDescendant(window, lambda n: n is not None and n.getRole() == pyatspi.ROLE_DOCUMENT_FRAME)
    if page is None:
        problems.append("%s: no page" % window.name)
        return
    text = page.queryText()
    whole = text.getText(0, -1)
    lines = whole.split("\n")
    read = []
    offset = 0
    while offset < len(whole) and len(read) <= len(lines):
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        read.append(line.rstrip("\n"))
        offset = max(end, offset + 1)
    if read != lines:
        problems.append("%s: reading by line gives %d lines, not the page's %d" % (window.name, len(read), len(lines)))
    box = page.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    frame = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    places = []
    for index in (0, len(lines) - 1):
        start = sum(len(line) + 1 for line in lines[:index])
        ys = set()
        for i, character in enumerate(lines[index]):
            if character.isspace():
                continue
            x, y, w, h = text.getCharacterExtents(start + i, pyatspi.DESKTOP_COORDS)
            if not (box.y - 1 <= y and y + h <= box.y + box.height + 1 and frame.y <= y and w > 0 and h > 0
                    and h < box.height / 4):
                problems.append("%s: line %d character %d at %d,%d %dx%d, outside its line" %
                                (window.name, index, i, x, y, w, h))
                break
            ys.add(y)
        if len(ys) > 3:
            problems.append("%s: line %d spreads over %d heights" % (window.name, index, len(ys)))
        places.append(min(ys) if ys else -1)
    if not places[0] < places[1]:
        problems.append("%s: the first line does not lie above the last" % window.name)
    print("%s: %d lines read by line, first at y %d, last at y %d" % (window.name, len(read), places[0], places[1]))


def stop_count(window):
    return len([n for n in nodes(window) if n.getState().contains(pyatspi.STATE_FOCUSABLE)
                and n.getRole() in (pyatspi.ROLE_LINK, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX)])


def follow_and_come_back(application, window, here, seen, problems):
    """Space on the focused stop; what it opened is walked, then left again
    with Alt+Left, or with Escape for an information box."""
    del focus_events[:]
    keys("space")
    after = settled_active(application)
    if after.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
        del focus_events[:]
        keys("Escape")
    elif fingerprint(after) == here:
        return
    else:
        if fingerprint(after) not in seen:
            walk(application, after, seen, problems)
        del focus_events[:]
        keys("alt+Left")
    returned = settled_active(application)
    if fingerprint(returned) != here:
        fail('leaving "%s" did not return to "%s" but to "%s"' % (after.name, window.name, returned.name))
    pump_until(lambda: any(name for name, role in focus_events))
    if not any(name for name, role in focus_events):
        problems.append("%s: coming back from %s told of no focused control" % (window.name, after.name))


def walk(application, window, seen, problems):
    """Depth first over the screens, from the keyboard alone: Tab from stop
    to stop round the screen, Space on each but quitting and the anthem's
    check box."""
    here = fingerprint(window)
    seen.add(here)
    if window.name in ("Storia", "Medoti di lavorazione dell'oliva"):
        check_page_lines(window, problems)
    pump_until(lambda: focus_events, 1)
    current = told_focus()
    first = None
    for step in range(stop_count(window) + 1):
        if current is None or step > 0:
            current = tab(window, problems)
            if current is None:
                continue
        if first is None:
            first = current
        elif current == first:
            break  # round the screen
        name, role = current
        if len(seen) < SCREEN_COUNT and not QUIT.match(name or "") and role != "check box":
            follow_and_come_back(application, window, here, seen, problems)
            current = told_focus()


def search_window(application):
    """Ctrl+F, a query typed, the result read and opened, all by keyboard."""
    keys("ctrl+f")
    window = wait_for('window "Cerca nel libro"', lambda: showing_window(application, "Cerca nel libro"))
    field = pyatspi.findDescendant(window, lambda n: n is not None and n.getRole() == pyatspi.ROLE_TEXT)
    results = pyatspi.findDescendant(window, lambda n: n is not None and n.getRole() == pyatspi.ROLE_LIST)
    if field is None or field.name != "Parole da cercare" or results is None or results.name != "Pagine trovate":
        fail("the search window has no named field and list")
    subprocess.run(["xdotool", "type", "--delay", "30", "Hammurabi"], check=True)
    found = wait_for("a result for Hammurabi", lambda: results[0] if results.childCount == 1 else None)
    if not found.name.startswith("Storia: ") or "Hammurabi" not in found.name:
        fail("the result reads: " + found.name)
    print('the search window finds "%s"' % found.name[:60])
    keys("Return")
    wait_for('active window "Storia"', lambda: active_window(application) if active_window(application) is not None
             and active_window(application).name == "Storia" else None)
    keys("alt+Left")  # back to the title screen


def every_screen(application):
    pyatspi.Registry.registerEventListener(on_focus, "focus:")
    title = settled_active(application)
    flat = [n for n in nodes(title) if n.name == "Bandiera italiana distesa"]
    problems = []
    if flat:
        problems.append("the title screen holds the flag's covered frame")
    seen = set()
    walk(application, title, seen, problems)
    print("walked %d screens: %s" % (len(seen), ", ".join(sorted(name for name, words in seen))))
    if len(seen) < SCREEN_COUNT:
        problems.append("only %d screens reached" % len(seen))
    if problems:
        fail("\n  ".join(problems))


def main():
    application = wait_for("program on the accessibility bus", program)
    if "--appears" in sys.argv:
        print("the program is on the accessibility bus")
        return
    title = wait_for("title screen with its links", lambda: next(
        (w for w in application if w is not None and descendant(w, pyatspi.ROLE_LINK, "Il Progetto") is not None),
        None))
    print('found the link "Il Progetto" in "%s"' % title.name)
    follow(title, "Il Progetto")
    wait_for('active window "Mappa Concettuale"',
             lambda: active_window(application) if active_window(application) is not None
             and active_window(application).name == "Mappa Concettuale" else None)
    print('"Mappa Concettuale" is the active window')

    follow(wait_for("concept map", lambda: showing_window(application, "Mappa Concettuale")), "Raccolta delle olive")
    harvest = wait_for("harvest screen",
                       lambda: showing_window(application, "Dalla raccolta delle olive alla produzione"))
    follow(harvest, "Storia dell'0lio d'oliva")
    history = wait_for("history screen", lambda: showing_window(application, "Storia"))
    page = pyatspi.findDescendant(history, lambda node: node is not None
                                  and node.getRole() == pyatspi.ROLE_DOCUMENT_FRAME)
    if page is None:
        fail("no page on the history screen")
    text = page.queryText().getText(0, -1)
    opening = "L'ulivo affonda le sue radici in Medio Oriente"
    if not text.startswith(opening):
        fail("the history page reads: " + text[:200])
    print('the history page opens with "%s" (%d characters)' % (opening, len(text)))
    for _ in range(3):  # history, harvest, map: back to the title screen
        keys("alt+Left")
        pump(0.5)
    search_window(application)
    every_screen(application)


if __name__ == "__main__":
    main()
