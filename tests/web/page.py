# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator's page as its user meets it: two windows, each a panel found by its form's
name, whose controls are found by their designer names, driven with real clicks and keys, and
read back from the page and from the browser's accessibility tree."""

import time

from browser import CTRL, SHIFT

# How long the page may take to show what an action changed, with every core of the machine busy.
PATIENCE = 15.0
# How long a value must hold to count as left unchanged.
SETTLE = 0.4
# How often a state is looked at while it is waited for.
POLL = 0.02

# The forms of the two windows, and the names of their "Режим" menus and its items.
RADIXEL, COOL = "Radixel", "Cool"
MENUS = {RADIXEL: ("mnuView", "mnuSimple", "mnuShir"), COOL: ("mnuview", "mnuSimple", "mnuWide")}

# The physical keys of the main row that type text on the US layout, and their key codes.
_US_SYMBOLS = {",": ("Comma", 188), "-": ("Minus", 189), ".": ("Period", 190),
               " ": ("Space", 32)}
# What a few physical keys give on the Russian layout (ЙЦУКЕН), unshifted and with Shift.
RUSSIAN = {"KeyA": ("ф", "Ф"), "KeyB": ("и", "И"), "KeyC": ("с", "С"), "KeyD": ("в", "В"),
           "KeyE": ("у", "У"), "KeyF": ("а", "А"), "Comma": ("б", "Б"), "Period": ("ю", "Ю"),
           "Slash": (".", ","), "Digit3": ("3", "№")}
for _digit in "0124567890":
    RUSSIAN["Digit" + _digit] = (_digit, _digit)

# The roles of the browser's accessibility tree, by the words of the shared tables.
_ROLE_WORDS = {"button": "button", "textbox": "text", "combobox": "combo box", "group": "panel"}
# A label is text a screen reader reads, in whatever element holds it.
_TEXT_ROLES = {"generic", "StaticText", "LabelText", "paragraph", "note", "status"}


class Failure(AssertionError):
    pass


def wait_for(condition, what, timeout=PATIENCE):
    """Waits until condition() gives a true value, and returns it."""
    from selenium.common.exceptions import NoSuchElementException, StaleElementReferenceException

    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except (NoSuchElementException, StaleElementReferenceException):
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("waited %.0f s for %s" % (timeout, what))
        time.sleep(POLL)


def expect(read, expected, what):
    """Waits until read() gives expected; fails with what was seen instead."""
    seen = []

    def matches():
        seen[:] = [read()]
        return seen[0] == expected

    try:
        wait_for(matches, what)
    except Failure:
        raise Failure("%s: expected %r, saw %r" % (what, _short(expected),
                                                     _short(seen[0]) if seen else None))


def expect_kept(read, expected, what):
    """Checks that read() gives expected and still gives it a moment later."""
    for _ in range(2):
        time.sleep(SETTLE / 2)
        value = read()
        if value != expected:
            raise Failure("%s: expected %r to stay, saw %r" % (what, _short(expected),
                                                               _short(value)))


def _short(value):
    """A value as a failure can show it: a long text by its length and its ends."""
    if isinstance(value, str) and len(value) > 80:
        return "%s...%s (%d characters)" % (value[:20], value[-20:], len(value))
    if isinstance(value, tuple):
        return tuple(_short(part) for part in value)
    return value


def us_keys(text):
    """The keys that type text on the US layout: (key, code, key code, text, modifiers) each."""
    keys = []
    for char in text:
        if char.isdigit():
            keys.append((char, "Digit" + char, ord(char), char, 0))
        elif char.isalpha():
            shift = SHIFT if char.isupper() else 0
            keys.append((char, "Key" + char.upper(), ord(char.upper()), char, shift))
        else:
            code, key_code = _US_SYMBOLS[char]
            keys.append((char, code, key_code, char, 0))
    return keys


def russian_key(code, key_code, shift=False):
    """The physical key code on the Russian layout: its key is the Cyrillic letter it types."""
    char = RUSSIAN[code][1 if shift else 0]
    return (char, code, key_code, char, SHIFT if shift else 0)


# The key that moves the caret to the end of a box.
END = ("End", "End", 35, None, 0)


def chord(letter):
    """Ctrl and a letter key, the menus' shortcuts."""
    return (letter, "Key" + letter.upper(), ord(letter.upper()), None, CTRL)


