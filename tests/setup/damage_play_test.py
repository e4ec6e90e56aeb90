#!/usr/bin/env python3
"""The verdicts and the ways of tools/setup/damage-play, on small logs and files made here."""

import hashlib
import random
import struct
import sys
import tempfile
import unittest
import zlib
from importlib.machinery import SourceFileLoader
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
play = SourceFileLoader("damage_play", str(ROOT / "tools/setup/damage-play")).load_module()

NAME = "img/ruzavu_room.png"
TITLE = 'scene TitleScene\n  "ver. 1.0.0" 266 552 50 14 (covered by Quad)\n  "メニュー" 29 524 48 17 (covered by Quad)'
HOME = 'scene RuzavuRoomScene\n  "天界" 149 502 22 16\n  "地上" 211 502 22 16'
WORLD = 'scene StageSelectScene\n  "地上" 211 502 22 16'


BATTLE = ('scene BattleScene\n  "HP" 11 384 9 13 (covered by TransparentTouchQuad)\n  "HP" 117 384 9 13\n'
          '  "70 / 70" 152 384 32 13\n  "戦う" 75 435 30 21\n  "オートバトル" 190 435 90 21\n  "MENU" 256 479 26 19')
SKILLS = 'scene BattleScene\n  "ファイア" 40 420 48 16\n  "もどる" 250 500 36 16'
# The battle runner after its notice, as `look` prints it (some of it): the member cards' labels take no touch, its
# buttons do.
RUNNER = ('scene BattleTestReadyScene\n  "HP" 60 80 11 16 (takes no touch)\n  "101" 88 80 16 16 (takes no touch)\n'
          '  "レベル" 160 69 27 13 (takes no touch)\n  "僧侶" 150 53 20 12 (takes no touch)\n'
          '  "3) ゴブリン、略奪隊長" 14 184 175 51 (takes no touch)\n  "再読み込み" 242 154 60 17\n'
          '  "再読み込み" 24 442 60 17\n  "戦う" 228 437 30 21\n  "メニュー" 29 524 48 17 (covered by Quad)')
# A map's talk, each line in the message window, which covers every text of the screen.
TALK = 'scene MapEventScene\n  "HP" 12 26 9 13 (covered by TransparentTouchQuad)'
TALKED = [TALK + f'\n  "{line}" 11 409 245 46 (covered by TransparentTouchQuad)' for line in ("なんと。", "あなたは", "動かざる")]


def played(told=True, rounds=((TITLE, TITLE, "", TITLE),) * 2, startup=False, prelude="", offers=((), ())):
    """A log as the driver writes it: the notice, then each round of the probe, with the screen printed by each
    `look` of the two still ones and one after each touch, what came after the touches, and the texts that the
    probe then tapped, each with what came after it."""
    lines = ["launch: seed 1", "scene: BootScene", "scene: TitleScene", prelude]
    if told:
        lines.append(f"dialog: 起動できません / {NAME} cannot be read" if startup else
                     f"shown: ゲームのファイルを読み込めませんでした。\\n{NAME}")
    lines.append("line: /s.drive:9: # probe: told")
    for number, (first, second, came, after) in enumerate(rounds, 1):
        lines += [f"line: /s.drive:1{number}: # probe: still{number}", first, second]
        lines += [f"line: /s.drive:2{number}: # probe: tap{number}", came, after]
        lines += [f"line: /s.drive:3{number}: # probe: back{number}", after]
        lines += [f"line: /s.drive:4{number}: # probe: tab{number}", after]
        if offers[number - 1]:
            lines.append(f"line: stdin:6{number}: # probe: offer{number}")
        for text, screen in offers[number - 1]:
            lines += [f'line: stdin:7{number}: # probe taps "{text}"', screen]
    lines.append("line: /s.drive:50: # probe: end")
    return "\n".join(line for line in lines if line)


SOUND = (0, played(told=False, rounds=((HOME, HOME, "", HOME),) * 2))
STILL = "otherwise=none | moved1=no | moved2=no"


