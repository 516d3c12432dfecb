#!/usr/bin/env python3
"""Writes the route arithmetic case: 500 valid points of a Reiseplaner 6.02
description and, for several waypoints per route n, the expected Waypoint+
route output, computed from the route formulas alone:

  route r (1 to 19) holds the RN line and the point numbers
  (n - 1)(r - 1) + 1 to (n - 1)r; n = 1 never splits; the RN line of
  route 20 is never written and every point after route 19 is dropped.

Run it from any folder; it writes next to itself."""
import os

HIER = os.path.dirname(os.path.abspath(__file__))
PUNKTE = 500


def koordinaten(k):
    erste = "%07d" % (4800000 + 7 * k)
    zweite = "%07d" % (812345 + k)
    return erste, zweite


def eingabe():
    zeilen = ["WEGNAME=Routenrechnung"]
    for k in range(1, PUNKTE + 1):
        erste, zweite = koordinaten(k)
        zeilen.append("%d\t0:%02d\t%d,0 km\tOrt-%d\tA5\tRichtung\t0:01\t(%s,%s)"
                      % (k, k % 60, k, k, erste, zweite))
    zeilen.append("Entfernung=500,0 km")
    return zeilen


def rp(k):
    erste, zweite = koordinaten(k)
    return "RP,DMS,%05d,%s.%s,%s.%s,,,ORT %d" % (k, zweite[:2], zweite[2:], erste[:2], erste[2:], k)


def erwartet(n):
    zeilen = ["DATUM,WGS84,WGS84,0,0,0,0,0"]
    if abs(n) <= 1:
        return zeilen + ["RN,1,R1"] + [rp(k) for k in range(1, PUNKTE + 1)]
    pro_route = abs(n) - 1
    for r in range(1, 20):
        nummern = range(pro_route * (r - 1) + 1, min(pro_route * r, PUNKTE) + 1)
        if not nummern:
            break
        zeilen.append("RN,%d,R%d" % (r, r))
        zeilen += [rp(k) for k in nummern]
    return zeilen


def schreibe(name, zeilen, ende):
    with open(os.path.join(HIER, name), "wb") as f:
        f.write("".join(z + ende for z in zeilen).encode("latin-1"))


schreibe("routen-eingabe.txt", eingabe(), "\n")
for n in (25, 3, 2, 1):
    schreibe("routen-%d-erwartet.txt" % n, erwartet(n), "\r\n")
