#!/usr/bin/env python3
"""Draws the program's two pictures and writes them as XPM sources.

    rovak.xpm      application icon, 32 x 32, colours of the 16-colour palette
    BMP_Rovak.xpm  wizard picture, 116 x 260, at most 256 colours

The XPM files are committed; run this script again only to change a picture:
    python3 resources/bilder_zeichnen.py
Everything is drawn here from code, so the result is the same on every run.
"""

import os

HIER = os.path.dirname(os.path.abspath(__file__))

# The classic 16-colour palette; the icon uses nothing else.
VGA = {
    "schwarz": (0x00, 0x00, 0x00), "dunkelrot": (0x80, 0x00, 0x00),
    "dunkelgruen": (0x00, 0x80, 0x00), "oliv": (0x80, 0x80, 0x00),
    "marine": (0x00, 0x00, 0x80), "lila": (0x80, 0x00, 0x80),
    "petrol": (0x00, 0x80, 0x80), "silber": (0xC0, 0xC0, 0xC0),
    "grau": (0x80, 0x80, 0x80), "rot": (0xFF, 0x00, 0x00),
    "gruen": (0x00, 0xFF, 0x00), "gelb": (0xFF, 0xFF, 0x00),
    "blau": (0x00, 0x00, 0xFF), "magenta": (0xFF, 0x00, 0xFF),
    "cyan": (0x00, 0xFF, 0xFF), "weiss": (0xFF, 0xFF, 0xFF),
}


class Bild:
    """A pixel grid of RGB tuples; None is transparent."""

    def __init__(self, breite, hoehe, grund=None):
        self.breite = breite
        self.hoehe = hoehe
        self.px = [[grund] * breite for _ in range(hoehe)]
        self.ausschnitt = (0, 0, breite - 1, hoehe - 1)

    def setze(self, x, y, farbe):
        x0, y0, x1, y1 = self.ausschnitt
        if x0 <= x <= x1 and y0 <= y <= y1:
            self.px[y][x] = farbe

    def hole(self, x, y):
        return self.px[y][x]

    def rechteck(self, x0, y0, x1, y1, farbe):
        """Filled, both corners inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.setze(x, y, farbe)

    def relief(self, x0, y0, x1, y1, hell, dunkel):
        """A raised edge: light at top and left, dark at bottom and right."""
        for x in range(x0, x1 + 1):
            self.setze(x, y0, hell)
            self.setze(x, y1, dunkel)
        for y in range(y0, y1 + 1):
            self.setze(x0, y, hell)
            self.setze(x1, y, dunkel)

    def rahmen(self, x0, y0, x1, y1, farbe):
        self.relief(x0, y0, x1, y1, farbe, farbe)

    def linie(self, x0, y0, x1, y1, farbe, dicke=1):
        """Bresenham line; thicker lines stamp a square brush."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        lo = -((dicke - 1) // 2)
        hi = dicke // 2
        while True:
            for oy in range(lo, hi + 1):
                for ox in range(lo, hi + 1):
                    self.setze(x0 + ox, y0 + oy, farbe)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def zug(self, punkte, farbe, dicke=1):
        for (a, b) in zip(punkte, punkte[1:]):
            self.linie(a[0], a[1], b[0], b[1], farbe, dicke)

    def fleck(self, mx, my, rx, ry, farbe):
        """Filled ellipse."""
        for y in range(my - ry, my + ry + 1):
            for x in range(mx - rx, mx + rx + 1):
                if ((x - mx) / (rx + 0.5)) ** 2 + ((y - my) / (ry + 0.5)) ** 2 <= 1:
                    self.setze(x, y, farbe)

    def farben(self):
        return sorted({p for zeile in self.px for p in zeile if p is not None})


# 3 x 5 pixel capitals and digits for place names, title and menu.
SCHRIFT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"], "H": ["101", "101", "111", "101", "101"],
    "I": ["111", "010", "010", "010", "111"], "K": ["101", "101", "110", "101", "101"],
    "L": ["100", "100", "100", "100", "111"], "M": ["101", "111", "111", "101", "101"],
    "N": ["110", "101", "101", "101", "101"], "O": ["010", "101", "101", "101", "010"],
    "P": ["110", "101", "110", "100", "100"], "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"], "T": ["111", "010", "010", "010", "010"],
    "U": ["101", "101", "101", "101", "111"], "V": ["101", "101", "101", "101", "010"],
    "W": ["101", "101", "111", "111", "101"], "Y": ["101", "101", "010", "010", "010"],
    "Z": ["111", "001", "010", "100", "111"], "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"], "2": ["110", "001", "010", "100", "111"],
    "3": ["110", "001", "010", "001", "110"], "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "110", "001", "110"], "6": ["011", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"], "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "110"], "+": ["000", "010", "111", "010", "000"],
    ".": ["000", "000", "000", "000", "010"], ",": ["000", "000", "000", "010", "100"],
    "-": ["000", "000", "111", "000", "000"], " ": ["000", "000", "000", "000", "000"],
}