class Page:
    """The calculator's page loaded in one browser."""

    def __init__(self, browser, url, origin=None):
        """origin: the server's, for the clipboard's permission; None for every origin."""
        self.browser = browser
        self.driver = browser.driver
        self.origin = origin
        self.server = None  # the static server, when the page came from one
        browser.grant_clipboard(origin)
        self.driver.get(url)
        self.window(RADIXEL)

    # Windows.
    def window(self, form):
        """The window of this form, once it shows."""
        window = Window(self, form)
        try:
            wait_for(window.shows, "the window %s to show" % form)
        except Failure:
            box = self.shown("[role=alertdialog]")
            if box:
                raise Failure("the window %s did not show; a message box did: %r"
                              % (form, Message(self, box).texts()))
            raise
        return window

    def shown_windows(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('[data-form]')]"
            ".filter(form => !form.hidden && form.getClientRects().length > 0)"
            ".map(form => form.dataset.form)")

    def keys(self, *keys):
        """Presses keys, each as us_keys gives them, wherever the focus is."""
        for key, code, key_code, text, modifiers in keys:
            self.browser.key(key, code, key_code, text, modifiers)

    def shown(self, selector):
        found = self.driver.find_elements("css selector", selector)
        return found[0] if found and found[0].is_displayed() else None

    # Message boxes.
    def message(self):
        return Message(self, wait_for(lambda: self.shown("[role=alertdialog]"), "a message box"))

    def expect_message(self, title, prompt):
        """Checks the message box that shows, as a screen reader reads it, and answers it."""
        message = self.message()
        expect(message.texts, (title, prompt), "the message box")
        message.close()

    def expect_no_message(self):
        time.sleep(SETTLE)
        if self.shown("[role=alertdialog]"):
            raise Failure("unexpected message box %r" % (Message(self, self.shown(
                "[role=alertdialog]")).texts(),))

    # What a screen reader reads.
    def announcements(self):
        """What the live region has told, one line an announcement, the latest last. Its text is
        read from the page, since the region is drawn out of sight."""
        return self.driver.execute_script(
            "const region = document.querySelector('[data-name=announcements]');"
            "return region.children.length ? [...region.children].map(line => line.textContent)"
            " : region.textContent.split('\\n').filter(line => line)")

    def accessible(self, element):
        """The accessibility tree's node of an element: role, name, description."""
        node = self.browser.cdp("Accessibility.getPartialAXTree", {
            "backendNodeId": self._backend_id(element), "fetchRelatives": False})["nodes"][0]
        return (_value(node, "role"), _value(node, "name"), _value(node, "description"))

    def _backend_id(self, element):
        remote = self.browser.cdp("DOM.describeNode", {"objectId": self._object_id(element)})
        return remote["node"]["backendNodeId"]

    def _object_id(self, element):
        # The element is handed to the protocol as the object that a script's result is.
        self.driver.execute_script("window.__radixelProbe = arguments[0]", element)
        found = self.browser.cdp("Runtime.evaluate", {"expression": "window.__radixelProbe"})
        return found["result"]["objectId"]

    def controls_in_tree(self, form):
        """(role word, name, description) of every control of form in the accessibility tree, by
        the name of the frame that holds it there ("" for the window itself)."""
        # The controls of the client area: not the title bar's close button, not the menus.
        elements = self.driver.execute_script(
            "return [...document.querySelectorAll(arguments[0])].filter(element =>"
            " element.dataset.name !== 'close' && !element.closest('[role=menubar]'))",
            '[data-form="%s"] [data-name]' % form)
        controls = {self._backend_id(element): element for element in elements}
        tree = self.browser.cdp("Accessibility.getFullAXTree")["nodes"]
        by_id = {node["nodeId"]: node for node in tree}
        of_control = {node["backendDOMNodeId"]: node for node in tree
                      if node.get("backendDOMNodeId") in controls and not node.get("ignored")}
        frames = {node["nodeId"]: _value(node, "name") for node in of_control.values()
                  if _value(node, "role") == "group"}
        rows = {"": []}
        for node in of_control.values():
            frame = ""
            parent = node.get("parentId")
            while parent in by_id:
                if parent in frames:
                    frame = frames[parent]
                    break
                parent = by_id[parent].get("parentId")
            rows.setdefault(frame, []).append(_row(node, by_id))
        return {frame: sorted(found) for frame, found in rows.items()}

    # The clipboard, as another program on the machine puts and reads it.
    def put_on_clipboard(self, text):
        done = self.driver.execute_async_script(
            "const done = arguments[1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => done(''), e => done(String(e)))",
            text)
        if done:
            raise Failure("the suite could not write the clipboard: " + done)

    def clipboard(self):
        return self.driver.execute_async_script(
            "const done = arguments[0];"
            "navigator.clipboard.readText().then(done, e => done('refused: ' + e))")


