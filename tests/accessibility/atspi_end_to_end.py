#!/usr/bin/python3
"""What a screen reader meets over the accessibility bus: on the title
screen the link "Il Progetto", whose action opens the concept map; then
the history page of frmStoria, reached link by link, read as text.

Runs inside the session that atspi-end-to-end.sh sets up, with the program
already started."""

import sys
import time

import pyatspi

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


def main():
    application = wait_for("program on the accessibility bus", program)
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


if __name__ == "__main__":
    main()