def schreibe(bild, x, y, text, farbe):
    for zeichen in text:
        muster = SCHRIFT[zeichen]
        for zy, zeile in enumerate(muster):
            for zx, bit in enumerate(zeile):
                if bit == "1":
                    bild.setze(x + zx, y + zy, farbe)
        x += 4
    return x


def textbreite(text):
    return 4 * len(text) - 1


def schreibe_frei(bild, x, y, text, farbe, grund):
    """Text with a one-pixel halo so that it stays legible on the map."""
    for ox in (-1, 0, 1):
        for oy in (-1, 0, 1):
            if ox or oy:
                schreibe(bild, x + ox, y + oy, text, grund)
    schreibe(bild, x, y, text, farbe)


def zeichne_icon():
    b = Bild(32, 32)
    schwarz, grau, silber, weiss, marine = (VGA[n] for n in ("schwarz", "grau", "silber", "weiss", "marine"))

    # Grey rectangle with a black outline, upper left.
    b.rechteck(1, 2, 15, 12, silber)
    b.linie(2, 3, 14, 3, weiss)
    b.linie(2, 3, 2, 11, weiss)
    b.linie(3, 11, 14, 11, grau)
    b.linie(14, 4, 14, 11, grau)
    b.rahmen(1, 2, 15, 12, schwarz)

    # Small grey triangle pointing down, lower right.
    oben, spitze, mitte, halb = 20, 30, 25, 6
    for y in range(oben, spitze + 1):
        h = (spitze - y) * halb // (spitze - oben)
        for x in range(mitte - h, mitte + h + 1):
            b.setze(x, y, silber)
    for y in range(oben + 1, spitze):
        h = (spitze - y) * halb // (spitze - oben)
        b.setze(mitte + h - 1, y, grau)
    b.zug([(mitte - halb, oben), (mitte, spitze), (mitte + halb, oben), (mitte - halb, oben)], schwarz)
    b.linie(mitte - halb + 2, oben + 1, mitte + halb - 2, oben + 1, weiss)

    # Dark blue zigzag from the rectangle down to the triangle.
    b.zug([(10, 13), (5, 17), (14, 17), (9, 21), (19, 21)], marine, 2)

    assert all(f in VGA.values() for f in b.farben())
    return b


class Zufall:
    """Small LCG so that the texture is the same on every run."""

    def __init__(self, saat):
        self.zustand = saat

    def zahl(self, grenze):
        self.zustand = (self.zustand * 1103515245 + 12345) & 0x7FFFFFFF
        return (self.zustand >> 8) % grenze


