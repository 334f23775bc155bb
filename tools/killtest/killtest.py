#!/usr/bin/env python3
"""Kills the real game over and over, and checks what each kill leaves behind.

It plays with random presses, holds and drags on an X display, and kills the game with SIGKILL at a random moment
or, through the preloaded shim, just before a chosen write to the preference store. Some homes start as a fresh
install; the others at a later level with a full machine at the level's last wave, so that wins are killed too. Each
home is played and killed a few times in a row. After each kill:

- the store passes SQLite's integrity check;
- the stored level has not fallen;
- the saved run is absent, or a record that the game could have written;
- a win is whole or absent: the level rises together with the deletion of the level's run;
- the next start draws its first picture without an error in the log.

Each home ends with a start that must draw a full picture and end on SIGTERM within 2 s, with status 0.
Prints one JSON line with the counts, and exits 1 if any check failed. Run it under an X server (xvfb-run).
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

KILLS_PER_HOME = 3
# Seconds of play before a kill at a random moment. A full machine wins its last wave in about half a minute.
LONGEST_PLAY = 12.0
LONGEST_PLAY_AT_A_LATER_LEVEL = 45.0
LONGEST_WAIT_FOR_WRITE = 45.0
PLAY_OFFERED = 4.6  # seconds after the start
STOP_LIMIT = 2.0

# In window pixels, for the window of 540 x 960.
PLAY = (455, 895)
SPIN = (270, 890)
TRAY = (270, 775)
SLOTS = ((85, 455), (330, 580))
BATTLE_SLOTS = ((85, 455), (600, 840))


# Now and then, on a busy machine, the X server refuses a connection. The store is opened only after the window, so
# such a start says nothing of what a kill left: it is counted, and the next start is the one that must draw.
NO_DISPLAY = "There is no display to open a window on"


class Failure(Exception):
    pass


def read_waves(assets):
    text = open(os.path.join(assets, "data", "levels.json"), encoding="utf-8").read()
    chapters = json.loads(re.sub(r"//[^\n]*", "", text))
    return [len(level) for name in ("dark", "ice") for level in chapters[name]]


def waves_of(waves, level):
    return waves[(level - 1) % len(waves)]


def full_machine_run(waves, level):
    column = {"items": [{"data": "Dynamite", "level": 3}] * 4}
    return {
        "playerHealth": 250,
        "currentStage": waves_of(waves, level) - 1,
        "currency": 40,
        "energyUpgradeCount": 0,
        "slotUpgradeCount": 3,
        "rollCount": 0,
        "items": [column] * 5,
        "itemsOnSpawner": [],
    }


def store_path(home):
    return os.path.join(home, "reelwall", "preferences.db")


def prepare_home(home, level, run):
    os.makedirs(os.path.join(home, "reelwall"))
    database = sqlite3.connect(store_path(home))
    with database:
        database.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value)")
        for key, value in (("TutorialStep", -1), ("PlayerLevel", level), ("GamePlaySaveData", json.dumps(run))):
            database.execute("INSERT INTO preferences VALUES(?, ?)", (key, value))
    database.close()


def read_store(home):
    """The store as the next start will find it, read from a copy so that the check changes nothing."""
    if not os.path.exists(store_path(home)):
        return {"level": 1, "run": None}
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "preferences.db")
        for suffix in ("", "-wal", "-shm", "-journal"):
            if os.path.exists(store_path(home) + suffix):
                shutil.copyfile(store_path(home) + suffix, copy + suffix)
        database = sqlite3.connect(copy)
        try:
            verdict = database.execute("PRAGMA integrity_check").fetchone()[0]
            if verdict != "ok":
                raise Failure(f"the store fails its integrity check: {verdict}")
            # A kill at the first write leaves a store without the table, which the game then makes.
            made = database.execute("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").fetchone()
            values = dict(database.execute("SELECT key, value FROM preferences")) if made else {}
        except sqlite3.DatabaseError as error:
            raise Failure(f"the store cannot be read: {error}") from error
        finally:
            database.close()
    return {"level": values.get("PlayerLevel", 1), "run": values.get("GamePlaySaveData")}


def check_run(text):
    """The saved run: parsed, and shaped as the game writes it."""
    try:
        run = json.loads(text)
        assert 0 < run["playerHealth"] <= 250
        assert all(isinstance(run[key], int) and run[key] >= 0 for key in ("currentStage", "currency", "rollCount"))
        assert len(run["items"]) == 5 and all(len(column["items"]) == 4 for column in run["items"])
        assert len(run["itemsOnSpawner"]) <= 23
        return run
    except (ValueError, KeyError, TypeError, AssertionError) as error:
        raise Failure(f"the saved run is unusable ({error!r}): {text[:200]}") from error


class Game:
    def __init__(self, program, home, shim=None, kill_at_write=0):
        environment = dict(os.environ, XDG_DATA_HOME=home, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        if kill_at_write:
            environment.update(LD_PRELOAD=shim, REELWALL_KILL_AT_WRITE=str(kill_at_write))
        self.started = time.monotonic()
        self.process = subprocess.Popen([program], cwd="/", env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = None

    def alive(self):
        return self.process.poll() is None

    def find_window(self, limit=20.0):
        while self.window is None and self.alive() and time.monotonic() - self.started < limit:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                                    "--name", "^Reelwall$"], capture_output=True, text=True).stdout.split()
            if found:
                self.window = found[0]
            else:
                time.sleep(0.05)
        return self.window

    def xdotool(self, *commands):
        subprocess.run(["xdotool", *commands], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def press(self, point, hold=0.0):
        self.xdotool("mousemove", "--window", self.window, str(point[0]), str(point[1]), "mousedown", "1")
        time.sleep(hold)
        self.xdotool("mouseup", "1")

    def drag(self, start, end, rng):
        self.xdotool("mousemove", "--window", self.window, str(start[0]), str(start[1]), "mousedown", "1")
        for step in range(1, 6):
            x = start[0] + (end[0] - start[0]) * step // 5
            y = start[1] + (end[1] - start[1]) * step // 5
            self.xdotool("mousemove", "--window", self.window, str(x), str(y))
            time.sleep(rng.uniform(0.0, 0.04))
        self.xdotool("mouseup", "1")

    def act(self, rng):
        """One random move: mostly where the game's buttons and items are."""
        def anywhere():
            return rng.randrange(540), rng.randrange(960)

        def within(box):
            return rng.randint(*box[0]), rng.randint(*box[1])

        choice = rng.random()
        if choice < 0.2:
            self.press(anywhere())
        elif choice < 0.35:
            self.press(PLAY)
        elif choice < 0.55:
            self.press(SPIN, hold=rng.choice((0.0, 0.0, 1.2)))
        elif choice < 0.8:
            self.drag(TRAY if rng.random() < 0.5 else within(SLOTS), within(SLOTS), rng)
        else:
            self.drag(within(BATTLE_SLOTS), within(BATTLE_SLOTS), rng)
        time.sleep(rng.uniform(0.05, 0.4))

    def kill(self):
        if self.alive():
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def stop(self):
        """SIGTERM; the seconds until the end, or None past the limit."""
        sent = time.monotonic()
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(STOP_LIMIT)
        except subprocess.TimeoutExpired:
            self.kill()
            return None
        return time.monotonic() - sent


