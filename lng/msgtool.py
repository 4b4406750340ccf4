#!/usr/bin/env python3
"""Read or set one text of a message file (Windows-1252, CR LF, line n = text n).

    python3 lng/msgtool.py show 1307
    python3 lng/msgtool.py set 1902 "Texto del mensaje"
    python3 lng/msgtool.py free           # first unused number from 1901 on

Any editor that keeps Windows-1252 and CR LF will do as well; this script only
makes sure nothing else in the file changes.
"""
import sys

PATH = "lng/Español/MsgVericasta.txt"
COUNT = 2000


def load(path):
    lines = open(path, "rb").read().split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return lines + [b""] * (COUNT - len(lines))


def main(argv):
    path = PATH
    if len(argv) > 1 and argv[0] == "--file":
        path, argv = argv[1], argv[2:]
    lines = load(path)
    if argv[:1] == ["show"] and len(argv) == 2:
        print(lines[int(argv[1]) - 1].decode("cp1252"))
    elif argv[:1] == ["free"]:
        print(next(n for n in range(1901, COUNT + 1) if not lines[n - 1]))
    elif argv[:1] == ["set"] and len(argv) == 3:
        n, text = int(argv[1]), argv[2]
        if not 1 <= n <= COUNT or "\r" in text or "\n" in text:
            sys.exit("number 1..2000 and a one-line text expected")
        lines[n - 1] = text.encode("cp1252")
        with open(path, "wb") as f:
            f.write(b"".join(line + b"\r\n" for line in lines))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