def zeichne_assistent():
    breite, hoehe = 116, 260
    b = Bild(breite, hoehe)
    z = Zufall(2002)

    # Textured grey background: coarse blotches with fine grain on top,
    # kept to a fixed set of shades so the whole picture fits 256 colours.
    grob = [[z.zahl(5) for _ in range(breite // 4 + 2)] for _ in range(hoehe // 4 + 2)]
    for y in range(hoehe):
        for x in range(breite):
            g = grob[y // 4][x // 4] + grob[(y + 2) // 4][(x + 2) // 4]
            stufe = 150 + 6 * g + 4 * z.zahl(4) + (6 if (x + y) % 7 == 0 else 0)
            b.setze(x, y, (stufe, stufe, stufe + 4))

    schatten = (84, 84, 88)

    # --- Road-map excerpt, upper half -----------------------------------
    kx0, ky0, kx1, ky1 = 7, 10, 107, 124
    b.rechteck(kx0 + 3, ky0 + 3, kx1 + 3, ky1 + 3, schatten)
    papier = (248, 244, 222)
    b.rechteck(kx0, ky0, kx1, ky1, papier)
    b.ausschnitt = (kx0, ky0, kx1, ky1)

    wald = (196, 224, 164)
    for (mx, my, rx, ry) in [(24, 28, 12, 8), (86, 40, 14, 10), (34, 96, 10, 12),
                             (92, 106, 10, 9), (60, 68, 7, 5)]:
        b.fleck(mx, my, rx, ry, wald)

    wasser = (120, 170, 224)
    b.fleck(76, 82, 6, 4, wasser)
    b.zug([(kx0, 54), (18, 58), (30, 55), (44, 62), (56, 60), (70, 72), (76, 80)], wasser, 2)

    # Roads: motorway red-edged orange, main roads yellow, lanes white.
    def strasse(punkte, kern, rand, dicke):
        b.zug(punkte, rand, dicke + 2)
        b.zug(punkte, kern, dicke)

    nebenstrassen = [
        [(kx0, 38), (20, 42), (40, 40), (52, 30), (66, 26)],
        [(40, 40), (36, 60), (22, 74), (kx0, 78)],
        [(68, 84), (86, 88), (98, 78), (kx1, 74)],
        [(58, 100), (72, 112), (80, ky1)],
    ]
    for p in nebenstrassen:
        strasse(p, (255, 255, 255), (150, 150, 150), 1)
    strasse([(70, ky0), (66, 26), (62, 48), (68, 84), (58, 100), (48, 116), (44, ky1)],
            (250, 236, 96), (176, 140, 40), 2)
    strasse([(kx0, 92), (24, 88), (42, 70), (62, 48), (84, 34), (kx1, 28)],
            (248, 176, 32), (176, 0, 0), 2)

    # Towns with their names; the flag marks the destination.
    ortsrot, tinte = (224, 32, 32), (24, 24, 24)
    orte = [(66, 26, "KASSEL", 6, -8), (62, 48, "HERSFELD", -22, 4), (24, 88, "GIESSEN", -15, 4),
            (68, 84, "FULDA", 4, -2), (48, 116, "HANAU", 4, -3)]
    for (ox, oy, name, dx, dy) in orte:
        b.rechteck(ox - 2, oy - 2, ox + 2, oy + 2, tinte)
        b.rechteck(ox - 1, oy - 1, ox + 1, oy + 1, ortsrot)
    for (ox, oy, name, dx, dy) in orte:
        schreibe_frei(b, ox + dx, oy + dy, name, tinte, papier)

    fahne = (232, 0, 0)
    fx, fy = 50, 118
    b.linie(fx, fy, fx, fy - 12, tinte)
    b.rechteck(fx + 1, fy - 12, fx + 7, fy - 8, fahne)
    b.linie(fx + 1, fy - 7, fx + 6, fy - 7, (150, 0, 0))

    b.rahmen(kx0, ky0, kx1, ky1, (96, 96, 96))
    b.ausschnitt = (0, 0, breite - 1, hoehe - 1)

    # --- Part of the Waypoint+ window, lower half ------------------------
    wx0, wy0, wx1 = 5, 138, 109
    silber, hellgrau, dunkel = (192, 192, 192), (224, 224, 224), (128, 128, 128)
    b.rechteck(wx0 + 3, wy0 + 3, wx1 + 3, hoehe - 1, schatten)
    b.rechteck(wx0, wy0, wx1, hoehe - 1, silber)
    b.relief(wx0, wy0, wx1, hoehe + 5, hellgrau, (0, 0, 0))
    b.relief(wx0 + 1, wy0 + 1, wx1 - 1, hoehe + 5, (255, 255, 255), dunkel)

    # Title bar: dark blue running into lighter blue, caption and buttons.
    ty0, ty1 = wy0 + 3, wy0 + 13
    for x in range(wx0 + 3, wx1 - 2):
        t = (x - wx0 - 3) / (wx1 - wx0 - 6)
        farbe = (int(16 * t), int(132 * t), int(128 + 80 * t))
        b.linie(x, ty0, x, ty1, farbe)
    b.rechteck(wx0 + 5, ty0 + 2, wx0 + 11, ty0 + 8, (255, 255, 255))
    b.zug([(wx0 + 6, ty0 + 3), (wx0 + 8, ty0 + 6), (wx0 + 10, ty0 + 4)], (0, 0, 128))
    schreibe(b, wx0 + 15, ty0 + 3, "WAYPOINT+", (255, 255, 255))
    for i, knopf in enumerate(("min", "max", "zu")):
        bx = wx1 - 30 + 9 * i + (2 if knopf == "zu" else 0)
        b.rechteck(bx, ty0 + 2, bx + 7, ty1 - 2, silber)
        b.relief(bx, ty0 + 2, bx + 7, ty1 - 2, (255, 255, 255), (0, 0, 0))
        if knopf == "min":
            b.linie(bx + 2, ty1 - 4, bx + 4, ty1 - 4, (0, 0, 0))
        elif knopf == "max":
            b.rahmen(bx + 2, ty0 + 3, bx + 5, ty1 - 4, (0, 0, 0))
        else:
            b.linie(bx + 2, ty0 + 4, bx + 5, ty1 - 4, (0, 0, 0))
            b.linie(bx + 5, ty0 + 4, bx + 2, ty1 - 4, (0, 0, 0))

    # Menu bar.
    my0 = ty1 + 2
    x = wx0 + 6
    for wort in ("FILE", "EDIT", "GPS", "HELP"):
        x = schreibe(b, x, my0 + 2, wort, (0, 0, 0)) + 4
    b.linie(wx0 + 3, my0 + 9, wx1 - 3, my0 + 9, dunkel)
    b.linie(wx0 + 3, my0 + 10, wx1 - 3, my0 + 10, (255, 255, 255))

    # Client area: a waypoint list with header and rows, cut off below.
    lx0, ly0, lx1 = wx0 + 4, my0 + 13, wx1 - 4
    b.rechteck(lx0, ly0, lx1, hoehe - 1, (255, 255, 255))
    b.linie(lx0, ly0, lx1, ly0, dunkel)
    b.linie(lx0, ly0, lx0, hoehe - 1, dunkel)
    b.rechteck(lx0 + 1, ly0 + 1, lx1, ly0 + 8, silber)
    spalten = [lx0 + 2, lx0 + 36, lx0 + 68]
    for sx, kopf in zip(spalten, ("NAME", "LAT", "LON")):
        schreibe(b, sx, ly0 + 2, kopf, (0, 0, 0))
    for sx in spalten[1:]:
        b.linie(sx - 2, ly0 + 1, sx - 2, ly0 + 8, dunkel)
    zeilen = [("KASSEL", "51.31", "9.49"), ("HERSFELD", "50.87", "9.70"),
              ("FULDA", "50.55", "9.67"), ("HANAU", "50.13", "8.91"),
              ("GIESSEN", "50.58", "8.67"), ("WP006", "50.41", "9.02"),
              ("WP007", "50.26", "9.18"), ("WP008", "50.19", "9.33"),
              ("WP009", "50.07", "9.51"), ("WP010", "49.98", "9.60")]
    y = ly0 + 11
    for i, zeile in enumerate(zeilen):
        if i == 2:
            b.rechteck(lx0 + 1, y - 1, lx1, y + 5, (0, 0, 128))
            farbe = (255, 255, 255)
        else:
            farbe = (0, 0, 0)
        for sx, feld in zip(spalten, zeile):
            schreibe(b, sx, y, feld, farbe)
        y += 8

    farben = b.farben()
    assert len(farben) <= 256, len(farben)
    return b


ZEICHEN = "".join(chr(c) for c in range(35, 127) if chr(c) not in "\\\"")


def als_xpm(bild, name):
    farben = bild.farben()
    hat_leer = any(p is None for zeile in bild.px for p in zeile)
    eintraege = ([None] if hat_leer else []) + farben
    breit = 1 if len(eintraege) <= len(ZEICHEN) else 2
    codes = {}
    for i, farbe in enumerate(eintraege):
        if breit == 1:
            codes[farbe] = " " if farbe is None else ZEICHEN[i]
        else:
            codes[farbe] = ZEICHEN[i // len(ZEICHEN)] + ZEICHEN[i % len(ZEICHEN)]
    zeilen = ['"%d %d %d %d"' % (bild.breite, bild.hoehe, len(eintraege), breit)]
    for farbe in eintraege:
        wert = "None" if farbe is None else "#%02X%02X%02X" % farbe
        zeilen.append('"%s c %s"' % (codes[farbe], wert))
    for zeile in bild.px:
        zeilen.append('"' + "".join(codes[p] for p in zeile) + '"')
    return ("/* XPM */\n"
            "/* Drawn by resources/bilder_zeichnen.py; edit that script, not this file. */\n"
            "static const char *const %s_xpm[] = {\n" % name
            + ",\n".join(zeilen) + "\n};\n")


def main():
    for bild, name in ((zeichne_icon(), "rovak"), (zeichne_assistent(), "BMP_Rovak")):
        with open(os.path.join(HIER, name + ".xpm"), "w", encoding="ascii") as f:
            f.write(als_xpm(bild, name))


if __name__ == "__main__":
    main()