def colours(window):
    shown = subprocess.run(["import", "-window", window, "-format", "%k", "info:"], capture_output=True, text=True)
    return int(shown.stdout.strip() or 0)


def log_lines(home):
    path = os.path.join(home, "reelwall", "reelwall.log")
    return open(path, encoding="utf-8", errors="replace").read().splitlines() if os.path.exists(path) else []


class KillTest:
    def __init__(self, options):
        self.options = options
        self.rng = random.Random(options.seed)
        self.waves = read_waves(options.assets)
        self.counts = {"kills": 0, "atMoments": 0, "atWrites": 0, "writesNotReached": 0, "fromFreshInstall": 0,
                       "fromLaterLevel": 0, "afterAWin": 0, "afterALoss": 0, "startsThatDrew": 0, "startsWithoutADisplay": 0, "stops": 0,
                       "slowestStopSeconds": 0.0, "failures": 0}
        self.failures = []

    def fail(self, home, message):
        self.counts["failures"] += 1
        self.failures.append(message)
        print(f"kill test: {message} (kept in {home})", file=sys.stderr)

    def run(self):
        while self.counts["kills"] < self.options.kills:
            home = tempfile.mkdtemp(prefix="reelwall-kill-")
            try:
                if self.play_home(home):
                    shutil.rmtree(home)
            except Failure as failure:
                self.fail(home, str(failure))
        print(json.dumps(self.counts))
        return 0 if self.counts["failures"] == 0 else 1

    def play_home(self, home):
        """Returns whether all held."""
        fresh = self.rng.random() < 0.4
        if fresh:
            self.counts["fromFreshInstall"] += 1
        else:
            level = self.rng.randint(2, 2 * len(self.waves))
            prepare_home(home, level, full_machine_run(self.waves, level))
            self.counts["fromLaterLevel"] += 1
        before = read_store(home)
        for _ in range(min(KILLS_PER_HOME, self.options.kills - self.counts["kills"])):
            lines = len(log_lines(home))
            self.kill_once(home, LONGEST_PLAY if fresh else LONGEST_PLAY_AT_A_LATER_LEVEL)
            after = read_store(home)
            self.check(home, before, after, log_lines(home)[lines:])
            before = after
        return self.final_start(home)

    def kill_once(self, home, longest_play):
        at_write = self.rng.random() < 0.5
        # A level of battle with a win takes some 20 writes.
        target = self.rng.choice((self.rng.randint(1, 12), self.rng.randint(1, 40))) if at_write else 0
        game = Game(self.options.program, home, self.options.shim, target)
        # At a later level, mostly a player who goes for the win: Play once it is offered, then auto-spin.
        fights = longest_play > LONGEST_PLAY and self.rng.random() < 0.7
        shortest = 20.0 if fights else 0.2
        deadline = LONGEST_WAIT_FOR_WRITE if at_write else self.rng.uniform(shortest, longest_play)
        game.find_window(limit=deadline)
        if fights and game.window:
            time.sleep(max(0.0, PLAY_OFFERED - (time.monotonic() - game.started)))
            game.press(PLAY)
            time.sleep(1.0)
            game.press(SPIN, hold=1.5)
        while game.alive() and time.monotonic() - game.started < deadline:
            if game.window and fights and self.rng.random() < 0.75:
                game.press(SPIN)
                time.sleep(self.rng.uniform(0.3, 1.0))
            elif game.window:
                game.act(self.rng)
            else:
                time.sleep(0.05)
        if not game.alive() and game.process.returncode != -signal.SIGKILL:
            if not any(NO_DISPLAY in line for line in log_lines(home)):
                raise Failure(f"the game ended by itself with status {game.process.returncode}")
            return  # counted by the check of its log
        self.counts["kills"] += 1
        if at_write and not game.alive():
            self.counts["atWrites"] += 1
        elif at_write:
            self.counts["writesNotReached"] += 1
        else:
            self.counts["atMoments"] += 1
        game.kill()

    def check(self, home, before, after, log):
        """`log` is that of the start that was killed, which was the next start after the kill before."""
        errors = [line for line in log if " error: " in line and NO_DISPLAY not in line]
        self.counts["startsWithoutADisplay"] += sum(NO_DISPLAY in line for line in log)
        if errors:
            raise Failure(f"a start after a kill logged: {errors[0]}")
        if any("First picture" in line for line in log):
            self.counts["startsThatDrew"] += 1
        if after["level"] < before["level"]:
            raise Failure(f"the level fell from {before['level']} to {after['level']}")
        run = check_run(after["run"]) if after["run"] is not None else None
        old = json.loads(before["run"]) if before["run"] is not None else None
        at_last_wave = old is not None and old["currentStage"] == waves_of(self.waves, before["level"]) - 1
        completed = any("level_complete" in line for line in log)
        if after["level"] > before["level"]:
            self.counts["afterAWin"] += 1
            if after["level"] != before["level"] + 1:
                raise Failure(f"the level rose from {before['level']} to {after['level']} at once")
            if run is not None and old is not None and run["items"] == old["items"] and \
                    run["currentStage"] == old["currentStage"]:
                raise Failure("the level rose, and the run of the level that was won is still saved")
        elif at_last_wave and run is None:
            if completed:
                raise Failure("the level was won, and only the deletion of its run was kept")
            self.counts["afterALoss"] += 1

    def final_start(self, home):
        """The next start must draw, with no error in the log, and end on SIGTERM in time."""
        for _ in range(3):
            lines = len(log_lines(home))
            game = Game(self.options.program, home)
            if game.find_window() or not any(NO_DISPLAY in line for line in log_lines(home)[lines:]):
                break
            game.kill()
            self.counts["startsWithoutADisplay"] += 1
        window = game.find_window()
        shown = 0
        while window and game.alive() and shown < 1000 and time.monotonic() - game.started < 20:
            time.sleep(0.5)
            shown = colours(window)
        if not game.alive():
            raise Failure(f"the next start ended by itself with status {game.process.returncode}")
        seconds = game.stop()
        self.counts["stops"] += 1
        if seconds is None:
            raise Failure(f"the game still ran {STOP_LIMIT} s after SIGTERM")
        self.counts["slowestStopSeconds"] = round(max(self.counts["slowestStopSeconds"], seconds), 2)
        if shown < 1000:
            raise Failure(f"the next start showed only {shown} colours")
        self.counts["startsThatDrew"] += 1
        errors = [line for line in log_lines(home)[lines:] if " error: " in line]
        if errors:
            raise Failure(f"the next start logged: {errors[0]}")
        if game.process.returncode != 0:
            raise Failure(f"SIGTERM ended the game with status {game.process.returncode}")
        return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--shim", required=True, help="the library that kills at the Nth write")
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--seed", type=int, default=None)
    options = parser.parse_args()
    options.program = os.path.abspath(options.program)
    options.shim = os.path.abspath(options.shim)
    options.assets = os.path.join(os.path.dirname(os.path.dirname(options.program)), "share", "reelwall", "assets")
    if options.seed is None:
        options.seed = random.randrange(1 << 32)
    print(f"kill test: seed {options.seed}", file=sys.stderr)
    sys.exit(KillTest(options).run())


if __name__ == "__main__":
    main()