def png(rows):
    """A picture of RGBA rows, each a list of (r, g, b, a), without filters."""
    width, height = len(rows[0]), len(rows)
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data)))
    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def picture(lit=(), size=8):
    """A black square with white pixels at `lit`."""
    return png([[(255, 255, 255, 255) if (x, y) in lit else (0, 0, 0, 255) for x in range(size)]
                for y in range(size)])


class VerdictTest(unittest.TestCase):
    def test_a_notice_counts_as_told_only_when_the_screen_after_it_answers(self):
        dead = (TITLE, TITLE, "", TITLE)
        faded = (TITLE, TITLE, "[warning] ## WARNING ##: The scene could not be changed", TITLE)
        cases = [
            # what the screen did in each round, the pictures, the verdict
            ("dead after OK", (dead, dead), STILL, False, "told, but the screen does not answer"),
            ("the home room comes, then the world map", ((TITLE, TITLE, "scene: RuzavuRoomScene", HOME),
                                                          (HOME, HOME, "", WORLD)), STILL, True, "told"),
            ("the title takes the tap, fades out and is dead", (faded, dead),
             "otherwise=none | moved1=yes | moved2=no", False, "told, but the screen does not answer"),
            ("a dialog comes and goes", ((TITLE, TITLE, "dialog: エラー / …", TITLE),
                                         (TITLE, TITLE, "dialog: エラー / …", TITLE)), STILL, True, "told"),
            ("only a clock counts", ((HOME, HOME, "", HOME.replace("149", "150")),) * 2, STILL, False,
             "told, but the screen does not answer"),
            ("the texts change by themselves", ((HOME, WORLD, "", TITLE),) * 2, STILL, False,
             "told, but the screen does not answer"),
            ("the picture changes after the touches alone", (dead, dead),
             "otherwise=none | moved1=yes | moved2=yes", True, "told"),
            ("a line of talk comes late and stays, then each tap brings the next",
             ((TALK + "\n" + TALKED[0], TALKED[0], "", TALKED[1]), (TALKED[1], TALKED[1], "", TALKED[2])), STILL,
             True, "told"),
            ("the talk goes on by itself and never settles", ((f"{TALK}\n{TALKED[0]}\n{TALKED[1]}", TALKED[2], "",
                                                              TALK),) * 2, STILL, False,
             "told, but the screen does not answer"),
        ]
        for label, rounds, pictures, passed, verdict in cases:
            with self.subTest(label):
                got = play.judge(NAME, "emptied", (0, played(rounds=rounds)), SOUND, False, pictures)
                self.assertEqual((got[0], got[1]), (passed, verdict), got[2])

    def test_a_text_that_the_screen_offers_can_answer_for_its_round(self):
        fight = (BATTLE, BATTLE, "", BATTLE)
        cases = [
            # what the probe tapped in each round, the pictures, the verdict
            ("the battle's 戦う opens its skills", ([("HP", BATTLE), ("戦う", SKILLS)], [("OK", "dialog: 強化 / …")]),
             STILL, True, "told"),
            ("a picture that changes after a text", ([("戦う", BATTLE)], [("戦う", BATTLE)]),
             "otherwise=none | moved1=yes | moved2=yes", True, "told"),
            ("no text changes anything", ([("戦う", BATTLE), ("MENU", BATTLE)], [("戦う", BATTLE)]), STILL, False,
             "told, but the screen does not answer"),
            ("the first round's text answers, the second round's does not", ([("戦う", SKILLS)], [("戦う", BATTLE)]),
             STILL, False, "told, but the screen does not answer"),
        ]
        for label, offers, pictures, passed, verdict in cases:
            with self.subTest(label):
                log = played(rounds=(fight, fight), offers=offers)
                self.assertEqual(play.judge(NAME, "deleted", (0, log), SOUND, False, pictures)[:2], (passed, verdict))

    def test_a_dead_screen_says_how_many_of_its_texts_are_covered_or_take_no_touch(self):
        dead = (RUNNER, RUNNER, "", RUNNER)
        got = play.judge(NAME, "deleted", (0, played(rounds=(dead, dead))), SOUND, False, STILL)
        self.assertEqual(got[:2], (False, "told, but the screen does not answer"))
        self.assertIn("scene BattleTestReadyScene with 9 texts (1 covered, 5 taking no touch) did not change", got[2])

    def test_a_probe_that_cannot_end_is_no_answer(self):
        log = played().split("line: /s.drive:22:")[0]
        self.assertEqual(play.judge(NAME, "deleted", (1, log), SOUND, False, STILL)[1],
                         "told, but the screen does not answer")

    def test_the_start_up_error_passes_while_its_button_stays(self):
        alert = 'scene BootScene\n  "起動できません" 42 211 105 19\n  "終了" 147 332 26 16'
        black = "scene BootScene"
        ended = "exited: the game has ended\n" + black
        for label, after, verdict in [("stays", alert, "told at the start-up"),
                                      ("ends the game with the back key", ended, "told at the start-up"),
                                      ("goes with the back key", black, "told, but the screen does not answer")]:
            with self.subTest(label):
                log = played(startup=True, rounds=((alert, alert, "", alert), (after, after, "", after)))
                self.assertEqual(play.judge(NAME, "deleted", (0, log), SOUND, False, STILL)[1], verdict)

    def test_a_game_cut_at_its_time_is_a_hang_and_a_signal_of_its_own_a_crash(self):
        for status, verdict in [(124, "a hang"), (137, "a hang"), (139, "a crash (signal 11)"), (-6, "a crash (signal 6)")]:
            with self.subTest(status):
                self.assertEqual(play.judge(NAME, "deleted", (status, played()), SOUND, False, STILL)[:2],
                                 (False, verdict))

    def test_a_notice_of_another_file_is_not_one_of_this(self):
        log = played(told=False, prelude="shown: ゲームのファイルを読み込めませんでした。\\nimg/ruzavu_room.xml")
        self.assertEqual(play.judge(NAME, "other", (0, log), SOUND, False, STILL)[:2],
                         (False, "told of another file"))

    def test_a_case_that_goes_on_must_look_like_the_sound_install(self):
        quiet = played(told=False, rounds=((HOME, HOME, "", HOME),) * 2)
        differs = "otherwise=probe-told.png 12 pixels in (0, 0)-(3, 2) | moved1=no | moved2=no"
        cases = [
            ("the same", "flipped", NAME, quiet, STILL, True, "went on"),
            ("other pixels", "flipped", NAME, quiet, differs, False, "looks otherwise, not told"),
            ("other texts", "appended", NAME, quiet.replace("地上", "天界"), STILL, False,
             "looks otherwise, not told"),
            ("another picture in its place", "other", NAME, quiet, differs, True, "shows the other picture"),
            ("another atlas in its place", "other", "img/ruzavu_room.xml", quiet, differs, False,
             "looks otherwise, not told"),
        ]
        for label, way, name, log, pictures, passed, verdict in cases:
            with self.subTest(label):
                self.assertEqual(play.judge(name, way, (0, log), SOUND, False, pictures)[:2], (passed, verdict))

    def test_another_picture_may_move_only_the_text_nearest_a_cover(self):
        hint = 'scene HintScene\n  "3-4 攻略ヒント" 10 60 90 16 (covered by ScrollList near "出現する敵")\n  "戻る" 150 490 30 16'
        sound = (0, played(told=False, rounds=((hint, hint, "", hint),) * 2))
        moved = hint.replace('near "出現する敵"', 'near "ヒートマンティス"')
        differs = "otherwise=probe-told.png 123910 pixels in (44, 296)-(574, 943) | moved1=yes | moved2=yes"
        cases = [
            ("another picture moves the text nearest the cover", "other", NAME, moved, True,
             "shows the other picture"),
            ("a flipped picture does", "flipped", NAME, moved, False, "looks otherwise, not told"),
            ("another atlas does", "other", "img/ruzavu_room.xml", moved, False, "looks otherwise, not told"),
            ("another picture and another text", "other", NAME, moved.replace("戻る", "OK"), False,
             "looks otherwise, not told"),
            ("another picture moves a text off what takes its touch", "other", NAME,
             hint + " (takes no touch)", True, "shows the other picture"),
            ("a flipped picture does that", "flipped", NAME, hint + " (takes no touch)", False,
             "looks otherwise, not told"),
            ("another picture uncovers a text", "other", NAME, hint.split(" (covered")[0] + '\n  "戻る" 150 490 30 16',
             False, "looks otherwise, not told"),
        ]
        for label, way, name, screen, passed, verdict in cases:
            with self.subTest(label):
                log = played(told=False, rounds=((screen, screen, "", screen),) * 2)
                self.assertEqual(play.judge(name, way, (0, log), sound, False, differs)[:2], (passed, verdict))

    def test_a_key_that_the_event_reader_passes_over_is_named(self):
        source = b'{"info":{"enableDirect":true,"mapName":"a\\"b\\":c"},"script":[{"@c":".Wait"}],"gFlag":1}'
        cases = [
            # the byte flipped, the key as it was and as it is
            (source.index(b"D"), ("enableDirect", "enabledirect")),
            (source.index(b"i"), ("info", "Info")),
            (source.index(b"true") + 1, None),
            (source.index(b'\\"b') + 2, None),  # a value's text, with a quotation mark and a colon in it
            (source.index(b":c") + 1, None),
            (source.index(b"@c") + 1, None),  # a command's class is no record's key
            (source.index(b"Wait"), None),
            (source.index(b"F"), None),  # gflag, which a route of the world map declares
        ]
        for at, key in cases:
            with self.subTest(chr(source[at]), at=at):
                data = bytearray(source)
                data[at] ^= 0x20
                self.assertEqual(play.misspelt_key("_event/town1.event", source, bytes(data)), key)
        data = source.replace(b"enableDirect", b"enabledirect")
        self.assertIsNone(play.misspelt_key("_tmx/town1.tmx", source, data))
        self.assertIsNone(play.misspelt_key("_event/town1.event", source, source + b" "))
        quiet = played(told=False, rounds=((HOME, HOME, "", HOME.replace("天界", "地上")),) * 2)
        key = play.misspelt_key("_event/town1.event", source, data)
        got = play.judge("_event/town1.event", "flipped", (0, quiet), SOUND, False, STILL, key)
        self.assertEqual(got, (False, "looks otherwise, not told", "a key the reader passes over: enableDirect → "
                               "enabledirect; the texts on the screen were not those of the sound install"))

    def test_a_change_counts_only_outside_what_changes_by_itself(self):
        blink = picture(lit={(1, 6), (2, 6)})
        cases = [
            ("still, then a touch", picture(), picture(), picture(lit={(4, 4)}), True),
            ("still, and nothing", picture(), picture(), picture(), False),
            ("blinking, and the blink again", picture(), blink, picture(lit={(1, 6)}), False),
            ("blinking, and more", picture(), blink, picture(lit={(1, 6), (2, 6), (5, 1)}), True),
        ]
        for label, first, second, after, moved in cases:
            with self.subTest(label):
                self.assertEqual(play.moved_beyond(first, second, after), moved)
        self.assertEqual(play.difference(picture(), picture(lit={(1, 2), (3, 5)})), "2 pixels in (1, 2)-(3, 5)")
        # A line of talk that came while the probe looked, and stayed: the next line in its window, where the first
        # came, is a change.
        talk, next_talk = picture(lit={(1, 6), (2, 6)}), picture(lit={(1, 6)})
        settled = {"probe-still-1a.png": picture(), "probe-still-1b.png": talk, "probe-still-1c.png": talk}
        self.assertTrue(play.moved_round({**settled, "probe-tapped-1-soon.png": next_talk}, 1))
        self.assertFalse(play.moved_round({**settled, "probe-tapped-1-soon.png": talk}, 1))


