#!/usr/bin/env python3
"""Lists the text keys that still lack a language, and merges translations into the text table.

  languages.py missing [files...]          print each key and the languages it lacks
  languages.py merge TRANSLATIONS FILE...  add the lacking languages from TRANSLATIONS

TRANSLATIONS holds blocks separated by blank lines: the key name on the first line, then one
line per language in LANGUAGES order. Text is written plain (<sprite name="x">, not &lt;...,
and \\n for a line break);
merging escapes it. Keys a file already translates are left as they stand.
"""
import glob
import re
import sys
from xml.sax.saxutils import escape

LANGUAGES = ["French", "German", "Italian", "Spanish", "Portuguese", "Russian", "Turkish",
             "Arabic", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"]
KEY = re.compile(r'(<TextKey name="([^"]+)">)(.*?)(\s*</TextKey>)', re.S)


def unescape_name(name):
    return name.replace("&apos;", "'").replace("&quot;", '"').replace("&amp;", "&")


def read_translations(path):
    out = {}
    for block in open(path, encoding="utf-8").read().split("\n\n"):
        lines = [l for l in block.strip("\n").split("\n") if l.strip()]
        if not lines:
            continue
        if len(lines) != len(LANGUAGES) + 1:
            sys.exit(f"{path}: block '{lines[0]}' has {len(lines) - 1} languages, expected {len(LANGUAGES)}")
        out[lines[0].strip()] = [l.strip().replace("\\n", "\n") for l in lines[1:]]
    return out


def missing(files):
    total = complete = 0
    for f in files:
        for m in KEY.finditer(open(f, encoding="utf-8").read()):
            total += 1
            lacks = [l for l in LANGUAGES if f"<{l}>" not in m.group(3)]
            if lacks:
                print(f"{f}: {m.group(2)}: {' '.join(lacks)}")
            else:
                complete += 1
    print(f"{complete} of {total} keys complete")


def merge(path, files):
    tr = read_translations(path)
    used = set()
    for f in files:
        text = open(f, encoding="utf-8").read()

        def fill(m):
            name = unescape_name(m.group(2))
            if name not in tr:
                return m.group(0)
            used.add(name)
            body, close = m.group(3), m.group(4)
            if not body.startswith("\n"):  # a key kept on one line opens up to one line per language
                body, close = "\n    " + body.strip(), "\n  </TextKey>"
            add = "".join(f"\n    <{l}>{escape(t)}</{l}>"
                          for l, t in zip(LANGUAGES, tr[name]) if f"<{l}>" not in body)
            return m.group(1) + body + add + close

        open(f, "w", encoding="utf-8").write(KEY.sub(fill, text))
    for name in sorted(set(tr) - used):
        print(f"not in the table: {name}", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "missing":
        missing(sys.argv[2:] or sorted(glob.glob("content/texts/*.xml")))
    elif len(sys.argv) >= 4 and sys.argv[1] == "merge":
        merge(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)
