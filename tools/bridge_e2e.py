#!/usr/bin/env python3
"""Plays the game end to end through its test-automation bridge alone, as a UI-test driver does.

Starts `gleamwhirl --headless --automation-port 0` on a fresh data directory (the game picks a free
loopback port and prints its address, so runs side by side never collide), then runs the steps below
in order over HTTP; every step reads the page source and checks it. Ends by quitting the game through
the bridge and checking that it exits cleanly.

    python3 tools/bridge_e2e.py --game build/release/app/gleamwhirl [--work-dir DIR] [--keep]

A second game, started with --authoring, then opens the level editor, paints a bubble, saves the
level and the data file (checked with --check-data) and play-tests it.

Level 1 is played by touch (TouchDownElement / TouchMoveElement / TouchUpElement on the play area):
each shot reads the board from the level's controller (the page source lists the canvas UI only)
and aims at a free cell next to bubbles of the launcher's colour, at most MAX_SHOTS shots; should the
moves run out, the continue popup is declined and the fail popup's retry plays the level again. The
clear popup's score is read, its Next button leads to level 2. There the fire booster is taken,
cancelled and fired, then bought with coins in the booster store its button offers and fired.
Each start of level 1 shows its first tutorial, which holds the launcher; the driver closes it with
a tap on the popup, as a player does.

The map's settings popup switches the music off (it stays off when the popup opens again) and on;
level 2 is paused with the play screen's pause button and resumed.

Steps still to come, each with the screen it needs (add them to STEPS in play order):
  - store and lucky spin screens, one step each.
Python's standard library only.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.request
import xml.etree.ElementTree as ET

# Generous: CI builds the game with the sanitizers, which make its start and its frames slow.
START_TIMEOUT = 180
REQUEST_TIMEOUT = 60
WAIT_TIMEOUT = 60

COMMANDS = [
    "AdShow", "CallStatic", "ChangeScene", "ClearElementText", "ClickElement", "ClosePopup",
    "ComplexTapElement", "ElementReflection", "FindElement", "GetAdConfig", "GetAllShopItems",
    "GetElementAttribute", "GetElementLocation", "GetElementSize", "GetElementText",
    "GetInterstitialZones", "GetPlatformPerformance", "GetSceneGraph", "GetEngineCommandList",
    "LoadLevel", "OpenPopup", "PageSource", "SetElementText", "SetTestDevice", "TouchDownElement",
    "TouchLongClickElement", "TouchMoveElement", "TouchUpElement",
]


class StepFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise StepFailed(message)


class Game:
    """The running game and the driver's side of its bridge."""

    def __init__(self, exe, work_dir, extra_args=()):
        self.exe = exe
        self.extra_args = list(extra_args)
        self.data_dir = os.path.join(work_dir, "data")
        self.log_path = os.path.join(work_dir, "game.log")
        self.process = None
        self.url = None

    def start(self):
        os.makedirs(self.data_dir)
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen(
            [self.exe, "--headless", "--automation-port", "0", "--data-dir", self.data_dir] + self.extra_args,
            stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            match = re.search(r"test-automation bridge at (http://127\.0\.0\.1:\d+)", self.log_text())
            if match:
                self.url = match.group(1)
                return
            check(self.process.poll() is None, f"the game ended with {self.process.returncode} before its bridge listened")
            time.sleep(0.1)
        raise StepFailed(f"the bridge did not listen within {START_TIMEOUT} s")

    def log_text(self):
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def get(self, path):
        with urllib.request.urlopen(self.url + path, timeout=REQUEST_TIMEOUT) as reply:
            return reply.status, reply.read().decode("utf-8")

    def ask(self, action, **params):
        """(status, value) of one command."""
        body = json.dumps({"cmd": "action", "action": action, "params": params}).encode("utf-8")
        request = urllib.request.Request(self.url + "/action/", data=body, method="POST")
        with urllib.request.urlopen(request, timeout=REQUEST_TIMEOUT) as reply:
            check(reply.status == 200, f"{action}: HTTP {reply.status}")
            answer = json.loads(reply.read().decode("utf-8"))
        check(list(answer) == ["status", "value"], f"{action}: the reply is {answer}")
        return answer["status"], answer["value"]

    def ok(self, action, **params):
        status, value = self.ask(action, **params)
        check(status == "0", f"{action} {params}: status {status}: {value}")
        return value

    def fails(self, action, message, **params):
        status, value = self.ask(action, **params)
        check((status, value) == ("13", message), f"{action} {params}: {status} {value!r}, not 13 {message!r}")

    def page_source(self):
        root = ET.fromstring(self.ok("PageSource"))
        check(root.tag == "hierarchy", f"the page source's root is {root.tag}")
        return root

    def listed(self, xpath):
        """The page source's element of the object at that path, or None."""
        for element in self.page_source().iter():
            if element.get("xpath") == xpath:
                return element
        return None

    def find(self, strategy, selector):
        return self.ok("FindElement", strategy=strategy, selector=selector)["ELEMENT"]

    def found(self, strategy, selector):
        return self.ask("FindElement", strategy=strategy, selector=selector)[0] == "0"

    def wait_for(self, what, condition, timeout=WAIT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise StepFailed(f"waited {timeout} s for {what}")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.process:
            self.log.close()


# ----- steps: each takes the game and a dict the steps share, and checks the page source -----

def tap_until_closed(game, button, popup, tries=10):
    """Taps a popup's closing button until the popup has gone. A popup still sliding in takes no close
    (the tap does nothing then), so the driver taps again, as a player does."""
    for _ in range(tries):
        if not game.found("xpath", popup):
            return
        if game.found("xpath", button):
            game.ok("ClickElement", elementId=game.find("xpath", button))
        time.sleep(1)
    game.wait_for(f"{popup} to close", lambda: not game.found("xpath", popup))


PLAY_AREA = "/Scenes/PlayScene/PlayArea"
PLAY_SCENE = "/Scenes/PlayScene"
TUTORIAL = "/Popups/TutorialPopup/content"


def launcher_ready(game):
    controller = game.find("xpath", PLAY_SCENE + ":PuzzleCtrl")
    return game.ok("ElementReflection", elementId=controller, type="property", name="readyToShoot") == "true"


def close_tutorial(game):
    """Closes the tutorial popup over the level as a player does: a tap on its speech box, or on its
    page's OK button. It takes no tap until it has finished opening, so the tap is repeated."""
    def tapped():
        for path in (TUTORIAL + "/small", TUTORIAL + "/full/tutorial_ok"):
            status, element = game.ask("FindElement", strategy="xpath", selector=path)
            if status == "0":
                game.ask("ClickElement", elementId=element["ELEMENT"])
        return not game.found("xpath", TUTORIAL)

    game.wait_for("the tutorial to close", tapped)


def wait_for_launcher(game):
    """Until the launcher is free, closing each tutorial that holds it (the drop tutorial comes 3 s
    after its drop) as a player does."""
    def free():
        if game.found("xpath", TUTORIAL):
            close_tutorial(game)
        return launcher_ready(game)

    game.wait_for("the launcher to be free", free)


def level_1_tutorial(game):
    """Level 1 begins with its tutorial, which holds the launcher until the player closes it."""
    game.wait_for("level 1's tutorial", lambda: game.found("xpath", TUTORIAL + "/small"))
    label = game.find("xpath", TUTORIAL + "/small/smallBg/message:TextMesh")
    message = game.ok("ElementReflection", elementId=label, type="property", name="text")
    check(message == "Tap to pop bubbles!", f"level 1's tutorial reads {message!r}")
    check(not launcher_ready(game), "the launcher is free under the tutorial")
    close_tutorial(game)
    game.wait_for("the launcher to be free", lambda: launcher_ready(game))


def bridge_is_alive(game, shared):
    check(game.get("/alive/") == (200, "Appium-Tapwire Socket Server Ready"), "/alive/ answers otherwise")
    game.page_source()


def first_screen_is_the_play_screen(game, shared):
    # A fresh player starts on level 1.
    game.wait_for("the play screen", lambda: game.listed(PLAY_AREA) is not None)
    area = game.listed(PLAY_AREA)
    check(area.tag == "PlayArea" and area.get("displayed") == "true", f"the play area is listed as {area.attrib}")
    shared["area"] = game.find("name", "PlayArea")
    check(game.find("xpath", "/Scenes/PlayScene") == game.find("name", "PlayScene"), "the play screen's path finds another object")
    label = game.find("xpath", "/Scenes/PlayScene/top/info:TextMesh")
    info = game.ok("ElementReflection", elementId=label, type="property", name="text")
    check(info == "Level 1", f"the play screen's level line reads {info!r}")
    location = game.ok("GetElementLocation", elementId=shared["area"])
    left, top = int(location["x"]), int(location["y"])
    size = game.ok("GetElementSize", elementId=shared["area"])
    shared["size"] = (int(size["width"]), int(size["height"]))
    check((left, top) == (0, 0) and shared["size"][0] > 0 and shared["size"][1] > 0, f"the play area is at {left},{top} {size}")
    check(area.get("bounds") == f"[0,0][{shared['size'][0]},{shared['size'][1]}]", f"bounds {area.get('bounds')}")
    level_1_tutorial(game)


def command_list(game, shared):
    listed = json.loads(game.ok("GetEngineCommandList"))["commands"]
    check(listed == "".join(name + ", " for name in COMMANDS), f"the command list is {listed!r}")
    check(game.listed(PLAY_AREA) is not None, "the play area went")


def shop_items(game, shared):
    items = json.loads(game.ok("GetAllShopItems"))["items"]
    check(items.endswith(",") and "No Ads," in items, f"the shop items are {items!r}")
    game.page_source()


def ad_config(game, shared):
    config = json.loads(game.ok("GetAdConfig"))
    check(list(config) == ["config", "zoneList"] and list(config["config"]) == ["order", "zoneList"], f"{config}")
    check(config["config"]["zoneList"] == config["zoneList"] and config["zoneList"], "the zone lists differ or are empty")
    for zone in config["zoneList"]:
        check(set(zone) <= {"Name", "When", "Interval"} and zone["When"] in ("IN", "OUT", "NONE"), f"zone {zone}")
    game.page_source()


def touch_the_play_area(game, shared):
    """The driver's finger on the play area reaches the input the puzzle aims with."""
    area = shared["area"]
    width, height = shared["size"]
    inputs = game.find("name", "InputManager:InputManager")

    def reads(name):
        return game.ok("ElementReflection", elementId=inputs, type="property", name=name)

    def at(x, y):  # the input's position: origin at the bottom left
        return f"({x}, {height - y}, 0)"

    x, y = width // 2, height // 3
    game.ok("TouchDownElement", elementId=area, x=x, y=y)
    game.wait_for("the finger to go down", lambda: reads("buttonDown") == "true")
    check(reads("mousePosition") == at(x, y), f"the finger is at {reads('mousePosition')}")
    game.ok("TouchMoveElement", elementId=area, x=x - 40, y=y + 25)
    game.wait_for("the finger to move", lambda: reads("mousePosition") == at(x - 40, y + 25))
    game.ok("TouchUpElement", elementId=area, x=x - 40, y=y + 25)
    game.wait_for("the finger to lift", lambda: reads("buttonDown") == "false")
    game.ok("TouchLongClickElement", elementId=area, x=x, y=y, duration=0.5)
    game.wait_for("the long press to end", lambda: reads("buttonDown") == "false" and reads("mousePosition") == at(x, y))
    check(game.listed(PLAY_AREA) is not None, "a touch took the play screen away")


def popups(game, shared):
    # The level's ready ribbon may still be up: it is the one popup the start opens.
    game.wait_for("the ready ribbon to go", lambda: game.ok("ClosePopup") == "")
    game.fails("OpenPopup", "Popup Open failed", popup="NoSuchPopup")
    check(game.ok("ClosePopup") == "", "a popup opened")
    check(game.listed(PLAY_AREA) is not None, "the play screen went")


def change_scene(game, shared):
    game.ok("ChangeScene", scene="LevelScene")
    game.wait_for("the level map", lambda: game.found("xpath", "/Scenes/LevelScene") and game.listed(PLAY_AREA) is None)
    game.ok("ChangeScene", scene="PlayScene", param={"isEdit": False, "addMoveCount": 0})
    game.wait_for("the play screen again", lambda: game.listed(PLAY_AREA) is not None)
    check(not game.found("xpath", "/Scenes/LevelScene"), "the level map is still shown")
    level_1_tutorial(game)


OVERLAY = "/Overlays/SettingOverlay"


def the_map_overlay(game, shared):
    """The level map shows its overlay: the player's coins, and the lucky spin locked until level 19."""
    game.ok("ChangeScene", scene="LevelScene")
    game.wait_for("the map's overlay", lambda: game.found("xpath", OVERLAY) and game.listed(PLAY_AREA) is None)

    def text(path):
        return game.ok("ElementReflection", elementId=game.find("xpath", path + ":TextMesh"), type="property", name="text")

    # A fresh install holds 300 coins.
    coins = text(OVERLAY + "/leftTop/left/coin/coincount")
    check(coins == "300", f"the coin label reads {coins!r}")
    spin = OVERLAY + "/rightTop/right/luckySpin"
    check(text(spin + "/luckySpinText") == "Win LV.19", f"the spin button reads {text(spin + '/luckySpinText')!r}")
    lock = game.find("xpath", spin + "/lock")
    check(game.ok("GetElementAttribute", elementId=lock, attribute="displayed") == "true", "the spin button shows no lock")
    touch = game.find("xpath", spin + "/btn_luckySpin:BoxCollider")
    check(game.ok("GetElementAttribute", elementId=touch, attribute="enabled") == "false", "the locked spin takes touches")
    game.ok("ChangeScene", scene="PlayScene", param={"isEdit": False, "addMoveCount": 0})
    game.wait_for("the play screen again", lambda: game.listed(PLAY_AREA) is not None)
    check(not game.found("xpath", OVERLAY), "the overlay stayed after the map")
    level_1_tutorial(game)


DAILY = "/Popups/DailyPopup/content"


def daily_reward_on_a_fresh_install(game, shared):
    """The daily calendar over the map; the claim pays day 1 and counts the coin labels up. A player meets
    it when the map is entered once level 5 is cleared; a fresh install has not got there, so the driver
    opens it."""
    game.ok("ChangeScene", scene="LevelScene")
    coin_count = OVERLAY + "/leftTop/left/coin/coincount:TextMesh"
    game.wait_for("the map's overlay", lambda: game.found("xpath", coin_count))
    check(not game.found("xpath", DAILY), "the map opened the daily reward before level 5")
    check(game.ok("OpenPopup", popup="DailyPopup") == "DailyPopup", "the daily popup is not the one shown")
    game.wait_for("the daily popup", lambda: game.found("xpath", DAILY + "/btn_claim"))
    coins = game.find("xpath", DAILY + "/coincount:TextMesh")

    def coin_label(element):
        return game.ok("ElementReflection", elementId=element, type="property", name="text")

    # A fresh install holds 300 coins; day 1 pays 20.
    game.wait_for("the coin label to read 300", lambda: coin_label(coins) == "300", timeout=10)
    game.ok("ClickElement", elementId=game.find("xpath", DAILY + "/btn_claim"))
    game.wait_for("the coin label to count up", lambda: coin_label(coins) == "320")
    game.wait_for("the daily popup to close", lambda: not game.found("xpath", DAILY))
    overlay_coins = coin_label(game.find("xpath", coin_count))
    check(overlay_coins == "320", f"the overlay's coin label reads {overlay_coins!r}")
    game.ok("ChangeScene", scene="PlayScene", param={"isEdit": False, "addMoveCount": 0})
    game.wait_for("the play screen again", lambda: game.listed(PLAY_AREA) is not None)
    level_1_tutorial(game)


CLEAR = "/Popups/ClearPopup/content"
CONTINUE = "/Popups/ContinuePopup/content"
FAIL = "/Popups/FailPopup/content"
# A fresh player's level 1 clears in far fewer; a run that needs more has gone wrong.
MAX_SHOTS = 80


def level_line(game):
    label = game.find("xpath", PLAY_SCENE + "/top/info:TextMesh")
    return game.ok("ElementReflection", elementId=label, type="property", name="text")


def choose_aim(bubbles, vacant, colour, special):
    """The screen point of the free cell to shoot at: next to the most bubbles of the launcher's colour
    (any free cell for a special bubble), the lowest first, as those lie open to the launcher."""
    cell_pixels = min((abs(a["sx"] - b["sx"]) for a in vacant for b in vacant if a["y"] == b["y"] and a is not b), default=56)

    def touching(cell):
        return sum(1 for b in bubbles if b["t"] == 0 and b["c"] == colour and
                   (b["sx"] - cell["sx"]) ** 2 + (b["sy"] - cell["sy"]) ** 2 <= (1.2 * cell_pixels) ** 2)

    def rank(cell):
        return (0 if special else touching(cell), cell["sy"], -abs(cell["sx"] - 320))

    return max(vacant, key=rank)


def clear_level_1_by_touch(game, shared):
    """Aims and shoots with the driver's finger on the play area until the level is cleared: each shot
    reads the board, aims at a free cell next to bubbles of the launcher's colour and releases there.
    Should the moves run out, the continue popup is declined and the fail popup's retry starts again."""
    game.wait_for("the play screen", lambda: game.listed(PLAY_AREA) is not None)
    check(level_line(game) == "Level 1", f"the play screen's level line reads {level_line(game)!r}")
    area = shared["area"] = game.find("name", "PlayArea")
    width, height = shared["size"]
    controller = game.find("xpath", PLAY_SCENE + ":PuzzleCtrl")

    def reads(name):
        return game.ok("ElementReflection", elementId=controller, type="property", name=name)

    def clear_popup_up():
        return game.found("xpath", CLEAR + "/score")

    def next_move():
        """'shoot', 'clear' or the popup the level asks the player about."""
        if clear_popup_up():
            return "clear"
        if game.found("xpath", TUTORIAL):
            return "tutorial"
        for name, path in (("continue", CONTINUE + "/btnNo"), ("fail", FAIL + "/btnRetry")):
            if game.found("xpath", path):
                return name
        return "shoot" if reads("readyToShoot") == "true" else None

    shots = 0
    while True:
        moves = []
        game.wait_for("the launcher to be ready or the level to end", lambda: moves.append(next_move()) or moves[-1])
        move = moves[-1]
        if move == "clear":
            break
        if move == "tutorial":  # a retry begins with the level's tutorial again
            close_tutorial(game)
            continue
        if move in ("continue", "fail"):
            button = CONTINUE + "/btnNo" if move == "continue" else FAIL + "/btnRetry"
            game.ok("ClickElement", elementId=game.find("xpath", button))
            game.wait_for(f"the {move} popup to close", lambda: not game.found("xpath", button))
            if move == "fail":
                game.wait_for("the ready ribbon to go", lambda: game.ok("ClosePopup") == "")
            continue
        check(shots < MAX_SHOTS, f"level 1 is not cleared after {MAX_SHOTS} shots")
        bubbles = json.loads(reads("boardBubbles"))
        vacant = json.loads(reads("vacantCells"))
        check(bubbles and vacant, f"the board lists {len(bubbles)} bubbles and {len(vacant)} free cells")
        check(all(0 <= c["sx"] < width and 0 <= c["sy"] < height for c in vacant), "a free cell lies off the screen")
        aim = choose_aim(bubbles, vacant, int(reads("shooterColor")), reads("shooterType") != "0")
        moves_before = int(reads("remainCount"))
        # The finger goes down halfway along the aim, slides to the cell and lifts there: one shot.
        launcher_y = height * 0.85
        game.ok("TouchDownElement", elementId=area, x=aim["sx"], y=int((aim["sy"] + launcher_y) / 2))
        game.ok("TouchMoveElement", elementId=area, x=aim["sx"], y=aim["sy"])
        game.ok("TouchUpElement", elementId=area, x=aim["sx"], y=aim["sy"])
        shots += 1
        game.wait_for("the shot to leave", lambda: int(reads("remainCount")) < moves_before or clear_popup_up())
        check(game.listed(PLAY_AREA) is not None, "a shot took the play screen away")
    shared["shots"] = shots
    print(f"     level 1 cleared in {shots} shots")


def clear_popup_score_then_level_2(game, shared):
    # The popup is drawn by its own camera, not the canvas UI: the page source keeps listing the play
    # screen behind it, and the driver finds the popup's objects by their paths.
    check(game.listed(PLAY_AREA) is not None, "the play area went from the page source")
    check(game.found("xpath", "/Popups/ClearPopup"), "no clear popup")
    score_label = game.find("xpath", CLEAR + "/score:TextMesh")

    def score():
        return game.ok("ElementReflection", elementId=score_label, type="property", name="text")

    # The score counts up to the level's result; it holds once it is there.
    game.wait_for("a score", lambda: re.fullmatch(r"[1-9][\d,]*", score()) is not None)
    last = [None]
    game.wait_for("the score to hold", lambda: last.__setitem__(0, score()) or (time.sleep(0.5) or score() == last[0]))
    shared["score"] = int(score().replace(",", ""))
    check(shared["score"] > 0, f"the clear popup's score reads {score()!r}")
    print(f"     score {shared['score']}")
    # The popup shows one of its Next buttons (btnNext, or btnNext2 beside a video offer; btn_next on
    # the stand-in).
    buttons = [CLEAR + "/" + name for name in ("btnNext", "btnNext2", "btn_next")]

    def shown(path):
        return game.found("xpath", path) and \
            game.ok("GetElementAttribute", elementId=game.find("xpath", path), attribute="displayed") == "true"

    game.wait_for("a Next button", lambda: any(shown(b) for b in buttons))
    button = next(b for b in buttons if shown(b))
    game.ok("ClickElement", elementId=game.find("xpath", button))
    game.wait_for("the clear popup to close", lambda: not game.found("xpath", CLEAR))
    game.wait_for("the play screen on level 2", lambda: game.listed(PLAY_AREA) is not None and level_line(game) == "Level 2")
    game.wait_for("the ready ribbon to go", lambda: game.ok("ClosePopup") == "")
    controller = game.find("xpath", PLAY_SCENE + ":PuzzleCtrl")
    check(game.ok("ElementReflection", elementId=controller, type="property", name="gameState") in ("0", "1"),
          "level 2 is not in play")


BOTTOM = PLAY_SCENE + "/bottom"
FIRE = BOTTOM + "/itemForm/fire"
ITEM_STORE = "/Popups/ItemStorePopup/content"
FIRE_TYPE = "7"  # the fire bubble's type
NO_ITEM = "0"


def a_booster_bought_with_coins_is_fired(game, shared):
    """Level 2 opens fire. A tap takes one from the wallet into the launcher, cancel puts it back for
    free, the shot on the board pays it. With none left the tap offers the booster store: the purchase
    takes exactly the price in coins, gives three and readies one, whose shot pays one of them."""
    check(level_line(game) == "Level 2", f"the play screen's level line reads {level_line(game)!r}")
    controller = game.find("xpath", PLAY_SCENE + ":PuzzleCtrl")
    width, height = shared["size"]

    def reads(name):
        return game.ok("ElementReflection", elementId=controller, type="property", name=name)

    def wallet(item):
        return int(game.ok("CallStatic", **{"class": "Hollyfen.Wallet", "method": "GetItemCount", "p1": item}))

    def displayed(path):
        # The bar is drawn by the play screen's camera, not the canvas UI: its badges are found by path.
        return game.found("xpath", path) and \
            game.ok("GetElementAttribute", elementId=game.find("xpath", path), attribute="displayed") == "true"

    def text(path):
        return game.ok("ElementReflection", elementId=game.find("xpath", path + ":TextMesh"), type="property", name="text")

    def bar_shows(count):
        """The bar is back with the fire button's count badge (its plus badge when none is left)."""
        if reads("itemType") != NO_ITEM or game.found("xpath", BOTTOM + "/btnCancel"):
            return False
        if count == 0:
            return displayed(FIRE + "/itemPlus") and not game.found("xpath", FIRE + "/itemCountBg")
        return displayed(FIRE + "/itemCountBg") and text(FIRE + "/itemCountBg/itemCount") == str(count) and \
            not game.found("xpath", FIRE + "/itemPlus")

    def item_readied():
        # Ready once it has appeared: until then the launcher takes neither a cancel nor a shot.
        return reads("itemType") == FIRE_TYPE and displayed(BOTTOM + "/btnCancel") and \
            not game.found("xpath", BOTTOM + "/itemForm") and reads("readyToShoot") == "true"

    def tap_fire():
        wait_for_launcher(game)
        game.ok("ClickElement", elementId=game.find("xpath", FIRE))

    def shoot_the_fire(left):
        aim = choose_aim(json.loads(reads("boardBubbles")), json.loads(reads("vacantCells")), -1, True)
        game.ok("TouchDownElement", elementId=shared["area"], x=aim["sx"], y=int((aim["sy"] + height * 0.85) / 2))
        game.ok("TouchMoveElement", elementId=shared["area"], x=aim["sx"], y=aim["sy"])
        game.ok("TouchUpElement", elementId=shared["area"], x=aim["sx"], y=aim["sy"])
        game.wait_for(f"the shot to pay, leaving {left}", lambda: wallet("fire") == left)
        game.wait_for(f"the bar with {left} fire", lambda: bar_shows(left))
        wait_for_launcher(game)

    check(not game.found("xpath", FIRE + "/itemLock"), "fire is still locked on level 2")
    held = wallet("fire")  # a fresh install's gift
    check(0 <= held <= 3, f"a fresh player holds {held} fire boosters")
    game.wait_for(f"the bar with {held} fire", lambda: bar_shows(held))
    coins = wallet("coin")
    if held:
        tap_fire()
        game.wait_for("the fire in the launcher", item_readied)
        check(not game.found("xpath", ITEM_STORE), "the store opened with fire in the wallet")
        game.ok("ClickElement", elementId=game.find("xpath", BOTTOM + "/btnCancel"))
        game.wait_for("the bar back after cancel", lambda: bar_shows(held))
        check(wallet("fire") == held, f"cancelling left {wallet('fire')} of {held} fire boosters")
        while held:
            tap_fire()
            game.wait_for("the fire in the launcher", item_readied)
            held -= 1
            shoot_the_fire(held)

    tap_fire()
    game.wait_for("the booster store", lambda: game.found("xpath", ITEM_STORE + "/btnItem"))
    price = int(text(ITEM_STORE + "/btnItem/label").replace(",", ""))
    game.wait_for("the store's coin label", lambda: text(ITEM_STORE + "/coins/coinCount").replace(",", "") == str(coins), timeout=10)
    check(coins >= price > 0, f"{coins} coins do not pay the price {price}")
    check(reads("itemType") == NO_ITEM, "the store readied an item before the purchase")
    # A tap the opening store refuses buys nothing: the coins below show that one tap paid.
    tap_until_closed(game, ITEM_STORE + "/btnItem", ITEM_STORE)
    check(wallet("coin") == coins - price, f"{wallet('coin')} coins left of {coins} after paying {price}")
    check(wallet("fire") == 3, f"the purchase gave {wallet('fire')} fire boosters")
    game.wait_for("the bought fire in the launcher", item_readied)
    shoot_the_fire(2)
    check(wallet("coin") == coins - price, "the shot took coins")
    check(game.listed(PLAY_AREA) is not None, "the shots took the play screen away")
    print(f"     fire bought for {price} of {coins} coins")


SETTING = "/Popups/SettingPopup/content"


def setting_text(game, path):
    return game.ok("ElementReflection", elementId=game.find("xpath", SETTING + "/" + path + ":TextMesh"), type="property", name="text")


def music_icon(game):
    switch = game.find("xpath", SETTING + "/setting_bgm:SpriteRenderer")
    return game.ok("ElementReflection", elementId=switch, type="property", name="spriteName")


def flip_music(game, to):
    game.ok("ClickElement", elementId=game.find("xpath", SETTING + "/setting_bgm"))
    game.wait_for(f"the music switch to turn {to}", lambda: music_icon(game) == "icon_bgm_" + to)


def settings_from_the_map(game, shared):
    """The map's settings button opens the settings form; the music switch turned off stays off when
    the popup opens again, and is turned on again."""
    game.ok("ChangeScene", scene="LevelScene")
    button = OVERLAY + "/rightTop/right/btn_setting"
    game.wait_for("the map's settings button", lambda: game.found("xpath", button))

    def open_settings():
        game.ok("ClickElement", elementId=game.find("xpath", button))
        game.wait_for("the settings popup", lambda: game.found("xpath", SETTING + "/setting_bgm"))
        check(setting_text(game, "title") == "Settings", f"the popup's title reads {setting_text(game, 'title')!r}")
        check(game.found("xpath", SETTING + "/settingContents") and not game.found("xpath", SETTING + "/pauseContents"),
              "the settings popup shows the pause form")

    def close_settings():
        tap_until_closed(game, SETTING + "/btn_close", SETTING)

    open_settings()
    check(music_icon(game) == "icon_bgm_on", f"a fresh install's music switch shows {music_icon(game)}")
    flip_music(game, "off")
    close_settings()
    open_settings()
    check(music_icon(game) == "icon_bgm_off", "the music switched off did not stay off")
    flip_music(game, "on")
    close_settings()
    game.ok("ChangeScene", scene="PlayScene", param={"isEdit": False, "addMoveCount": 0})
    game.wait_for("the play screen again", lambda: game.listed(PLAY_AREA) is not None)


def pause_and_stay(game, shared):
    """The play screen's pause button opens the pause form of the settings popup; STAY (resume) closes
    it and the level goes on as it was."""
    controller = game.find("xpath", PLAY_SCENE + ":PuzzleCtrl")

    def reads(name):
        return game.ok("ElementReflection", elementId=controller, type="property", name=name)

    game.wait_for("the launcher to be ready", lambda: reads("readyToShoot") == "true")
    level, moves = level_line(game), reads("remainCount")
    game.ok("ClickElement", elementId=game.find("xpath", PLAY_SCENE + "/top/pause"))
    resume = SETTING + "/pauseContents/setting_resume"
    game.wait_for("the pause popup", lambda: game.found("xpath", resume))
    check(setting_text(game, "title") == "Pause", f"the pause popup's title reads {setting_text(game, 'title')!r}")
    check(not game.found("xpath", SETTING + "/settingContents"), "the pause popup shows the settings form")
    for name in ("setting_retry", "setting_quit"):
        check(game.found("xpath", SETTING + "/pauseContents/" + name), f"the pause popup has no {name}")
    # Drawn by its own camera: the page source keeps listing the play screen behind it.
    check(game.listed(PLAY_AREA) is not None, "the play area went from the page source")
    tap_until_closed(game, resume, SETTING)
    game.wait_for("the launcher to be ready again", lambda: reads("readyToShoot") == "true")
    check((level_line(game), reads("remainCount"), reads("gameState")) == (level, moves, "1"),
          f"after the pause: {level_line(game)}, {reads('remainCount')} moves, state {reads('gameState')}")


def unknown_names_change_nothing(game, shared):
    game.fails("ChangeScene", "'Nowhere' scene not found.", scene="Nowhere")
    game.fails("ChangeScene", "'NowherePopup' popup not found.", scene="NowherePopup")
    game.fails("ChangeScene", "Scene.ChangeEngineScene : 'Nowhere' is no engine scene.", scene="PlayScene", engineScene="Nowhere")
    game.fails("LoadLevel", "Scene 'Nowhere' couldn't be loaded because it is not registered", name="Nowhere")
    game.fails("CallStatic", "type not found : System.IO.File", **{"class": "System.IO.File", "method": "Delete", "p1": "x"})
    time.sleep(1)  # long enough for any change to have started
    check(game.listed(PLAY_AREA) is not None, "the play screen went")


def quit_game(game, shared):
    game.page_source()
    check(game.ok("CallStatic", **{"class": "engine.Application", "method": "Quit"}) == "", "Quit answered otherwise")
    try:
        code = game.process.wait(timeout=WAIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"the game did not end within {WAIT_TIMEOUT} s of quitting")
    check(code == 0, f"the game ended with {code}")


EDIT_SCENE = "/Scenes/EditScene"


def edit_a_level(game, shared):
    """With --authoring: the editor opens, a blue bubble is painted and saved, and the level is played."""
    game.wait_for("the play screen", lambda: game.listed(PLAY_AREA) is not None)
    game.ok("ChangeScene", scene="EditScene")
    game.wait_for("the level editor", lambda: game.listed(EDIT_SCENE + "/canvas") is not None)
    check(game.listed(PLAY_AREA) is None, "the play screen is still shown")

    panel = EDIT_SCENE + "/canvas/panel/"

    def click(name):
        game.ok("ClickElement", elementId=game.find("xpath", panel + name))

    def type_into(name, text):
        game.ok("SetElementText", elementId=game.find("xpath", panel + name), text=text, replace=True)

    text_dir = os.path.join(game.data_dir, "Data", "text")
    package_file = os.path.join(text_dir, "E2E_package.txt")

    def levels():
        try:
            with open(package_file, encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    type_into("packageName", "E2E")
    type_into("levelIndex", "0")
    click("btnNew")  # an empty level in a new package file
    game.wait_for("the package file", lambda: levels() is not None and len(levels()) == 1)
    click("palette_Blue")
    pick = game.find("xpath", panel + "pick:Text")
    game.wait_for("blue to be picked", lambda: game.ok("GetElementText", elementId=pick) == "Blue")
    # The finger on the board's cell (1, 0): the board's 11 columns fill its 384 pixels.
    area = game.find("xpath", EDIT_SCENE + "/canvas/BoardArea")
    game.ok("TouchDownElement", elementId=area, x=52, y=18)
    game.ok("TouchUpElement", elementId=area, x=52, y=18)
    type_into("move", "7")

    click("btnSaveData")  # into the game's data and its data file
    data_file = os.path.join(game.data_dir, "Data", "Resources", "Data.Root.bin.bytes")
    game.wait_for("the data file", lambda: os.path.isfile(data_file))
    checked = subprocess.run([game.exe, "--check-data", data_file], capture_output=True, text=True, timeout=WAIT_TIMEOUT)
    check(checked.returncode == 0 and " levels, " in checked.stdout, f"--check-data: {checked.stdout}{checked.stderr}")

    click("btnSaveLevel")  # and into the package file, over its level 0

    def painted():
        saved = levels()
        if not saved or len(saved) != 1:
            return False
        bubbles = [(b.get("x", 0), b.get("y", 0), b.get("c", 0), b.get("t", 0)) for b in saved[0].get("bubbles", [])]
        return bubbles == [(1, 0, 2, 0)] and saved[0]["boardCondition"].get("moveCount") == 7

    game.wait_for("the painted level in the package file", painted)

    click("btnPlay")  # the play-test of the saved level
    game.wait_for("the play-test", lambda: game.listed(PLAY_AREA) is not None)
    check(game.listed(EDIT_SCENE + "/canvas") is None, "the editor is still shown")
    def line(name):
        label = game.find("xpath", "/Scenes/PlayScene/top/" + name + ":TextMesh")
        return game.ok("ElementReflection", elementId=label, type="property", name="text")

    check(line("info") == "Level 1", f"the play-test's level line reads {line('info')!r}")
    game.wait_for("the edited moves", lambda: line("remainCount") == "7")


# Run on a second game, started with --authoring.
AUTHORING_STEPS = [
    edit_a_level,
    quit_game,
]

STEPS = [
    bridge_is_alive,
    first_screen_is_the_play_screen,
    command_list,
    shop_items,
    ad_config,
    touch_the_play_area,
    popups,
    change_scene,
    the_map_overlay,
    daily_reward_on_a_fresh_install,
    settings_from_the_map,
    clear_level_1_by_touch,
    clear_popup_score_then_level_2,
    a_booster_bought_with_coins_is_fired,
    pause_and_stay,
    unknown_names_change_nothing,
    quit_game,
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--game", required=True, help="the gleamwhirl executable")
    parser.add_argument("--work-dir", help="where the data directory and the game's log go (default: a temporary one)")
    parser.add_argument("--keep", action="store_true", help="keep the work directory afterwards")
    args = parser.parse_args()
    work_dir = args.work_dir or tempfile.mkdtemp(prefix="gleamwhirl-e2e-")
    if args.work_dir:
        shutil.rmtree(work_dir, ignore_errors=True)
        os.makedirs(work_dir)
    game = Game(os.path.abspath(args.game), work_dir)
    failed = None
    try:
        game.start()
        print(f"game at {game.url}, data in {game.data_dir}")
        shared = {}
        for step in STEPS:
            started = time.monotonic()
            step(game, shared)
            print(f"ok   {step.__name__} ({time.monotonic() - started:.1f} s)")
        game.stop()
        game = Game(os.path.abspath(args.game), os.path.join(work_dir, "authoring"), ["--authoring"])
        os.makedirs(os.path.join(work_dir, "authoring"))
        game.start()
        print(f"game with --authoring at {game.url}, data in {game.data_dir}")
        for step in AUTHORING_STEPS:
            started = time.monotonic()
            step(game, {})
            print(f"ok   {step.__name__} ({time.monotonic() - started:.1f} s)")
    except Exception as error:  # a step's failure, a lost connection or a bad reply alike
        failed = error
        print(f"FAIL {type(error).__name__}: {error}")
        if not isinstance(error, StepFailed):
            traceback.print_exc()
    finally:
        game.stop()
    if failed:
        print("---- the game's log (last 60 lines) ----")
        print("\n".join(game.log_text().splitlines()[-60:]) if game.process else "(not started)")
    if not args.keep and (not failed or not args.work_dir):
        shutil.rmtree(work_dir, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
