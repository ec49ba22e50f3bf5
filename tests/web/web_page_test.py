#!/usr/bin/env python3
"""The web page in headless Chromium, against the desktop's pictures of the same frames.

Plays a scripted Classic game in the page's stepped mode (whole frames of 1/targetFrameRate,
the random source seeded with 1, as the desktop's screenshot run) through the browser's own
pointer events, takes pictures of the menu and of the game in progress and holds them to the
desktop's pictures of the same frames; then reloads the page and checks that the saved game
comes back: the board, the score and the tray, in the stored record and on the screen. Last, a
fresh page opens the first Challenge level from the menu, held to the desktop's picture too.

    web_page_test.py --page build-web/page --desktop build/src/tessellia --script classic_game.json

Exits 77 (a skipped test for CTest) when no Chromium is installed. With --measure it also prints
the time to the first frame and the frame time of a full board, for the notes.
"""

import argparse
import base64
import functools
import http.server
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

# The helper is imported from the source tree, which a test run leaves as it found it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

SKIP = 77
WIDTH, HEIGHT = 540, 960
DESIGN_WIDTH, DESIGN_HEIGHT = 1080, 1920
PREFERENCES = "tessellia.prefs"
RECORD_KEY = "dvzeqyl"

# How far the browser's picture may stray from the desktop's: the two rasterise the same SVG
# files and fonts with different libraries, so edges differ by a pixel's worth of shading.
MAX_MEAN_DIFFERENCE = 4.0  # of 255, over every channel of every pixel
MAX_FAR_SHARE = 0.02  # pixels whose channels differ by more than FAR_DIFFERENCE
FAR_DIFFERENCE = 64

# A Challenge level from a fresh start: a tap on the menu's Challenge button (in design pixels),
# and the picture once the level's opening card has gone and the tray is dealt.
CHALLENGE_TAP = [{"frame": 300, "down": [440, 1250]}, {"frame": 303, "up": [440, 1250]}]
CHALLENGE_FRAMES = 1000

# Compares two PNG files inside the page, with the browser's own decoder.
COMPARE = """
(async (a, b, far) => {
  const load = async (url) => {
    const bitmap = await createImageBitmap(await (await fetch(url)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height,
             data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
  };
  const [x, y] = await Promise.all([load(a), load(b)]);
  if (x.width !== y.width || x.height !== y.height)
    return { sizes: [x.width, x.height, y.width, y.height] };
  let sum = 0, farPixels = 0;
  const colours = new Set();
  for (let i = 0; i < x.data.length; i += 4) {
    let most = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(x.data[i + c] - y.data[i + c]);
      sum += d;
      most = Math.max(most, d);
    }
    if (most > far) farPixels++;
    if (colours.size < 100000) colours.add((x.data[i] << 16) | (x.data[i + 1] << 8) | x.data[i + 2]);
  }
  const pixels = x.data.length / 4;
  return { mean: sum / (pixels * 3), farShare: farPixels / pixels, colours: colours.size };
})(%s, %s, %d)
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def design_to_css(point):
    """The desktop's rounding of a design position to a whole pixel (input_script.cpp)."""
    return (math.floor(point[0] * WIDTH / DESIGN_WIDTH + 0.5), math.floor(point[1] * HEIGHT / DESIGN_HEIGHT + 0.5))


class DesktopPicture:
    """A desktop screenshot run, started at once and waited for when its picture is needed, so
    that the desktop draws while the browser plays."""

    def __init__(self, binary, path, frames, script=None):
        arguments = [binary, "--screenshot", path, "--frames", str(frames), "--size", "%dx%d" % (WIDTH, HEIGHT)]
        if script:
            arguments += ["--input", script]
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=self.errors)

    def wait(self):
        try:
            code = self.process.wait(timeout=120)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise
        if code != 0:
            self.errors.seek(0)
            raise AssertionError("the desktop picture failed: %s" % self.errors.read().decode(errors="replace")[-2000:])

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.errors.close()


def stored_record(browser):
    """The save record in the page's local storage, read as the preferences text holds it."""
    text = browser.evaluate("localStorage.getItem(%s)" % json.dumps(PREFERENCES))
    if text is None:
        return None
    escaped = json.loads(text)["strings"].get(RECORD_KEY)
    if escaped is None:
        return None
    # Bytes outside printable ASCII would be %XX escapes; Base64 never needs one.
    assert "%" not in escaped, "the record holds escaped bytes"
    return json.loads(base64.b64decode(escaped))


def classic_game(record):
    return {key: record.get(key) for key in ("board", "boardColor", "CurrentScore", "startIds", "startBlockColor",
                                              "startBlockVisible")}


