"""What the AT-SPI clients of run.sh share: the AT-SPI bus started in the client's own
D-Bus session, a wait that serves the bus, the game started and found on the bus and on
the X server, and every process ended when the client ends."""
import os
import subprocess
import time


class Session:
    def __init__(self, work, timeout, fail):
        self.work, self.timeout, self.fail = work, timeout, fail
        self.processes, self.game, self.context = [], None, None

    def start(self, args, log, env=None, cwd=None):
        with open(os.path.join(self.work, log), "ab") as out:
            p = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT, env=env, cwd=cwd)
        self.processes.append(p)
        return p

    def start_bus(self, launcher):
        self.start([launcher, "--launch-immediately", "--a11y=1"], "at-spi.log")
        query = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus"]
        end = time.monotonic() + self.timeout
        while "boolean true" not in subprocess.run(query, capture_output=True, text=True).stdout:
            if time.monotonic() > end:
                self.fail("the session bus shows no org.a11y.Bus")
            time.sleep(0.05)
        # Only now: pyatspi connects to the AT-SPI bus when imported.
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        GLib.timeout_add(50, lambda: True)  # wakes the waits at least every 50 ms

    def wait_until(self, condition, what):
        end = time.monotonic() + self.timeout
        while True:
            while self.context.pending():
                self.context.iteration(False)
            found = condition()
            if found:
                return found
            if time.monotonic() > end:
                self.fail(f"{what} within {self.timeout} s")
            self.context.iteration(True)

    def check_game(self):
        if self.game.poll() is not None:
            self.fail(f"the game ended with status {self.game.returncode}")

    def start_game(self, program):
        """Starts the game; returns its main window on the bus and its X window's id."""
        import pyatspi
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        self.game = self.start([program], "program.log", env=env, cwd=os.path.dirname(program))

        def main_frame():
            self.check_game()
            for app in pyatspi.Registry.getDesktop(0):
                for window in app or []:
                    if window and window.name.startswith("Pionnade ["):
                        return window
            return None

        frame = self.wait_until(main_frame, "no main window on the AT-SPI bus")
        window_id = self.wait_until(
            lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pionnade"],
                                   capture_output=True, text=True).stdout.split(),
            "no window named Pionnade on the X server")[0]
        return frame, window_id

    def stop(self):
        for p in reversed(self.processes):
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
