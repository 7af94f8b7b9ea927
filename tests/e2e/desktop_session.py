# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for the suite: an X server, a D-Bus session bus and the accessibility bus.

Every process is started in a process group of its own and stopped by that id, so nothing the
suite started outlives it, whatever a scenario does; a process that still names this desktop in
its environment afterwards is stopped by its id and reported.
"""

import ctypes
import os
import signal
import subprocess
import tempfile
import time

from Xlib import display as xdisplay


_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_the_suite():
    # Runs in the child before it starts: should the suite itself be killed, so is the child.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def _living_processes():
    """(pid, parent pid) of every process on the machine that has not ended."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[0] not in ("Z", "X"):
            yield int(entry), int(fields[1])


def _children_of_this_process():
    return [pid for pid, parent in _living_processes() if parent == os.getpid()]


def _carries(pid, marker):
    try:
        with open("/proc/%d/environ" % pid, "rb") as environ:
            return marker in environ.read().split(b"\0")
    except OSError:
        return False


def _processes_of_this_desktop(marker):
    """Every process whose environment names this desktop, wherever it went: the suite's own
    children and anything that escaped their process groups."""
    return [pid for pid, _ in _living_processes() if pid != os.getpid() and _carries(pid, marker)]


class Processes:
    """The processes the suite started, stopped in reverse order by their ids."""

    def __init__(self, log_dir, marker):
        """marker is an environment entry that every process of this desktop carries."""
        self._log_dir = log_dir
        self._marker = marker.encode()
        self._running = []
        # Helpers that a started process leaves behind come back to this process, which reaps them.
        _libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    def start(self, name, argv, env, pass_fds=()):
        log = open(os.path.join(self._log_dir, name + ".log"), "ab")
        try:
            process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                       start_new_session=True,
                                       preexec_fn=_die_with_the_suite)
        finally:
            log.close()
        self._running.append(process)
        return process

    def stop(self, process, grace=5.0):
        if process not in self._running:
            return
        self._running.remove(process)
        if process.poll() is None:
            self._signal_group(process, signal.SIGTERM)
            try:
                process.wait(grace)
            except subprocess.TimeoutExpired:
                self._signal_group(process, signal.SIGKILL)
                process.wait()
        # Helpers that the process spawned in its group (the accessibility bus's own daemon).
        self._signal_group(process, signal.SIGKILL)

    def stop_all(self):
        for process in reversed(list(self._running)):
            self.stop(process)
        for pid in _children_of_this_process():
            # An orphan of a stopped helper, adopted by this process: stop it by its id too.
            try:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
            except (ProcessLookupError, ChildProcessError):
                pass
        self._reap_orphans()
        for pid in _processes_of_this_desktop(self._marker):
            # Started for this desktop outside the suite's reach, such as by a bus's activation.
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while self.left_behind() and time.monotonic() < deadline:
            time.sleep(0.05)
            self._reap_orphans()

    def left_behind(self):
        """The processes of this desktop still running after stop_all: none, when all went well."""
        return sorted(set(_children_of_this_process())
                      | set(_processes_of_this_desktop(self._marker)))

    @staticmethod
    def _reap_orphans():
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return

    def running(self):
        return list(self._running)

    def forget_log(self, name):
        path = os.path.join(self._log_dir, name + ".log")
        if os.path.exists(path):
            os.unlink(path)

    def log(self, name):
        path = os.path.join(self._log_dir, name + ".log")
        if not os.path.exists(path):
            return ""
        with open(path, encoding="utf-8", errors="replace") as log:
            return log.read()

    @staticmethod
    def _signal_group(process, sig):
        try:
            os.killpg(process.pid, sig)
        except (ProcessLookupError, PermissionError):
            pass


# Seconds a server of the session (the X server, a bus) may take to start while other programs
# keep every core busy.
STARTS_WITHIN = 60


def _read_line(fd, timeout):
    """Reads one line that a starting server writes to the pipe fd."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        if time.monotonic() > deadline:
            raise RuntimeError("no answer from a starting server")
        chunk = os.read(fd, 512)
        if not chunk:
            raise RuntimeError("a starting server closed its pipe")
        data += chunk
    return data.decode().strip()


class DesktopSession:
    """Xvfb on a free display, its own session bus and an accessibility bus that is up before any
    program starts (unless accessibility is False: a desktop where no screen reader runs)."""

    def __init__(self, width=1280, height=1024, accessibility=True):
        self._size = (width, height)
        self._accessibility = accessibility
        self._temp = tempfile.TemporaryDirectory(prefix="radixel-e2e-")
        self._runtime = os.path.join(self._temp.name, "runtime")
        self.processes = Processes(self._temp.name, "XDG_RUNTIME_DIR=" + self._runtime)
        self.env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        self.processes.stop_all()
        self._temp.cleanup()

    def program_env(self):
        """The environment for a program under test: this desktop, accessibility always on."""
        return dict(self.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    QT_QPA_PLATFORM="xcb")

    def _start(self):
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "QT_QPA_PLATFORM", "XAUTHORITY"):
            env.pop(name, None)
        os.mkdir(self._runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = self._runtime
        env["DISPLAY"] = self._start_x(env)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus(env)
        self.env = env
        if self._accessibility:
            self._start_accessibility_bus(env)

    def _start_x(self, env):
        read_end, write_end = os.pipe()
        try:
            width, height = self._size
            # Without -noreset the server starts afresh whenever its last client leaves, which
            # drops connections and root window properties while the desktop comes up.
            self.processes.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                          "%dx%dx24" % (width, height), "-nolisten", "tcp",
                                          "-noreset"],
                                 env, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            return ":" + _read_line(read_end, STARTS_WITHIN)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _start_session_bus(self, env):
        read_end, write_end = os.pipe()
        try:
            self.processes.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                          "--print-address=%d" % write_end], env,
                                 pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            return _read_line(read_end, STARTS_WITHIN)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _start_accessibility_bus(self, env):
        self.processes.start("at-spi", ["/usr/libexec/at-spi-bus-launcher",
                                        "--launch-immediately", "--a11y=1"], env)
        # The launcher announces the bus on the root window once it is up.
        x = xdisplay.Display(env["DISPLAY"])
        try:
            atom = x.intern_atom("AT_SPI_BUS")
            deadline = time.monotonic() + STARTS_WITHIN
            while x.screen().root.get_full_property(atom, 0) is None:
                if time.monotonic() > deadline:
                    raise RuntimeError("the accessibility bus did not come up")
                time.sleep(0.05)
        finally:
            x.close()
