# SPDX-License-Identifier: GPL-3.0-or-later
"""The page around its windows: a message box that holds both windows, the "Режим" switches by
shortcut and by menu, the end and the start again, the accessibility tree, and the page opened
from a file."""

import expectations
from expectations import EXTENDED, FRACTION, NO_BASE, SIMPLE
from page import COOL, MENUS, RADIXEL, Failure, expect, expect_kept, spoken, us_keys, wait_for
from web_extended import DIGITS, open_extended


def _focused_inside(page, element):
    return page.driver.execute_script(
        "return arguments[0].contains(document.activeElement)", element)


def a_message_box_holds_both_windows(page):
    simple = page.window(RADIXEL)
    simple.press("Command4")
    message = page.message()
    expect(lambda: message.texts(), NO_BASE, "the message box as a screen reader reads it")
    expect(lambda: _focused_inside(page, message.element), True, "the focus in the message box")

    # Under the box nothing acts: not the shortcut of the other window, not the menu's item for
    # it, not a click on a control of this window, as a screen reader's "press" makes them.
    simple.switch(to_extended=True)
    for name in (MENUS[RADIXEL][2], "Command4"):
        page.driver.execute_script("arguments[0].click()", simple.control(name))
    expect_kept(page.shown_windows, [RADIXEL], "the windows under the open message box")
    # The same box still waits for its answer: the page was not loaded anew by the browser's own
    # Ctrl+R, and no second box came.
    boxes = page.driver.find_elements("css selector", "[role=alertdialog]")
    if boxes != [message.element] or not message.element.is_displayed():
        raise Failure("the message box under the keys and clicks: %d boxes, the first one %s"
                      % (len(boxes), "shown" if message.element in boxes else "gone"))

    message.close()
    page.expect_no_message()
    expect(lambda: page.driver.switch_to.active_element == simple.control("Command4"), True,
           "the focus given back to the button that raised the box")
    open_extended(page)


def the_shortcuts_switch_from_the_start(page):
    # The simple window has just opened with the focus in its empty number box, as a user who
    # goes to the other window at once finds it.
    page.window(RADIXEL).switch(to_extended=True)
    page.window(COOL).switch(to_extended=False)
    expect(page.shown_windows, [RADIXEL], "the windows after Ctrl+R and Ctrl+O")
    page.expect_no_message()


def switching_windows_both_ways(page):
    simple = page.window(RADIXEL)
    expect(page.shown_windows, [RADIXEL], "the windows shown at start")
    simple.choose("Combo1", 8)
    simple.type_into("Text1", us_keys("17"))
    simple.switch(to_extended=False)
    expect_kept(page.shown_windows, [RADIXEL], "the windows after Ctrl+O in the simple window")

    simple.switch(to_extended=True)
    cool = page.window(COOL)
    expect(page.shown_windows, [COOL], "the windows after Ctrl+R")
    cool.choose("Combo3", 16)
    cool.press(DIGITS["F"])
    cool.switch(to_extended=True, by_menu=True)
    expect_kept(page.shown_windows, [COOL], "the windows after the menu's Расширенный there")

    cool.switch(to_extended=False, by_menu=True)
    simple = page.window(RADIXEL)
    expect(page.shown_windows, [RADIXEL], "the windows after the menu's Обычный")
    expect(lambda: (simple.text("Text1"), simple.chosen("Combo1")), ("17", "8"),
           "the simple window shown again")
    simple.switch(to_extended=True, by_menu=True)
    cool = page.window(COOL)
    expect(lambda: (cool.text("Text3"), cool.chosen("Combo3"), cool.enabled(DIGITS["F"])),
           ("F", "16", True), "the extended window shown again")
    cool.switch(to_extended=False)
    expect(page.shown_windows, [RADIXEL], "the windows after Ctrl+O")


def _ended(page, how):
    notice = wait_for(lambda: page.shown("[data-name=ended]"), "the notice of the end " + how)
    expect(page.shown_windows, [], "the windows after " + how)
    return notice


def ending_and_starting_again(page):
    simple = page.window(RADIXEL)
    simple.choose("Combo1", 10)
    simple.type_into("Text1", us_keys("5"))
    simple.press("Command9")
    _ended(page, "Закрыть").find_element("css selector", "button").click()
    simple = page.window(RADIXEL)
    expect(lambda: (page.shown("[data-name=ended]"), simple.text("Text1"), simple.chosen("Combo1")),
           (None, "0", ""), "the program started again")

    cool = open_extended(page)
    cool.close_button().click()
    _ended(page, "the close button of " + EXTENDED).find_element("css selector", "button").click()
    expect(page.shown_windows, [RADIXEL], "the windows of the program started again")


def every_control_is_named_in_the_accessibility_tree(page):
    for form, title, controls in ((RADIXEL, SIMPLE, expectations.SIMPLE_CONTROLS),
                                  (COOL, EXTENDED, expectations.EXTENDED_CONTROLS)):
        if form == COOL:
            open_extended(page)
        window = page.driver.find_element("css selector", '[data-form="%s"]' % form)
        _, name, _ = page.accessible(window)
        if name != title:
            raise Failure("the window %s is named %r in the tree, not %r" % (form, name, title))
        seen = page.controls_in_tree(form)
        wanted = {spoken(("", frame, ""))[1]: sorted(spoken(row) for row in rows)
                  for frame, rows in controls.items()}
        for frame in sorted(set(seen) | set(wanted)):
            missing = sorted(set(wanted.get(frame, [])) - set(seen.get(frame, [])))
            extra = sorted(set(seen.get(frame, [])) - set(wanted.get(frame, [])))
            if missing or extra or seen.get(frame) != wanted.get(frame):
                raise Failure("the controls of %r in %s: missing %r, unexpected %r"
                              % (frame, title, missing, extra))


def the_page_opened_from_a_file(page):
    window = page.window(RADIXEL)
    window.choose("Combo1", FRACTION["from"])
    window.type_into("Text1", us_keys(FRACTION["number"]))
    window.choose("Combo2", FRACTION["to"])
    window.press("Command1")
    expect(lambda: window.text("Text2"), FRACTION["converted"], "the conversion in the file")
    window.press("Command10")
    expect(page.clipboard, FRACTION["converted"], "the clipboard after MS in the file")
    fetched = page.driver.execute_script(
        "return performance.getEntriesByType('resource').map(entry => entry.name)"
        ".filter(name => !name.startsWith('data:') && !name.startsWith('blob:'))")
    if fetched:
        raise Failure("the page fetched %r" % fetched)


the_page_opened_from_a_file.from_file = True


def the_page_asks_the_network_for_nothing_but_itself(page):
    window = page.window(RADIXEL)
    window.switch(to_extended=True, by_menu=True)
    page.window(COOL).press("Command9")
    wait_for(lambda: page.shown("[data-name=ended]"), "the notice of the end")
    # The server saw the page asked for once, and nothing else: no script, font or icon.
    page_path = "/" + page.driver.current_url.rsplit("/", 1)[1]
    if page.server.asked != [page_path]:
        raise Failure("the server was asked for %r" % page.server.asked)


SCENARIOS = [
    a_message_box_holds_both_windows,
    the_shortcuts_switch_from_the_start,
    switching_windows_both_ways,
    ending_and_starting_again,
    every_control_is_named_in_the_accessibility_tree,
    the_page_opened_from_a_file,
    the_page_asks_the_network_for_nothing_but_itself,
]
