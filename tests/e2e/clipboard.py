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


def put_image(session):
    """Another program puts a picture on the clipboard, in no text format, and serves it."""
    with tempfile.NamedTemporaryFile("wb", suffix=".png", delete=False) as source:
        source.write(b"\x89PNG\r\n\x1a\n")
    try:
        owner = session.processes.start(
            "xclip", ["xclip", "-selection", "clipboard", "-quiet", "-target", "image/png", "-i",
                      source.name], session.env)
        calculator.expect(lambda: "image/png" in _targets(session), True,
                          "the picture put on the clipboard")
    finally:
        os.unlink(source.name)
    return owner


def _targets(session):
    result = subprocess.run(["xclip", "-selection", "clipboard", "-target", "TARGETS", "-o"],
                            env=session.env, capture_output=True, timeout=calculator.PATIENCE)
    return result.stdout.decode("utf-8", "replace").split() if result.returncode == 0 else []