class Page:
    def __init__(self, browser, url):
        self.browser = browser
        self.url = url
        self.frame = 0

    def open(self):
        self.browser.open_page(self.url, WIDTH, HEIGHT)
        self.wait_until_ready()

    def navigate(self):
        self.browser.send("Page.navigate", {"url": self.url})
        self.wait_until_ready()

    def reload(self):
        self.browser.send("Page.reload", {"ignoreCache": True})
        self.wait_until_ready()

    def wait_until_ready(self):
        self.frame = 0
        if not self.browser.wait_for("typeof Module !== 'undefined' && !!Module._tessellia_ready && "
                                     "Module._tessellia_ready() === 1", 90):
            raise AssertionError("the page never got ready; its console:\n" + "\n".join(self.browser.console_lines()))

    def advance_to(self, frame):
        if frame > self.frame:
            self.frame = int(self.browser.evaluate("Module._tessellia_advance(%d)" % (frame - self.frame)))

    def play(self, events):
        held = False
        for event in events:
            self.advance_to(event["frame"] - 1)
            kind = next(k for k in ("down", "move", "up") if k in event)
            x, y = design_to_css(event[kind])
            held = kind != "up" if kind != "move" else held
            self.browser.mouse({"down": "mousePressed", "move": "mouseMoved", "up": "mouseReleased"}[kind], x, y,
                               held if kind == "move" else kind == "down")

    def picture(self, path):
        self.browser.screenshot(path)


def clear_storage(browser, base):
    """Empties the page's local storage. The game saves its preferences when its page is hidden,
    so the storage is cleared from a page of the same origin that holds no game."""
    browser.send("Page.navigate", {"url": base + "blank.html"})
    if not browser.wait_for("document.readyState === 'complete' && location.pathname === '/blank.html'", 30):
        raise AssertionError("the blank page did not open")
    browser.evaluate("localStorage.clear()")


def compare(browser, server_url, a, b):
    return browser.evaluate(COMPARE % (json.dumps(server_url + a), json.dumps(server_url + b), FAR_DIFFERENCE), 60)


