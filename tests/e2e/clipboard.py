# SPDX-License-Identifier: GPL-3.0-or-later
"""The system clipboard as other programs see it, through xclip."""

import os
import subprocess
import tempfile

import calculator


def read(session):
    """The clipboard's text; empty when it holds none."""
    result = subprocess.run(["xclip", "-selection", "clipboard", "-target", "UTF8_STRING", "-o"],
                            env=session.env, capture_output=True, timeout=calculator.PATIENCE)
    return result.stdout.decode("utf-8") if result.returncode == 0 else ""


def expect(session, expected, what):
    calculator.expect(lambda: read(session), expected, what)


def put(session, text):
    """Another program puts text on the clipboard and serves it until someone else takes it."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", delete=False) as source:
        source.write(text)
    try:
        owner = session.processes.start(
            "xclip", ["xclip", "-selection", "clipboard", "-quiet", "-i", source.name],
            session.env)
        calculator.expect(lambda: read(session), text, "the text put on the clipboard")
    finally:
        os.unlink(source.name)
    return owner
