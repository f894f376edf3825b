#!/usr/bin/python3
"""Writes tests/spaceweather/data/oval_sky_directions.csv: the local azimuth and
elevation of a few auroral boundary points seen from a few sites.

Worked out in the textbook way, independently of the program's code: geodetic
position to Earth-centred coordinates with the prime-vertical radius of
curvature N = a / sqrt(1 - e^2 sin^2(lat)) on a WGS-84 ellipsoid scaled to the
given equatorial radius (6371 km for the site, 6481 km for the aurora, 110 km
above it), then the line of sight turned into the site's east-north-up frame by
its rotation matrix, the azimuth from atan2(east, north).

Run by hand: /usr/bin/python3 tools/oval_sky_directions.py
"""

import math
import os

F = 0.0033528106647474805
E2 = F * (2 - F)

# (point latitude, point longitude, site latitude, site longitude, what it shows)
CASES = [
    (72.0, 18.96, 69.65, 18.96, "Tromso: oval due north"),
    (66.0, 18.96, 69.65, 18.96, "Tromso: due south"),
    (69.65, 30.0, 69.65, 18.96, "Tromso: east along its parallel"),
    (69.65, 8.0, 69.65, 18.96, "Tromso: west along its parallel"),
    (69.65, 18.96, 69.65, 18.96, "Tromso: straight above the site"),
    (75.0, -100.0, 69.65, 18.96, "Tromso: across the pole and under the horizon"),
    (60.0, 10.0, 52.52, 13.40, "Berlin: low in the north-west"),
    (-65.0, 170.0, -45.87, 170.50, "Dunedin: southern oval due south"),
    (-62.0, -170.0, -45.87, 170.50, "Dunedin: across the antimeridian"),
    (-60.0, 0.0, 0.0, 0.0, "equator: the southern oval far under the horizon"),
    (0.0, 0.0, 0.0, 0.0, "equator: straight above"),
    (64.0, -147.0, 64.84, -147.72, "Fairbanks: nearly overhead"),
]


def ecef(lat, lon, a):
    la, lo = math.radians(lat), math.radians(lon)
    n = a / math.sqrt(1 - E2 * math.sin(la) ** 2)
    return (
        n * math.cos(la) * math.cos(lo),
        n * math.cos(la) * math.sin(lo),
        n * (1 - E2) * math.sin(la),
    )


def look(plat, plon, olat, olon):
    p = ecef(plat, plon, 6481.0)
    o = ecef(olat, olon, 6371.0)
    d = [p[i] - o[i] for i in range(3)]
    la, lo = math.radians(olat), math.radians(olon)
    rot = [
        [-math.sin(lo), math.cos(lo), 0.0],
        [-math.sin(la) * math.cos(lo), -math.sin(la) * math.sin(lo), math.cos(la)],
        [math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la)],
    ]
    e, n, u = (sum(rot[r][c] * d[c] for c in range(3)) for r in range(3))
    az = math.degrees(math.atan2(e, n)) % 360.0
    el = math.degrees(math.atan2(u, math.hypot(e, n)))
    return az, el


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "tests", "spaceweather", "data", "oval_sky_directions.csv")
    with open(out, "w", newline="\n") as f:
        f.write("point_lat,point_lon,site_lat,site_lon,azimuth,elevation,case\n")
        for plat, plon, olat, olon, what in CASES:
            az, el = look(plat, plon, olat, olon)
            f.write(f"{plat},{plon},{olat},{olon},{az:.9f},{el:.9f},{what}\n")


if __name__ == "__main__":
    main()
