# SPDX-License-Identifier: GPL-3.0-or-later
"""What the program shows, read back the way a screen reader reads it: through AT-SPI.

pyatspi reads the session's buses from the environment when it is first imported, so this module
imports it only once the desktop session has set them.
"""

import os
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402  (its constants need no bus)

# The roles the suite looks for. A control is found by its role itself, never by the role's
# English name, which differs between releases of AT-SPI ("push button", then "button").
ALERT = Atspi.Role.ALERT
BUTTON = Atspi.Role.PUSH_BUTTON
COMBO_BOX = Atspi.Role.COMBO_BOX
FILLER = Atspi.Role.FILLER
FRAME = Atspi.Role.FRAME
LABEL = Atspi.Role.LABEL
LIST = Atspi.Role.LIST
LIST_ITEM = Atspi.Role.LIST_ITEM
PANEL = Atspi.Role.PANEL
TEXT = Atspi.Role.TEXT
TOOL_TIP = Atspi.Role.TOOL_TIP

_pyatspi = None
_GLibError = None


def connect(env):
    """Points this process at the session's buses; call before anything else here."""
    global _pyatspi, _GLibError
    for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
        os.environ[name] = env[name]
    import pyatspi
    from gi.repository import GLib
    _pyatspi = pyatspi
    _GLibError = GLib.Error


class NotFound(AssertionError):
    pass


def wait_for(condition, timeout=10.0, what="a condition"):
    """Waits until condition() gives a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except NotFound:
            value = None
        except _GLibError:  # an object that went away while it was read
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise NotFound("timed out waiting for " + what)
        time.sleep(0.05)


def application(pid):
    """The accessible application of process pid, or None while it has not registered."""
    desktop = _pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            # The program changes as it is driven: read everything fresh, never from a cache.
            Atspi.Accessible.set_cache_mask(app, Atspi.Cache.NONE)
            return Node(app)
    return None


class Node:
    """One accessible object: a window, a frame, a control."""

    def __init__(self, accessible):
        self._acc = accessible

    @property
    def role(self):
        """One of the roles above (an Atspi.Role)."""
        return self._acc.getRole()

    @property
    def name(self):
        return self._acc.name or ""

    @property
    def description(self):
        return self._acc.description or ""

    def children(self):
        kids = []
        for index in range(self._acc.childCount):
            child = self._acc.getChildAtIndex(index)
            if child is not None:
                kids.append(Node(child))
        return kids

    def descendants(self):
        for child in self.children():
            yield child
            yield from child.descendants()

    def has_state(self, state_name):
        state = getattr(_pyatspi, "STATE_" + state_name.upper())
        return self._acc.getState().contains(state)

    @property
    def showing(self):
        return self.has_state("showing")

    @property
    def enabled(self):
        return self.has_state("enabled")

    @property
    def text(self):
        """A box's text, a label's caption or a list's chosen item."""
        try:
            text = self._acc.queryText()
        except NotImplementedError:
            return self.name
        return text.getText(0, -1)

    def centre(self):
        extents = self._acc.queryComponent().getExtents(_pyatspi.DESKTOP_COORDS)
        if extents.width <= 0 or extents.height <= 0:
            raise NotFound("%s %r has no place on the screen" % (role_name(self.role), self.name))
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def find_all(self, role, label=None):
        """The descendants of a role whose name or description is label (any, when None)."""
        if not isinstance(role, Atspi.Role):
            raise TypeError("a role is one of screen_reader's roles, not %r" % (role,))
        return [node for node in self.descendants()
                if node.role == role and (label is None or label in (node.name, node.description))]

    def find(self, role, label):
        """The one descendant of a role named or described by label."""
        found = self.find_all(role, label)
        if len(found) != 1:
            raise NotFound("%d of %s %r in %s %r" % (len(found), role_name(role), label,
                                                     role_name(self.role), self.name))
        return found[0]

    def __repr__(self):
        return "<%s %r>" % (role_name(self.role), self.name)


def role_name(role):
    """The role as this release of AT-SPI names it, for messages only."""
    return Atspi.role_get_name(role)
