#!/usr/bin/env python3
"""Builds the string table "GrocellaLocalization" from tools/localization/strings_*.txt.

Each source line is `KEY | en | ar | es | de | fr | pt-BR | tr | ru | ja | ko | zh-Hans`; lines starting with
'#' are comments. The output is one JSON file per locale in assets/localization/GrocellaLocalization/.

Arabic is written in its joined presentation forms (Arabic Presentation Forms-B), still in logical order: the
game reverses right-to-left texts itself, code point by code point, and draws them left to right, so the letters
must already carry their initial, medial, final or isolated shapes.

Run: python3 tools/build_localization.py [--check]   (--check fails when the committed files are out of date)
"""
import json
import re
import sys
from pathlib import Path

LOCALES = ["en", "ar", "es", "de", "fr", "pt-BR", "tr", "ru", "ja", "ko", "zh-Hans"]
ROOT = Path(__file__).resolve().parent.parent
SOURCES = sorted((ROOT / "tools" / "localization").glob("strings_*.txt"))
OUTPUT = ROOT / "assets" / "localization" / "GrocellaLocalization"

# Arabic letter -> (isolated, final, initial, medial); right-joining letters have no initial or medial form.
ARABIC_FORMS = {
    0x0621: (0xFE80, None, None, None),
    0x0622: (0xFE81, 0xFE82, None, None),
    0x0623: (0xFE83, 0xFE84, None, None),
    0x0624: (0xFE85, 0xFE86, None, None),
    0x0625: (0xFE87, 0xFE88, None, None),
    0x0626: (0xFE89, 0xFE8A, 0xFE8B, 0xFE8C),
    0x0627: (0xFE8D, 0xFE8E, None, None),
    0x0628: (0xFE8F, 0xFE90, 0xFE91, 0xFE92),
    0x0629: (0xFE93, 0xFE94, None, None),
    0x062A: (0xFE95, 0xFE96, 0xFE97, 0xFE98),
    0x062B: (0xFE99, 0xFE9A, 0xFE9B, 0xFE9C),
    0x062C: (0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0),
    0x062D: (0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4),
    0x062E: (0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8),
    0x062F: (0xFEA9, 0xFEAA, None, None),
    0x0630: (0xFEAB, 0xFEAC, None, None),
    0x0631: (0xFEAD, 0xFEAE, None, None),
    0x0632: (0xFEAF, 0xFEB0, None, None),
    0x0633: (0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4),
    0x0634: (0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8),
    0x0635: (0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC),
    0x0636: (0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0),
    0x0637: (0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4),
    0x0638: (0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8),
    0x0639: (0xFEC9, 0xFECA, 0xFECB, 0xFECC),
    0x063A: (0xFECD, 0xFECE, 0xFECF, 0xFED0),
    0x0641: (0xFED1, 0xFED2, 0xFED3, 0xFED4),
    0x0642: (0xFED5, 0xFED6, 0xFED7, 0xFED8),
    0x0643: (0xFED9, 0xFEDA, 0xFEDB, 0xFEDC),
    0x0644: (0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0),
    0x0645: (0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4),
    0x0646: (0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8),
    0x0647: (0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC),
    0x0648: (0xFEED, 0xFEEE, None, None),
    0x0649: (0xFEEF, 0xFEF0, None, None),
    0x064A: (0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4),
}
# Lam followed by one of these alefs becomes one ligature: (isolated, final).
LAM_ALEF = {0x0622: (0xFEF5, 0xFEF6), 0x0623: (0xFEF7, 0xFEF8), 0x0625: (0xFEF9, 0xFEFA), 0x0627: (0xFEFB, 0xFEFC)}
LAM = 0x0644
TATWEEL = 0x0640


def is_transparent(cp):
    # Harakat and other combining marks do not break or cause joining.
    return 0x064B <= cp <= 0x065F or cp == 0x0670


def joins_right(cp):
    """The letter connects to the letter before it (in reading order)."""
    return cp == TATWEEL or (cp in ARABIC_FORMS and ARABIC_FORMS[cp][1] is not None)


def joins_left(cp):
    """The letter connects to the letter after it."""
    return cp == TATWEEL or (cp in ARABIC_FORMS and ARABIC_FORMS[cp][2] is not None)


def shape_arabic(text):
    cps = [ord(c) for c in text]
    out = []
    i = 0

    def neighbour(index, step):
        j = index + step
        while 0 <= j < len(cps) and is_transparent(cps[j]):
            j += step
        return cps[j] if 0 <= j < len(cps) else None

    while i < len(cps):
        cp = cps[i]
        if cp not in ARABIC_FORMS:
            if 0x0600 <= cp <= 0x06FF and not is_transparent(cp) and cp not in (0x060C, 0x061B, 0x061F, TATWEEL):
                raise ValueError(f"no joined forms known for U+{cp:04X} in {text!r}")
            out.append(cp)
            i += 1
            continue
        prev = neighbour(i, -1)
        joined_before = prev is not None and joins_left(prev) and joins_right(cp)
        if cp == LAM and i + 1 < len(cps) and cps[i + 1] in LAM_ALEF:
            isolated, final = LAM_ALEF[cps[i + 1]]
            out.append(final if joined_before else isolated)
            i += 2
            continue
        nxt = neighbour(i, 1)
        joined_after = nxt is not None and joins_left(cp) and joins_right(nxt)
        isolated, final, initial, medial = ARABIC_FORMS[cp]
        if joined_before and joined_after:
            out.append(medial)
        elif joined_before:
            out.append(final)
        elif joined_after:
            out.append(initial)
        else:
            out.append(isolated)
        i += 1
    return "".join(chr(c) for c in out)


PLACEHOLDER = re.compile(r"\{(\d+)(?::[^}]*)?\}")


def read_sources():
    tables = {code: {} for code in LOCALES}
    errors = []
    for source in SOURCES:
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = [c.strip() for c in line.split("|")]
            where = f"{source.name}:{number}"
            if len(cells) != len(LOCALES) + 1:
                errors.append(f"{where}: {len(cells) - 1} texts instead of {len(LOCALES)}")
                continue
            key, texts = cells[0], cells[1:]
            if not re.fullmatch(r"[A-Z][A-Z0-9_]*", key):
                errors.append(f"{where}: bad key {key!r}")
                continue
            if key in tables["en"]:
                errors.append(f"{where}: {key} appears twice")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(texts[0])))
            for code, text in zip(LOCALES, texts):
                if not text:
                    errors.append(f"{where}: {key} has no {code} text")
                if sorted(set(PLACEHOLDER.findall(text))) != wanted:
                    errors.append(f"{where}: {key} in {code} does not use the placeholders of English")
                if code == "ar":
                    try:
                        text = shape_arabic(text)
                    except ValueError as e:
                        errors.append(f"{where}: {e}")
                tables[code][key] = text
    return tables, errors


def render(entries):
    return json.dumps(dict(sorted(entries.items())), ensure_ascii=False, indent=2) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    tables, errors = read_sources()
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    stale = []
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for code, entries in tables.items():
        path = OUTPUT / f"{code}.json"
        text = render(entries)
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path.name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("out of date: " + ", ".join(stale) + " (run tools/build_localization.py)", file=sys.stderr)
        return 1
    print(f"{len(tables['en'])} keys in {len(tables)} locales")
    return 0


if __name__ == "__main__":
    sys.exit(main())
