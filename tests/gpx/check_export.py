#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The GPX export read by another reader than ours (gpxpy, Debian's
python3-gpxpy): the route's names and altitudes are the grid's, its length the
grid's total within 0.5 %, its times UTC on the export day, and the track is there.

Usage: check_export.py GPX_WRITER_TEST
GPX_WRITER_TEST is gpx_tst_gpxwriter, whose writesAWalkForOtherReaders writes
walk.gpx and grid.tsv (name, altitude, leg in km a line) into the folder
TRACELIA_GPX_CHECK_DIR names.
"""
import os
import subprocess
import sys
import tempfile

try:
    import gpxpy
except ImportError:
    sys.exit("gpxpy est introuvable : installez le paquet Debian python3-gpxpy (tools/setup test).")


def fail(text):
    sys.exit("ÉCHEC : " + text)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as folder:
        # Written in a French session: no decimal comma may reach the file.
        env = dict(os.environ, TRACELIA_GPX_CHECK_DIR=folder, LC_ALL="fr_FR.UTF-8", LANG="fr_FR.UTF-8",
                   QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0:abort_on_error=1")
        run = subprocess.run([sys.argv[1], "writesAWalkForOtherReaders"], env=env, capture_output=True,
                             text=True, timeout=120)
        if run.returncode != 0:
            fail("le test C++ n'a pas écrit le fichier :\n" + run.stdout + run.stderr)
        with open(os.path.join(folder, "grid.tsv"), encoding="utf-8") as f:
            grid = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        with open(os.path.join(folder, "walk.gpx"), encoding="utf-8") as f:
            gpx = gpxpy.parse(f)

    if gpx.version != "1.1" or gpx.creator != "Tracelia":
        fail(f"en-tête inattendu : version {gpx.version!r}, creator {gpx.creator!r}")
    if len(gpx.routes) != 1:
        fail(f"{len(gpx.routes)} routes au lieu d'une")
    route = gpx.routes[0]
    if route.name != "Boucle":
        fail(f"nom de route {route.name!r}")
    names = [p.name or "" for p in route.points]
    if names != [row[0] for row in grid]:
        fail(f"noms {names} au lieu de {[row[0] for row in grid]}")
    altitudes = [p.elevation for p in route.points]
    if altitudes != [float(row[1]) for row in grid]:
        fail(f"altitudes {altitudes} au lieu de {[row[1] for row in grid]}")
    if "Borne 1 & côte" not in names:
        fail(f"le nom échappé « Borne 1 & côte » manque : {names}")

    total = sum(float(row[2]) for row in grid) * 1000.0
    length = route.length()
    if total <= 0 or abs(length - total) > 0.005 * total:
        fail(f"route de {length:.1f} m pour une grille de {total:.1f} m")

    for p in route.points:
        if p.time is None or p.time.utcoffset() is None or p.time.utcoffset().total_seconds() != 0:
            fail(f"heure {p.time!r} du point {p.name!r} : UTC attendu")
        if p.time.date().isoformat() != "2001-07-14":
            fail(f"heure {p.time.isoformat()} du point {p.name!r} : le jour de l'export attendu")

    if len(gpx.tracks) != 1 or len(gpx.tracks[0].segments) != 1:
        fail("la trace enregistrée manque")
    points = gpx.tracks[0].segments[0].points
    if len(points) != 40:
        fail(f"{len(points)} points de trace au lieu de 40")
    track = gpx.tracks[0].length_2d()
    if abs(track - total) > 0.005 * total:
        fail(f"trace de {track:.1f} m pour une grille de {total:.1f} m")
    print(f"GPX lu par gpxpy {gpxpy.__version__} : {len(route.points)} points, {length:.0f} m "
          f"(grille {total:.0f} m), trace de {len(points)} points")


if __name__ == "__main__":
    main()