class WaysTest(unittest.TestCase):
    def test_each_way_damages_as_it_says(self):
        text = '<TextureAtlas imagePath="a.png">\n  <SubTexture name="ball0000" x="0"/>\n</TextureAtlas>\n'.encode()
        binary = bytes(range(256)) * 4
        rng = lambda: random.Random("seed")
        self.assertIsNone(play.damage(text, "deleted", rng(), ".xml"))
        self.assertEqual(play.damage(text, "emptied", rng(), ".xml"), b"")
        for data in (text, binary):
            flipped = play.damage(data, "flipped", rng(), ".xml")
            changed = [at for at in range(len(data)) if flipped[at] != data[at]]
            self.assertEqual((len(flipped), len(changed)), (len(data), 1))
            self.assertEqual(flipped[changed[0]] ^ data[changed[0]], 0x20 if data is text else 0xFF)
        flipped.decode("latin-1")
        play.damage(text, "flipped", rng(), ".xml").decode("utf-8")  # still text
        appended = play.damage(text, "appended", rng(), ".xml")
        self.assertEqual((appended[:len(text)], len(appended)), (text, len(text) + play.APPENDED_BYTES))

    def test_another_file_of_its_kind_comes_from_its_folder_with_other_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            install = Path(folder)
            files = {"img/a.png": b"a", "img/b.png": b"b", "img/same.png": b"a", "img/c.xml": b"c", "x/d.png": b"d"}
            for name, data in files.items():
                (install / name).parent.mkdir(parents=True, exist_ok=True)
                (install / name).write_bytes(data)
            self.assertEqual(play.kin("img/a.png", install, list(files)), ["img/b.png"])
            self.assertEqual(play.kin("img/c.xml", install, list(files)), [])
            self.assertEqual(play.kin("x/d.png", install, list(files)), ["img/a.png", "img/b.png", "img/same.png"])
            source, data = play.damaged(install, list(files), 1, "img/a.png", "other")
            self.assertEqual((source, data), (b"a", b"b"))

    def test_the_list_agrees_with_the_damage(self):
        body = f"{hashlib.sha256(b'a').hexdigest()}  img/a.png\n{hashlib.sha256(b'b').hexdigest()}  img/b.png\n"
        listing = body + "# " + hashlib.sha256(body.encode()).hexdigest() + "\n"
        gone = play.relisted(listing, "img/a.png", None)
        self.assertNotIn("img/a.png", gone)
        self.assertIn("img/b.png", gone)
        changed = play.relisted(listing, "img/a.png", b"z")
        self.assertIn(f"{hashlib.sha256(b'z').hexdigest()}  img/a.png", changed)
        for relisted in (gone, changed):
            body, seal = relisted.rsplit("# ", 1)
            self.assertEqual(seal.strip(), hashlib.sha256(body.encode()).hexdigest())


