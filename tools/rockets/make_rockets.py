#!/usr/bin/python3
"""Writes the built-in sounding-rocket trajectories (resources/builtin/CAPER2
... RENU3, and the release points CREX2AP_NOM) from the flight table in
tools/data/rockets.

    /usr/bin/python3 tools/rockets/make_rockets.py [inputs folder] [output folder]

With no argument it reads tools/data/rockets and rewrites resources/builtin.

Each trajectory is a nominal ballistic flight, not a measured one: a parabola
in time under a constant effective gravity that takes the flight from the
launch site to its apogee at half the flight time and back to the ground at
the flight time, while it moves along the great circle of its launch azimuth
at the constant ground speed its launch elevation gives. A flight time that is
not published is the fall time from the apogee under the gravity at half the
apogee, twice, plus 40 s for the boost. The Earth is a sphere of 6371 km and
does not turn; there is no drag.
"""

import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

EARTH_RADIUS = 6371.0  # km
G0 = 9.80665e-3  # km/s^2
BOOST_ALLOWANCE = 40.0  # s added to the ballistic time when none is published
SAMPLE_STEP = 10.0  # s between points, as far as 52 to 103 points allow

# The release pattern of C-REX-2A-NOM: five releases on the upleg, each four
# canisters thrown to the corners of a square around the payload.
RELEASE_ALTITUDES = [200.0, 300.0, 400.0, 500.0, 600.0]  # km
RELEASE_HALF_SIDE = 25.0  # km, north-south and east-west from the payload


def read_table(path):
    with open(path, encoding="utf-8") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


def flight_time(apogee, published):
    if published:
        return float(published)
    g = G0 * (EARTH_RADIUS / (EARTH_RADIUS + apogee / 2)) ** 2
    return BOOST_ALLOWANCE + 2 * math.sqrt(2 * apogee / g)


def point_count(duration):
    # An odd count puts a point at half the flight time, the apogee itself.
    n = min(103, max(52, round(duration / SAMPLE_STEP) + 1))
    return n if n % 2 == 1 else (n + 1 if n < 103 else n - 1)


def destination(lat, lon, azimuth, distance):
    """Point at that distance (km) along the great circle of that azimuth."""
    p1, l1, a = math.radians(lat), math.radians(lon), math.radians(azimuth)
    d = distance / EARTH_RADIUS
    p2 = math.asin(math.sin(p1) * math.cos(d) + math.cos(p1) * math.sin(d) * math.cos(a))
    l2 = l1 + math.atan2(math.sin(a) * math.sin(d) * math.cos(p1),
                         math.cos(d) - math.sin(p1) * math.sin(p2))
    lon2 = (math.degrees(l2) + 540.0) % 360.0 - 180.0
    return math.degrees(p2), lon2


class Flight:
    def __init__(self, row, site):
        self.lat, self.lon = float(site["latitude"]), float(site["longitude"])
        self.azimuth = float(row["azimuth"])
        self.apogee = float(row["apogee"])
        self.duration = flight_time(self.apogee, row["flight_time"])
        vertical = 4 * self.apogee / self.duration  # km/s at launch
        self.ground_speed = vertical / math.tan(math.radians(float(row["elevation"])))

    def altitude(self, t):
        return 4 * self.apogee * t * (self.duration - t) / self.duration**2

    def position(self, t, north=0.0, east=0.0):
        lat, lon = destination(self.lat, self.lon, self.azimuth, self.ground_speed * t)
        if north:
            lat, lon = destination(lat, lon, 0.0 if north > 0 else 180.0, abs(north))
        if east:
            lat, lon = destination(lat, lon, 90.0 if east > 0 else 270.0, abs(east))
        return lat, lon

    def upleg_time(self, h):
        return self.duration / 2 * (1 - math.sqrt(1 - h / self.apogee))


def line(t, lat, lon, alt):
    # "+ 0.0" keeps a rounded -0.00 from being written with its sign.
    return "%8.1f %10.4f %9.4f %8.2f" % (t, lon + 0.0, lat + 0.0, round(alt, 2) + 0.0)


def trajectory(f):
    n = point_count(f.duration)
    out = []
    for i in range(n):
        t = f.duration * i / (n - 1)
        lat, lon = f.position(t)
        out.append(line(t, lat, lon, 0.0 if i in (0, n - 1) else f.altitude(t)))
    return out


def release_points(f):
    out = []
    for h in RELEASE_ALTITUDES:
        t = f.upleg_time(h)
        s = RELEASE_HALF_SIDE
        for north, east in ((s, -s), (s, s), (-s, s), (-s, -s)):
            lat, lon = f.position(t, north, east)
            out.append(line(t, lat, lon, h))
    return out


def write(path, lines):
    with open(path, "w", encoding="ascii", newline="") as f:
        f.write("".join(l + "\r\n" for l in lines))


def main():
    inputs = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "tools", "data", "rockets")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "resources", "builtin")
    sites = {s["site"]: s for s in read_table(os.path.join(inputs, "sites.csv"))}
    os.makedirs(output, exist_ok=True)
    for row in read_table(os.path.join(inputs, "flights.csv")):
        f = Flight(row, sites[row["site"]])
        write(os.path.join(output, row["resource"]), trajectory(f))
        if row["resource"] == "CREX2A_NOM":
            write(os.path.join(output, "CREX2AP_NOM"), release_points(f))


if __name__ == "__main__":
    main()
