#!/usr/bin/python3
"""The drawings the program writes, read by real readers: every DXF loads in ezdxf and its
audit finds no error, every SVG renders with rsvg-convert and parses as XML; in both, the free
points at the drawing's step and the three waves of its turn round to the step tables'
pixels (--tables), and the moved left wave lies on the right one.

    tests/drawing/readers_test.py PROGRAM WORKDIR
"""
import csv
import io
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf

PROGRAM, WORK = sys.argv[1], sys.argv[2]
COMPOSITION_HEIGHT = 1010
SVG = '{http://www.w3.org/2000/svg}'
LAYERS = ['GRID', 'CENTRE_LINE', 'CRANK', 'CRANK_ARM', 'LEVER', 'TRACE_CIRCLE', 'POINTS',
          'LEFT_WAVE', 'RIGHT_WAVE', 'RESULTANT_WAVE', 'MOVED_LEFT_WAVE']
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def program(*args):
    return subprocess.run([PROGRAM, *args], check=True, capture_output=True, text=True).stdout


def tables(dist1):
    rows = csv.DictReader(io.StringIO(program('--dist1', str(dist1), '--tables', '-')))
    return {int(row['step']): {k: int(v) for k, v in row.items()} for row in rows}


def round_half_away(value):
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


def check_points(name, points, waves, table, step):
    """`points`: the POINTS layer's points; `waves`: each wave layer's polyline, in pixels."""
    at = table[step]
    rounded = {(round(x), round(y)) for x, y in points}
    for point in ('L', 'R', 'C', 'T'):
        x, y = at[f'x{point}Big'], at[f'y{point}Big']
        check((x, y) in rounded, f'{name}: the point {point} ({x}, {y}) is not among {sorted(rounded)}')
    for layer, column in (('LEFT_WAVE', 'xLBig'), ('RIGHT_WAVE', 'xRBig'),
                          ('RESULTANT_WAVE', 'xResultant')):
        wave = waves.get(layer, [])
        check(len(wave) == 24, f'{name}: {layer} has {len(wave)} points')
        for i, (x, y) in enumerate(wave[:24], start=1):
            check(round(x) == table[i][column], f'{name}: {layer} step {i} x {x} is not {table[i][column]}')
            check(round(y) == 568 + 12 * (i - 1), f'{name}: {layer} step {i} y {y}')
    moved, right = waves.get('MOVED_LEFT_WAVE', []), waves.get('RIGHT_WAVE', [])
    check(len(moved) == 24 and all(abs(m[0] - r[0]) < 1e-6 for m, r in zip(moved, right)),
          f'{name}: the moved left wave is not on the right one')


def read_dxf(path, table, step):
    document = ezdxf.readfile(path)
    auditor = document.audit()
    check(not auditor.has_errors, f'{path}: the audit finds {[str(e) for e in auditor.errors]}')
    names = [layer.dxf.name for layer in document.layers]
    for layer in LAYERS:
        check(layer in names, f'{path}: no layer {layer} in {names}')
    space = document.modelspace()
    flip = lambda x, y: (x, COMPOSITION_HEIGHT - y)  # y points up in the DXF
    points = [flip(p.dxf.location.x, p.dxf.location.y) for p in space.query('POINT[layer=="POINTS"]')]
    waves = {}
    for polyline in space.query('POLYLINE'):
        waves[polyline.dxf.layer] = [flip(v.dxf.location.x, v.dxf.location.y) for v in polyline.vertices]
    labels = sorted(t.dxf.text for t in space.query('TEXT'))
    check(labels == ['Calc. Point', 'L.FREE', 'R.FREE'], f'{path}: labels {labels}')
    check_points(path, points, waves, table, step)


def read_svg(path, table, step):
    picture = path + '.png'
    subprocess.run(['rsvg-convert', path, '-o', picture], check=True)
    with open(picture, 'rb') as png:
        header = png.read(24)
    check(header[:8] == b'\x89PNG\r\n\x1a\n', f'{path}: rsvg-convert made no PNG')
    width, height = int.from_bytes(header[16:20], 'big'), int.from_bytes(header[20:24], 'big')
    check((width, height) == (649, 1002), f'{path}: rendered {width}x{height}')
    root = ElementTree.parse(path).getroot()
    groups = {g.get('id'): g for g in root.iter(SVG + 'g')}
    check(list(groups) == LAYERS, f'{path}: groups {list(groups)}')
    points, waves = [], {}
    for name, group in groups.items():
        dots = [(float(c.get('cx')), float(c.get('cy'))) for c in group.iter(SVG + 'circle')
                if c.get('stroke') == 'none']
        if name == 'POINTS':
            points = dots
        for polyline in group.iter(SVG + 'polyline'):
            waves[name] = [tuple(map(float, p.split(','))) for p in polyline.get('points').split()]
    check_points(path, points, waves, table, step)


os.makedirs(WORK, exist_ok=True)
for dist1, step in ((100, 1), (100, 7), (0, 13), (-77, 24), (123, 5)):
    table = tables(dist1)
    for extension, reader in (('dxf', read_dxf), ('svg', read_svg)):
        path = os.path.join(WORK, f'drawing-{dist1}-{step}.{extension}')
        program('--dist1', str(dist1), '--drawing', path, '--step', str(step))
        reader(path, table, step)
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