class Game:
    """The driver, as the probe talks to it: a screen, the places whose tap turns it into another, and the screens
    that come by themselves, one after each look."""

    def __init__(self, screen, taps, later=()):
        self.screen, self.taps, self.later, self.log, self.sent = screen, taps, list(later), "", []

    def send(self, line):
        self.sent.append(line)
        self.log += f"line: stdin:{len(self.sent)}: {line}\n"
        if line == "look":
            self.log += self.screen + "\n"
            self.screen = self.later.pop(0) if self.later else self.screen
        self.screen = self.taps.get(line, self.screen)
        return True


class ProbeTest(unittest.TestCase):
    def test_the_line_that_loads_the_file_is_played_as_its_touch_alone(self):
        for line, alone in [("tap 160 300 until 地上", "tap 160 300"), ("until-scene RuzavuRoomScene", ""),
                            ("talk-through", ""), ("tap 冒険に出発する", "tap 冒険に出発する"), ("open home", "open home")]:
            with self.subTest(line):
                self.assertEqual(play.touch_alone(line), alone)
        self.assertEqual(play.tried('until "1-2 深い森その1"'), 'try "until \\"1-2 深い森その1\\""')
        self.assertEqual(play.tried(""), "")

    def test_the_texts_offered_are_the_uncovered_ones_the_buttons_first(self):
        cases = [
            ("the battle's command input", BATTLE, ["戦う", "オートバトル", "MENU", "HP", "70 / 70"]),
            ("a notice over the home room", 'scene RuzavuRoomScene\n  "地上" 211 502 22 16 (covered by Quad)\n'
             '  "ランクアップ！" 100 200 90 20\n  "OK" 150 300 20 16', ["OK", "ランクアップ！"]),
            ("the boot's error", 'scene BootScene\n  "起動できません" 42 211 105 19\n  "終了" 147 332 26 16',
             ["起動できません"]),
            ("every text covered", TITLE, []),
            ("the battle runner's labels", RUNNER, ["再読み込み", "再読み込み", "戦う"]),
            ("a choice under the letters that float over an ending's map", 'scene MapEventScene\n  "た" 154 117 12 17\n'
             '  "こ" 285 354 12 17 (covered by SelectButton)\n  "る" 17 228 12 17\n  "クラゲがいる部屋" 96 281 128 23\n'
             '  "毎日行ってる、あそこ" 80 336 160 23', ["クラゲがいる部屋", "毎日行ってる、あそこ", "た", "る"]),
            ("labels alone", 'scene BattleTestReadyScene\n  "レベル" 160 69 27 13 (takes no touch)', []),
            ("a black screen", "scene RuzavuRoomScene", []),
            ("off the screen, and twice in one place", 'scene WorldScene\n  "はい" 400 100 20 16\n'
             '  "いいえ" 100 300 30 16\n  "いいえ" 100 300 30 16', ["いいえ"]),
        ]
        for label, screen, texts in cases:
            with self.subTest(label):
                self.assertEqual([text for text, _, _ in play.offered(screen)], texts)
        self.assertEqual(play.offered(BATTLE)[0][1:], (90, 445.5))

    def test_the_probe_taps_what_is_offered_only_while_nothing_has_answered(self):
        cases = [
            # the screen, what the taps lead to, the taps of the probe beyond its fixed ones
            ("the battle opens its skills by 戦う", BATTLE, {"tap 90 445.5": SKILLS},
             ["tap 90 445.5", "tap 64 428", "tap 268 508"]),
            ("the home room answers the fixed touches", HOME, {"tap 160 240": WORLD, "back": HOME}, []),
            ("a dead screen is given five texts a round, and no more", BATTLE.replace("HP", "MP") + "\n  \"A\" 1 1 2 2",
             {}, ["tap 90 445.5", "tap 235 445.5", "tap 269 488.5", "tap 121.5 390.5", "tap 168 390.5"] * 2),
            ("a screen with every text covered is given none", TITLE, {}, []),
            ("the runner answers its 戦う, whatever its labels", RUNNER, {"tap 243 447.5": SKILLS},
             ["tap 272 162.5", "tap 54 450.5", "tap 243 447.5", "tap 64 428", "tap 268 508"]),
        ]
        fixed = {touch for _, _, touch in play.STEPS} | {"tap OK while shown"}
        for label, screen, taps, offered in cases:
            with self.subTest(label):
                game = Game(screen, taps)
                play.play_probe(game, Path("/nonexistent"))
                self.assertEqual([line for line in game.sent if line.startswith("tap ") and line not in fixed],
                                 offered)
                self.assertEqual(game.sent[-1], "# probe: end")

    def test_the_probe_looks_again_while_the_screen_settles(self):
        cases = [
            # what comes by itself after each look, the still looks of each round
            ("still", [], (["a", "b"], ["a", "b"])),
            ("a line of talk that an earlier touch called", [TALKED[0]], (["a", "b", "c"], ["a", "b"])),
            ("talk that never settles", TALKED + [TALK, TALKED[0]], (["a", "b", "c", "d", "e"], ["a", "b"])),
        ]
        for label, later, stills in cases:
            with self.subTest(label):
                game = Game(TALK, {"tap 160 240": TALKED[2]}, later)
                play.play_probe(game, Path("/nonexistent"))
                for round, ends in zip(play.ROUNDS, stills):
                    shots = [line for line in game.sent if line.startswith(f"shot probe-still-{round}")]
                    self.assertEqual(shots, [f"shot probe-still-{round}{end}.png" for end in ends])
                    self.assertLess(game.sent.index(shots[-1]), game.sent.index(f"# probe: tap{round}"))

    def test_a_sweep_resumed_after_a_stop_plays_again_the_case_whose_line_was_cut(self):
        whole = f"{NAME}\tdeleted\troute\tpassed\ttold\tthe texts changed\t12"
        cut = f"{NAME}\temptied\troute\tfail"
        for label, results in [("in its verdict", f"{whole}\n{cut}"), ("in its seconds", f"{whole}\n{whole[:-1]}"),
                               ("before its line end", f"{whole}\n{whole.replace('deleted', 'emptied')}")]:
            with self.subTest(label):
                self.assertEqual(play.read_done(results), {(NAME, "deleted", "route"): whole})
        self.assertEqual(len(play.read_done(f"{whole}\n{whole.replace('deleted', 'emptied')}\n")), 2)

    def test_judged_again_a_case_whose_logs_are_gone_keeps_its_verdict(self):
        with tempfile.TemporaryDirectory() as folder:
            out, install = Path(folder) / "out", Path(folder) / "share"
            install.mkdir()
            (install / "contents.sha256").write_text("")
            logged = out / f"{NAME}/route-deleted.txt"
            logged.parent.mkdir(parents=True)
            logged.write_text("# tests/scenarios/route_to_a_stage.drive to line 4, exit 0\n")
            line = lambda way: "\t".join([NAME, way, "route", "failed", "told, but the screen does not answer", "", "9"])
            done = {(NAME, way, "route"): line(way) for way in ("deleted", "emptied")}
            kept, play.OUT = play.OUT, out
            try:
                play.judge_again(done, install, 1)
            finally:
                play.OUT = kept
            self.assertEqual(done, {(NAME, way, "route"): line(way) for way in ("deleted", "emptied")})

    def test_a_sweep_again_plays_the_failed_cases_and_keeps_the_others(self):
        rows = [(NAME, "route"), ("img/title.png", "shortcut")]
        verdict = lambda name, way, there, outcome: "\t".join([name, way, there, outcome, "told", "", "9"])
        done = {(NAME, "deleted", "route"): verdict(NAME, "deleted", "route", "failed"),
                (NAME, "emptied", "route"): verdict(NAME, "emptied", "route", "passed"),
                ("img/other.png", "deleted", "route"): verdict("img/other.png", "deleted", "route", "failed")}
        for label, again_failed, cases in [
                ("resumed", False, [(NAME, "flipped"), ("img/title.png", "deleted"), ("img/title.png", "emptied"),
                                    ("img/title.png", "flipped")]),
                ("the failed again", True, [(NAME, "deleted"), (NAME, "flipped"), ("img/title.png", "deleted"),
                                            ("img/title.png", "emptied"), ("img/title.png", "flipped")])]:
            with self.subTest(label):
                played, again = play.to_play(rows, ["deleted", "emptied", "flipped"], done, again_failed)
                self.assertEqual([(row[0], way) for row, way in played], cases)
                self.assertEqual(again, {(NAME, "deleted", "route")} if again_failed else set())

    def test_a_play_cut_short_leaves_no_folder_in_the_way_and_a_game_that_ended_at_once_is_no_error(self):
        with tempfile.TemporaryDirectory() as folder:
            sweep = play.Sweep.__new__(play.Sweep)
            sweep.work, sweep.install = Path(folder) / "work", Path(folder) / "share"
            (sweep.work / "bin").mkdir(parents=True)
            sweep.install.mkdir()
            # A driver that has ended before its first line is sent.
            driver = sweep.work / "bin/velquin-drive"
            driver.write_text("#!/bin/sh\nexit 0\n")
            driver.chmod(0o755)
            (sweep.work / "control-a/bin").mkdir(parents=True)  # left by a play cut short
            case = sweep.case_folder("control-a")
            self.assertTrue((case / "bin/velquin-drive").exists())
            spawn = play.subprocess.Popen

            def spawned(*args, **kwargs):
                game = spawn(*args, **kwargs)
                play.time.sleep(0.3)
                return game

            play.subprocess.Popen, kept, play.OUT = spawned, play.OUT, Path(folder)
            try:
                status, _ = sweep.run(case, ROOT / "tests/scenarios/route_to_a_stage.drive", 3, False, 30)
            finally:
                play.subprocess.Popen, play.OUT = spawn, kept
            self.assertEqual(status, 0)


if __name__ == "__main__":
    sys.exit(unittest.main())
