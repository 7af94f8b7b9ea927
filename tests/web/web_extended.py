# SPDX-License-Identifier: GPL-3.0-or-later
"""The extended window in the page: a chain with its equation line, the memory through the
browser's clipboard, a read the browser refuses, and the paste and "MR" at the box's limit."""

from browser import CTRL, SHIFT
from expectations import BOX_LIMIT, CHAIN, CLEAR_FIRST, INPUT_HOLDS, MEMORY, REFUSED_KEY, TOO_LONG
from page import COOL, END, RADIXEL, Failure, expect, expect_kept, us_keys, wait_for

# The keypad's digit keys by their captions.
DIGITS = dict(zip("0123456789ABCDEF", ["Command18", "Command3", "Command10", "Command11",
                                       "Command12", "Command13", "Command14", "Command15",
                                       "Command16", "Command17", "Command19", "Command20",
                                       "Command21", "Command22", "Command23", "Command24"]))


def open_extended(page):
    """The extended window, opened with the mouse from the menu; the shortcuts have scenarios of
    their own."""
    page.window(RADIXEL).switch(to_extended=True, by_menu=True)
    return page.window(COOL)


def _bases(window, input_base, running_base):
    window.choose("Combo3", input_base)
    window.choose("Combo4", running_base)


def a_chain_with_its_equation_line(page):
    window = open_extended(page)
    _bases(window, CHAIN["input_base"], CHAIN["running_base"])
    expect(lambda: (window.enabled(DIGITS["9"]), window.enabled(DIGITS["A"])), (True, False),
           "the digit keys 9 and A in base 10")
    window.press(DIGITS["1"])
    window.press(DIGITS["2"])
    expect(lambda: window.text("Text3"), "12", "the operand entered on the keypad")
    window.press("Command4")
    expect(lambda: (window.text("Ans"), window.text("Text4")), CHAIN["after_plus"],
           "the equation line and the running result after +")
    # The next operand comes from the keyboard rather than the keypad.
    window.type_into("Text3", us_keys("5"))
    window.press("Command6")
    expect(lambda: (window.text("Ans"), window.text("Text4")), CHAIN["after_times"],
           "the equation line and the running result after *")
    window.press(DIGITS["3"])
    window.press("Command1")
    expect(lambda: (window.text("Ans"), window.text("Text4")), CHAIN["finished"],
           "the whole chain after =")
    expect(lambda: [window.enabled(key) for key in ("Command4", DIGITS["3"], "Command1")],
           [False, False, True], "the operators, the keypad and = once the chain is finished")
    window.press("Command1")
    page.expect_message(*CLEAR_FIRST)


def memory_through_the_clipboard(page):
    window = open_extended(page)
    _bases(window, MEMORY["input_base"], MEMORY["running_base"])
    window.press(DIGITS["F"])
    window.press("Command1")
    expect(lambda: window.text("Ans"), MEMORY["equation"], "F in base 16 written in base 10")

    window.press("Command8")
    expect(page.clipboard, MEMORY["stored"], "the clipboard after MS")
    expect(lambda: window.text("Label1"), MEMORY["stored"], "the memory display after MS")

    page.put_on_clipboard(MEMORY["put"])
    window.press("Command26")
    expect(lambda: window.text("Text3"), MEMORY["put"], "the text another program put there")

    window.press("Command25")
    expect(page.clipboard, "", "the clipboard after MC")
    expect(lambda: window.text("Label1"), "", "the memory display after MC")
    window.press("Command26")
    expect(lambda: window.text("Text3"), "", "the input recalled from an empty clipboard")


def a_refused_clipboard_read_keeps_the_input(page):
    window = open_extended(page)
    window.choose("Combo3", 10)
    window.press(DIGITS["1"])
    window.press(DIGITS["2"])
    page.put_on_clipboard("77")
    page.browser.refuse_clipboard_read(page.origin)
    expect(lambda: page.announcements()[-1:], [INPUT_HOLDS + "12"], "the keypad's last step told")
    before = page.announcements()
    window.press("Command26")
    expect_kept(lambda: window.text("Text3"), "12", "the input box after the refused read")
    # The program tells why, in its own words: in a message box or to the live region.
    wait_for(lambda: page.shown("[role=alertdialog]") or page.announcements() != before,
             "a word on the refused read, in a message box or the live region")
    if page.shown("[role=alertdialog]"):
        message = page.message()
        title, prompt = message.texts()
        if not prompt:
            raise Failure("the message of the refused read says nothing: %r" % title)
        message.close()
        expect(lambda: window.text("Text3"), "12", "the input box after the message")
    # Allowed again, the same key reads the clipboard.
    page.browser.grant_clipboard(page.origin)
    window.press("Command26")
    expect(lambda: window.text("Text3"), "77", "the input box after the read is allowed")