def _value(node, key):
    return node.get(key, {}).get("value", "") or ""


def _row(node, by_id):
    role = _value(node, "role")
    name = _value(node, "name")
    if role in _TEXT_ROLES:
        word = "label"
        if not name:  # a label's text is its name
            name = "".join(_value(by_id[child], "name") for child in node.get("childIds", [])
                           if child in by_id and _value(by_id[child], "role") == "StaticText")
    else:
        word = _ROLE_WORDS.get(role, "role " + role)
    return (word, name, _value(node, "description"))


def spoken(row):
    """A row as a screen reader speaks it: the browser's names and descriptions collapse runs of
    white space, so the table's double spaces are read as one."""
    role, name, description = row
    return (role, " ".join(name.split()), " ".join(description.split()))


class Window:
    """One window's panel; its controls by their designer names."""

    def __init__(self, page, form):
        self.page = page
        self.form = form
        self._driver = page.driver

    def shows(self):
        return self.form in self.page.shown_windows()

    def control(self, name):
        return self._driver.find_element(
            "css selector", '[data-form="%s"] [data-name="%s"]' % (self.form, name))

    def text(self, name):
        element = self.control(name)
        if element.tag_name in ("input", "textarea"):
            return element.get_property("value")
        return element.get_property("textContent")

    def enabled(self, name):
        element = self.control(name)
        return element.is_enabled() and element.get_attribute("aria-disabled") != "true"

    def press(self, name):
        """Clicks a button, as the mouse does."""
        element = wait_for(lambda: self.control(name).is_displayed() and self.control(name),
                           "%s to show in %s" % (name, self.form))
        if not self.enabled(name):
            raise Failure("the button %s of %s is disabled" % (name, self.form))
        element.click()

    def choose(self, name, base):
        """Picks a base from a list, as the mouse does."""
        element = self.control(name)
        if element.tag_name == "select":
            from selenium.webdriver.support.select import Select

            Select(element).select_by_visible_text(str(base))
        else:
            element.click()
            option = wait_for(lambda: [item for item in self._driver.find_elements(
                "css selector", "[role=option]") if item.is_displayed()
                and item.text == str(base)], "the item %d of %s" % (base, name))
            option[0].click()

    def chosen(self, name):
        """The base a list shows, "" while none is chosen."""
        element = self.control(name)
        if element.tag_name == "select":
            shown = self._driver.execute_script(
                "const list = arguments[0];"
                "return list.selectedIndex < 0 ? '' : list.options[list.selectedIndex].text",
                element)
        else:
            shown = element.text
        return shown if shown.isdigit() else ""

    def focus_on(self, name):
        """Clicks into a box and waits for its focus."""
        element = self.control(name)
        element.click()
        wait_for(lambda: self._driver.switch_to.active_element == element,
                 "the focus in %s of %s" % (name, self.form))

    def type_into(self, name, keys):
        """Clicks into a box and presses keys there, each as us_keys gives them."""
        self.focus_on(name)
        self.page.keys(*keys)

    def switch(self, to_extended, by_menu=False):
        """The "Режим" menu's item for the other window (or this one), by its shortcut or by
        clicking the menu and its item."""
        menu, simple, extended = MENUS[self.form]
        if not by_menu:
            self.page.keys(chord("r" if to_extended else "o"))
            return
        self.control(menu).click()
        item = wait_for(lambda: self.control(extended if to_extended else simple).is_displayed()
                        and self.control(extended if to_extended else simple),
                        "the item of the menu in " + self.form)
        item.click()

    def close_button(self):
        """The close button of the window's title bar."""
        return self.control("close")


class Message:
    def __init__(self, page, element):
        self._page = page
        self.element = element

    def texts(self):
        """The box's title and prompt as a screen reader reads them: its name and description."""
        _, name, description = self._page.accessible(self.element)
        return name, description

    def close(self):
        """Presses the box's first button and waits until the box has gone."""
        self.element.find_elements("css selector", "button")[0].click()
        wait_for(lambda: not self._page.shown("[role=alertdialog]"), "the message box to close")
