# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's headless Chromium driven through its chromedriver, and a static server for the page.

Keys go in as the browser's DevTools protocol sends them (Input.dispatchKeyEvent), with the
physical key's code and the character the layout gives it, so that a Russian layout can be typed
without changing any layout of the machine."""

import functools
import http.server
import os
import shutil
import tempfile
import threading

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

FLAGS = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--window-size=1280,900"]

# The DevTools protocol's modifier bits.
ALT, CTRL, SHIFT = 1, 2, 8


def missing():
    """Why the browser cannot run here, or None."""
    for path in (CHROMIUM, CHROMEDRIVER):
        if not os.access(path, os.X_OK):
            return "%s is not installed (Debian's chromium and chromium-driver)" % path
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "Selenium is not installed (Debian's python3-selenium)"
    return None


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, asked, **kwargs):
        self._asked = asked
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def send_head(self):
        self._asked.append(self.path)
        return super().send_head()


class StaticServer:
    """Serves one folder on 127.0.0.1 at a free port, from a thread, while in a with block."""

    def __init__(self, folder):
        # Every path asked for, in order.
        self.asked = []
        handler = functools.partial(_QuietHandler, directory=folder, asked=self.asked)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.origin = "http://127.0.0.1:%d" % self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


class Browser:
    """One headless Chromium with a fresh profile; quit() stops it and removes the profile."""

    def __init__(self):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self._profile = tempfile.mkdtemp(prefix="radixel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in FLAGS + ["--user-data-dir=" + self._profile]:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        try:
            self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        except Exception:
            shutil.rmtree(self._profile, ignore_errors=True)
            raise

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def grant_clipboard(self, origin=None):
        """Lets the page of origin (of every origin, such as a file's, when None), and the suite's
        scripts in it, read and write the clipboard."""
        permissions = {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]}
        if origin:
            permissions["origin"] = origin
        self.cdp("Browser.grantPermissions", permissions)

    def refuse_clipboard_read(self, origin):
        """The user's "Block" for reading the clipboard: a read the page asks for is refused."""
        self.cdp("Browser.setPermission", {"origin": origin, "setting": "denied",
                                           "permission": {"name": "clipboard-read"}})

    def key(self, key, code, key_code, text=None, modifiers=0, commands=()):
        """Presses and releases one key: key is what the layout gives it, code the physical key,
        text what it types (none for a chord or an editing key)."""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code,
                "modifiers": modifiers}
        if text:
            down["text"] = down["unmodifiedText"] = text
        if commands:
            down["commands"] = list(commands)
        self.cdp("Input.dispatchKeyEvent", down)
        self.cdp("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                            "windowsVirtualKeyCode": key_code,
                                            "nativeVirtualKeyCode": key_code,
                                            "modifiers": modifiers})

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self._profile, ignore_errors=True)
