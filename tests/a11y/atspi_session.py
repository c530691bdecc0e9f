"""What the AT-SPI clients of run.sh share: their steps and failures told, the AT-SPI bus
started in the client's own D-Bus session, a wait that serves the bus, what a screen reader
hears shown, the game started and found on the bus and on the X server, its objects found
and acted on, and every process ended when the client ends."""
import os
import subprocess
import sys
import time


class Session:
    def __init__(self, work, timeout):
        self.work, self.timeout = work, timeout
        self.processes, self.game, self.context = [], None, None
        self.started = time.monotonic()
        # The notifications shown (by name) and the menus shown, in order: listen() fills them.
        self.heard, self.menus = [], []

    def step(self, text):
        print(f"== {text}  [{time.monotonic() - self.started:.1f} s]", flush=True)

    def fail(self, text):
        print(f"FAIL: {text}", file=sys.stderr, flush=True)
        log = os.path.join(self.work, "program.log")
        if os.path.exists(log):
            with open(log, errors="replace") as f:
                print("--- program output (last lines) ---\n" + "".join(f.readlines()[-20:]),
                      file=sys.stderr)
        sys.exit(1)

    def start(self, args, log, env=None, cwd=None):
        with open(os.path.join(self.work, log), "ab") as out:
            p = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT, env=env, cwd=cwd)
        self.processes.append(p)
        return p

    def start_bus(self, launcher):
        """The AT-SPI bus, listened to as a screen reader does."""
        self.step("starting the AT-SPI bus")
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
        self.listen()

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

    def listen(self):
        """Hears every notification and menu shown, as a screen reader does."""
        import pyatspi

        def on_showing(event):
            if not event.detail1:
                return
            try:
                role = event.source.getRole()
                if role == pyatspi.ROLE_NOTIFICATION:
                    self.heard.append(event.source.name)
                elif role in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU):
                    self.menus.append(event.source)
            except Exception:  # a source gone meanwhile is heard by no one
                pass

        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

    def find(self, root, name, role=None):
        """The object of that name (and role) under root, once it is there."""
        import pyatspi

        def match(x):
            return x is not None and x.name == name and (role is None or x.getRole() == role)
        return self.wait_until(lambda: pyatspi.findDescendant(root, match),
                               f"no object named '{name}'")

    def act(self, obj, action):
        actions = obj.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action not in names:
            self.fail(f"'{obj.name}' has the actions {names}, not {action}")
        actions.doAction(names.index(action))

    def keys(self, window_id, *names):
        """Real key presses in the X window, focused first."""
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        subprocess.run(["xdotool", "key", *names], check=True)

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
