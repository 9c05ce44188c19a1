#!/usr/bin/env python3
"""Writes the seed corpus of both fuzz targets and the dictionary of game words.

Run from anywhere; the files go next to this script. The positions of rooms 4
and 3 hold what SNIMI writes after the won game's commands up to sawing the
bars (room 4, 72 points, 21 moves) and one step further north (room 3).
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

WINNING = ["pomeri stolicu", "uzmi testeru", "otvori gornju fioku", "izvuci donju fioku",
           "uzmi plan", "uzmi lampu", "uzmi uputstvo", "otvori pc", "uzmi bateriju", "inv",
           "ubaci bateriju u testeru", "ukljuci testeru", "upali lampu", "d", "j", "j", "j", "i",
           "i", "s", "testerisi resetke", "s"]

# Records (1..42) and their flags (opened, carried, active, revealed) after
# the bars are sawn.
SAWN_FLAGS = {1: (1, 0, 0, 0), 7: (1, 0, 0, 0), 8: (1, 0, 0, 0), 9: (1, 0, 0, 0),
              10: (0, 1, 1, 1), 12: (0, 0, 1, 0), 15: (0, 1, 1, 1), 17: (0, 1, 0, 1),
              19: (0, 1, 0, 1), 27: (0, 0, 1, 0), 32: (0, 0, 1, 0), 36: (1, 0, 0, 0)}


def position(flags, score, room, moves):
    data = bytearray(420)
    for record, values in flags.items():
        data[(record - 1) * 10:(record - 1) * 10 + 4] = bytes(values)
    for at, value in ((4, score), (6, room), (8, moves)):
        data[at:at + 2] = (value & 0xFFFF).to_bytes(2, "little")
    return bytes(data)


def ext(scan_code):
    return bytes([0, scan_code])


def commands(*lines):
    return b"".join(line.encode() + b"\r" for line in lines)


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


fresh = position({27: (0, 0, 1, 0)}, 0, 1, 0)
write("fuzz_load_position", "fresh_game", fresh)
write("fuzz_load_position", "room4_bars_sawn", position(SAWN_FLAGS, 72, 4, 21))
write("fuzz_load_position", "room3_servers", position(SAWN_FLAGS, 72, 3, 22))
write("fuzz_load_position", "short_419", fresh[:419])
write("fuzz_load_position", "short_10", fresh[:10])
write("fuzz_load_position", "long_600", fresh + bytes(range(180)))
write("fuzz_load_position", "all_ff", b"\xff" * 420)
write("fuzz_load_position", "room8_unreachable", position({27: (0, 0, 1, 0)}, 0, 8, 0))

title = b" "
write("fuzz_command_keys", "walkthrough_72", title + commands(*WINNING))
write("fuzz_command_keys", "won_game", title + commands(*WINNING, "ispitaj node") + b" "
      + commands("dir", "tarven", "pera"))
write("fuzz_command_keys", "help", title + commands("pomoc") + ext(59) + commands("kraj"))
write("fuzz_command_keys", "quit_no", title + commands("inv", "kraj") + b"xN")
write("fuzz_command_keys", "tab_completion", title + b"is\t\r" + b"isp\tlampu\r" + b"uzmi b\t\r"
      + b"uzmi \t\r" + b"x\t" + b"qq\t\r" + b"pomeri st\x08\x08\x08\x08\x08\x08\x08\x08\x08\x1b"
      + b"po\tstolicu\r")
write("fuzz_command_keys", "function_keys", title + b"".join(ext(c) for c in range(59, 68))
      + b"lampu\r" + b"".join(ext(c) for c in (72, 73, 75, 77, 80, 81, 71, 79, 82, 83)) + ext(68) + b"n")
write("fuzz_command_keys", "every_handler", title + commands(
      "pomeri stolicu", "uzmi testeru", "ispitaj testeru", "otvori gornju fioku", "izvuci donju fioku",
      "uzmi plan", "ispitaj plan", "uzmi lampu", "upali lampu", "ispitaj lampu", "iskljuci lampu",
      "uzmi uputstvo", "procitaj uputstvo", "ukljuci pc", "otvori pc", "uzmi bateriju", "uzmi cip",
      "ubaci bateriju", "ispitaj lampicu", "ukljuci testeru", "iskljuci testeru", "zatvori pc",
      "zatvori gornju fioku", "zatvori donju fioku", "otvori prozor", "zatvori prozor", "otvori vrata",
      "baci plan", "ukljuci modem", "ispitaj node", "kraj") + b"n")
write("fuzz_command_keys", "save_and_load", title + commands("pomeri stolicu", "snimi A", "uzmi testeru",
      "ucitaj A") + b"D" + commands("B", "snimi", "toolongname13", "o", "ucitaj", "o", "kraj"))

VERBS = ("ISPITAJ PROUCI RAZGLEDAJ GLEDAJ UZMI PODIGNI ISCUPAJ OSTAVI BACI OTVORI IZVUCI ZATVORI "
         "VRATI UBACI STAVI UKLJUCI UPALI TESTERISI POLOMI PRETESTERISI ISECI PRESECI ISKLJUCI SEVER "
         "S ISTOK I JUG J ZAPAD Z GORE G DOLE D POMERI POGLEDAJ KRAJ INVENTAR INV POMOC SNIMI UCITAJ "
         "PROCITAJ CITAJ REZI IZREZI SECI").split()
NOUNS = ["KOMPJUTER", "AT", "PC", "MODEM", "STO", "RADNI STO", "STOLICU", "GORNJU FIOKU",
         "DONJU FIOKU", "MOTORNU TESTERU", "TESTERU", "CMOS BATERIJU", "BATERIJU", "TASTATURU",
         "BATERIJSKU LAMPU", "LAMPU", "UPUTSTVO ZA TESTERU", "UPUTSTVO", "PLAN", "MAPU",
         "TELEFONSKE ZICE", "ZICE", "FIOKU", "SERVERE", "SERVER", "ORMAN", "NODE", "TERMINAL",
         "NOD", "MONITOR", "ZWERTYRW", "LAMPICU NA TESTERI", "LAMPICU", "PROZOR", "VRATA",
         "RESETKE", "CIP", "PROCESOR", "OSNOVNA PLOCA", "MEMORIJA", "PLOCA", "RESETKU"]

with open(os.path.join(HERE, "command_keys.dict"), "w") as f:
    f.write("# Words and keys of the game for fuzz_command_keys (written by make_corpus.py).\n")
    for verb in VERBS:
        f.write('"%s "\n' % verb.lower())
    for noun in NOUNS:
        f.write('"%s\\x0d"\n' % noun.lower())
    for word in ("dir", "tarven"):
        f.write('"%s\\x0d"\n' % word)
    for key in ("\\x0d", "\\x09", "\\x08", "\\x1b", "D", "N", "o\\x0d"):
        f.write('"%s"\n' % key)
    for scan_code in list(range(59, 69)) + [72, 73, 75, 77, 80, 81]:
        f.write('"\\x00\\x%02x"\n' % scan_code)