def a_paste_past_the_limit_is_refused(page):
    window = open_extended(page)
    window.choose("Combo3", 16)
    page.put_on_clipboard("1f")
    window.type_into("Text3", us_keys("5"))
    page.browser.key("v", "KeyV", 86, modifiers=CTRL, commands=["paste"])
    expect(lambda: window.text("Text3"), "51f", "the input box after Ctrl+V")
    page.put_on_clipboard("F" * BOX_LIMIT)
    page.browser.key("Insert", "Insert", 45, modifiers=SHIFT, commands=["paste"])
    page.expect_message(*TOO_LONG)
    expect_kept(lambda: window.text("Text3"), "51f", "the input box after a paste past its limit")
    # The box is as unlocked as it was: the next key types.
    window.type_into("Text3", [END] + us_keys("0"))
    expect(lambda: window.text("Text3"), "51f0", "the input box after a key")


def _drop(page, element, text):
    """Drags text from another program and drops it in the middle of element."""
    x, y = page.driver.execute_script(
        "const place = arguments[0].getBoundingClientRect();"
        "return [place.x + place.width / 2, place.y + place.height / 2]", element)
    data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
    for step in ("dragEnter", "dragOver", "drop"):
        page.browser.cdp("Input.dispatchDragEvent", {"type": step, "x": x, "y": y, "data": data})


def a_drop_is_a_paste(page):
    window = open_extended(page)
    window.choose("Combo3", 16)
    window.type_into("Text3", us_keys("5"))
    _drop(page, window.control("Text3"), "1f")
    expect(lambda: window.text("Text3"), "51f", "the input box after a drop")
    # Past the limit a drop is refused whole, without a word, as on the desktop.
    _drop(page, window.control("Text3"), "F" * BOX_LIMIT)
    expect_kept(lambda: window.text("Text3"), "51f", "the input box after a drop past its limit")
    page.expect_no_message()
    _drop(page, window.control("Text3"), "F" * (BOX_LIMIT - 3))
    expect(lambda: window.text("Text3"), "51f" + "F" * (BOX_LIMIT - 3),
           "the input box filled by a drop")


def recall_past_the_limit_is_refused(page):
    window = open_extended(page)
    window.choose("Combo3", 16)
    window.press(DIGITS["7"])
    page.put_on_clipboard("F" * (BOX_LIMIT + 1))
    window.press("Command26")
    page.expect_message(*TOO_LONG)
    expect_kept(lambda: window.text("Text3"), "7", "the input box after MR past its limit")
    # A text of the limit itself fills the box.
    page.put_on_clipboard("F" * BOX_LIMIT)
    window.press("Command26")
    expect(lambda: window.text("Text3"), "F" * BOX_LIMIT, "the input box filled by MR")
    page.expect_no_message()


def refused_keys_and_keypad_steps_go_to_the_live_region(page):
    simple = page.window(RADIXEL)
    simple.choose("Combo1", 2)
    simple.type_into("Text1", us_keys("12"))
    expect(lambda: (simple.text("Text1"), REFUSED_KEY + "2" in page.announcements()),
           ("1", True), "the digit that base 2 lacks, refused and told")
    cool = open_extended(page)
    cool.choose("Combo3", 10)
    for key, holds in (("1", "1"), ("2", "12")):
        cool.press(DIGITS[key])
        expect(lambda: page.announcements()[-1:], [INPUT_HOLDS + holds],
               "the live region after the keypad's " + key)


SCENARIOS = [
    a_chain_with_its_equation_line,
    memory_through_the_clipboard,
    a_refused_clipboard_read_keeps_the_input,
    a_paste_past_the_limit_is_refused,
    a_drop_is_a_paste,
    recall_past_the_limit_is_refused,
    refused_keys_and_keypad_steps_go_to_the_live_region,
]