def check_close(name, result, failures):
    print("%s: mean difference %.2f, %.2f%% of pixels far off, %d colours" %
          (name, result.get("mean", -1), 100 * result.get("farShare", 1), result.get("colours", 0)))
    if "sizes" in result:
        failures.append("%s: the pictures differ in size: %s" % (name, result["sizes"]))
        return
    if result["colours"] < 500:
        failures.append("%s: the browser's picture is blank or nearly (%d colours)" % (name, result["colours"]))
    if result["mean"] > MAX_MEAN_DIFFERENCE or result["farShare"] > MAX_FAR_SHARE:
        failures.append("%s: the browser's picture strays from the desktop's" % name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--keep", help="a folder to keep the pictures in")
    parser.add_argument("--measure", action="store_true")
    options = parser.parse_args()

    executable = chromium.find_chromium()
    if executable is None:
        print("SKIPPED: no Chromium on PATH (Debian package chromium; scripts/setup.sh installs it) "
              "or in $TESSELLIA_CHROMIUM")
        return SKIP
    if not os.path.isfile(os.path.join(options.page, "index.html")):
        print("SKIPPED: the page was not built (scripts/web.sh needs Debian's emscripten)")
        return SKIP
    with open(options.script) as file:
        events = json.load(file)["events"]
    # The menu's picture is the last frame before the script's first tap; the game's is a second
    # after its last release, when the pieces have settled.
    menu_frames = events[0]["frame"] - 1
    play_frames = events[-1]["frame"] + 120

    root = tempfile.mkdtemp(prefix="tessellia-web-test-")
    os.symlink(os.path.abspath(options.page), os.path.join(root, "page"))
    with open(os.path.join(root, "blank.html"), "w") as file:
        file.write("<!doctype html><title>blank</title>\n")
    shots = os.path.join(root, "shots")
    os.mkdir(shots)
    server = serve(root)
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    failures = []
    challenge_script = os.path.join(root, "challenge_level.json")
    with open(challenge_script, "w") as file:
        json.dump({"events": CHALLENGE_TAP}, file)
    desktop = {}
    browser = chromium.Chromium(executable, WIDTH, HEIGHT)
    try:
        desktop["menu"] = DesktopPicture(options.desktop, os.path.join(shots, "desktop_menu.png"), menu_frames)
        desktop["play"] = DesktopPicture(options.desktop, os.path.join(shots, "desktop_play.png"), play_frames,
                                         options.script)
        desktop["challenge"] = DesktopPicture(options.desktop, os.path.join(shots, "desktop_challenge.png"),
                                              CHALLENGE_FRAMES, challenge_script)
        page = Page(browser, base + "page/index.html?stepped")
        page.open()
        page.advance_to(menu_frames)
        page.picture(os.path.join(shots, "web_menu.png"))
        desktop["menu"].wait()
        check_close("menu", compare(browser, base, "shots/web_menu.png", "shots/desktop_menu.png"), failures)

        page.play(events)
        page.advance_to(play_frames)
        page.picture(os.path.join(shots, "web_play.png"))
        desktop["play"].wait()
        check_close("game in progress",
                    compare(browser, base, "shots/web_play.png", "shots/desktop_play.png"), failures)
        against_menu = compare(browser, base, "shots/web_play.png", "shots/web_menu.png")
        if against_menu.get("mean", 0) < 10:
            failures.append("the game in progress looks like the menu: the scripted play did not reach the board")

        record = stored_record(browser)
        if record is None or not record.get("board"):
            failures.append("no Classic game is stored in local storage after the moves")
        else:
            saved = classic_game(record)
            if saved["CurrentScore"] <= 0 or not any(saved["board"]):
                failures.append("the scripted moves left no score or an empty board (has the play screen's "
                                "layout changed? tests/web/make_classic_game.py writes the script): %s" % saved)
            # The page comes back: the menu, then Classic continues the stored game.
            page.reload()
            # The script's first tap again: Classic on the home panel.
            page.play(events[:2])
            page.advance_to(events[1]["frame"] + 240)
            page.picture(os.path.join(shots, "web_reloaded.png"))
            again = stored_record(browser)
            if again is None or classic_game(again) != saved:
                failures.append("after the reload the stored game changed:\nbefore %s\nafter  %s" %
                                (saved, again and classic_game(again)))
            check_close("reloaded game", compare(browser, base, "shots/web_reloaded.png", "shots/web_play.png"),
                        failures)

        challenge_level(browser, page, desktop["challenge"], base, root, failures)

        if options.measure:
            measure(browser, base, shots, events[:2])
        if options.keep:
            os.makedirs(options.keep, exist_ok=True)
            for name in os.listdir(shots):
                shutil.copy(os.path.join(shots, name), options.keep)
    except (AssertionError, chromium.BrowserError, subprocess.TimeoutExpired, OSError) as error:
        failures.append(str(error))
    finally:
        for picture in desktop.values():
            picture.stop()
        browser.close()
        server.shutdown()
        shutil.rmtree(root, ignore_errors=True)

    for failure in failures:
        print("FAILED: " + failure)
    print("web page test: %s" % ("failed" if failures else "passed"))
    return 1 if failures else 0


def challenge_level(browser, page, desktop, base, root, failures):
    """The first Challenge level, opened from the menu of a fresh page, against the desktop."""
    clear_storage(browser, base)
    page.navigate()
    page.play(CHALLENGE_TAP)
    page.advance_to(CHALLENGE_FRAMES)
    page.picture(os.path.join(root, "shots", "web_challenge.png"))
    desktop.wait()
    check_close("Challenge level", compare(browser, base, "shots/web_challenge.png", "shots/desktop_challenge.png"),
                failures)
    if compare(browser, base, "shots/web_challenge.png", "shots/web_menu.png").get("mean", 0) < 10:
        failures.append("the Challenge level looks like the menu: the tap missed the Challenge button "
                        "(CHALLENGE_TAP in tests/web/web_page_test.py)")


def measure(browser, base, shots, tap):
    """Time to the first frame of a fresh page, and the frame time of a full Classic board."""
    browser.send("Page.navigate", {"url": base + "page/index.html"})
    if not browser.wait_for("typeof Module !== 'undefined' && Module.firstFrameMs > 0", 60):
        print("figures: the page showed no frame")
        return
    first = browser.evaluate("Module.firstFrameMs")
    print("figures: first frame %.0f ms after the page was opened" % first)
    # A full board: a stored Classic game that the page continues, every cell filled but three on
    # the diagonal, so that the tray's single cells still fit and the game goes on.
    board = [0 if row == column and row < 3 else 1 for row in range(10) for column in range(10)]
    record = {"ModeGame": 1, "CurrentScore": 4321, "board": board, "boardColor": [i % 7 for i in range(100)],
              "startIds": [[0] * 12 + [1] + [0] * 12] * 3, "startBlockColor": [0, 1, 2],
              "startBlockVisible": [1, 1, 1]}
    text = base64.b64encode(json.dumps(record).encode()).decode()
    clear_storage(browser, base)
    script = ("(() => { const body = '\"strings\":{\\n  \"%s\":\"%s\"\\n},\\n\"ints\":{\\n}}\\n';"
              "localStorage.setItem('%s', '{\"format\":\"tessellia-preferences\",\"version\":1,\\n' + body); })()"
              % (RECORD_KEY, text, PREFERENCES))
    browser.evaluate(script)
    browser.send("Page.navigate", {"url": base + "page/index.html?stepped"})
    browser.wait_for("typeof Module !== 'undefined' && !!Module._tessellia_ready && Module._tessellia_ready()", 60)
    page = Page(browser, None)
    page.play(tap)
    page.advance_to(tap[-1]["frame"] + 60)
    times = []
    for _ in range(120):
        browser.evaluate("Module._tessellia_advance(1)")
        times.append(browser.evaluate("Module._tessellia_frame_milliseconds()"))
    times.sort()
    print("figures: a frame with a full board (two steps and drawing): median %.2f ms, 90th percentile %.2f ms"
          % (times[len(times) // 2], times[int(len(times) * 0.9)]))
    browser.screenshot(os.path.join(shots, "web_full_board.png"))
    if compare(browser, base, "shots/web_full_board.png", "shots/web_play.png").get("mean", 0) < 10:
        print("figures: the frame time is not of a full board: the page did not continue the stored game")


if __name__ == "__main__":
    sys.exit(main())
