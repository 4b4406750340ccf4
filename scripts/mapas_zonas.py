#!/usr/bin/env python3
"""Draws the zone maps of the actions window's pickers into data/mapas.

    python3 scripts/mapas_zonas.py

For each of the snow (winter climatic zones 1..7) and wind (zones A, B, C)
maps it writes a visible map and a key map of the same size, in which every
zone is filled with exactly its key colour and nothing else has one, with no
smoothing of edges. A third picture is the outline used beside the seismic
municipality list.

The maps are schematic: each province takes the zone of its capital in the
zone maps of the building code (CTE DB SE-AE, figures D.1 and E.2), and the
provinces are approximated by the area nearest to each capital inside a
simplified outline of Spain. Where a zone line crosses a province the map
shows the capital's zone only; the pickers let the zone be chosen from the
list as well.
"""
import os
import struct
import zlib

W, H = 480, 380
SCALE = 33.0
LON0, LAT0 = -9.8, 44.1
COS = 0.77

def xy(lon, lat):
    return ((lon - LON0) * COS * SCALE, (LAT0 - lat) * SCALE)

PENINSULA = [(-9.3,42.9),(-9.2,43.2),(-8.3,43.55),(-7.7,43.75),(-7.0,43.55),(-6.0,43.6),(-5.3,43.55),(-4.5,43.4),
    (-3.8,43.47),(-3.0,43.4),(-2.0,43.32),(-1.8,43.38),(-1.3,43.1),(-0.7,42.85),(0.0,42.7),(0.7,42.85),(1.4,42.6),
    (2.2,42.42),(3.2,42.43),(3.3,42.3),(3.1,41.9),(2.3,41.4),(1.0,41.05),(0.9,40.7),(0.2,40.1),(-0.3,39.5),
    (-0.2,39.0),(0.2,38.75),(-0.5,38.3),(-0.7,37.9),(-0.8,37.6),(-1.3,37.55),(-1.7,37.2),(-2.0,36.75),(-2.6,36.7),
    (-3.5,36.72),(-4.4,36.7),(-5.0,36.45),(-5.35,36.1),(-5.6,36.0),(-6.0,36.3),(-6.3,36.8),(-6.4,37.0),(-7.4,37.2),
    (-7.5,37.5),(-7.3,38.0),(-7.0,38.2),(-7.2,38.8),(-7.0,39.1),(-7.5,39.65),(-6.9,40.25),(-6.85,41.0),(-6.2,41.6),
    (-6.6,41.95),(-7.5,41.85),(-8.1,41.85),(-8.9,41.9)]
BALEARES = [
    [(2.35,39.55),(2.65,39.95),(3.2,39.95),(3.48,39.7),(3.25,39.35),(2.95,39.35),(2.75,39.5)],
    [(3.8,39.95),(3.85,40.05),(4.3,39.95),(4.3,39.82),(3.95,39.9)],
    [(1.2,38.95),(1.35,39.1),(1.6,39.1),(1.6,38.9),(1.4,38.85)],
]
# The Canary Islands, drawn in a box at the lower left (lon, lat moved there).
CANARIAS_BOX = (8, 286, 176, 372)
def canarias(lon, lat):
    x0, y0, x1, y1 = CANARIAS_BOX
    return (x0 + (lon + 18.3) / 5.0 * (x1 - x0), y0 + (29.5 - lat) / 2.0 * (y1 - y0))
# Each island with the index in CAPITALES of its province's capital.
ISLAS = [
    (49, [(-18.0,27.75),(-17.9,27.85),(-18.15,27.75)]),
    (49, [(-17.95,28.55),(-17.75,28.85),(-17.75,28.45)]),
    (49, [(-17.35,28.1),(-17.1,28.2),(-17.2,28.0)]),
    (49, [(-16.9,28.35),(-16.1,28.6),(-16.35,28.15),(-16.65,28.0)]),
    (48, [(-15.8,28.0),(-15.4,28.15),(-15.35,27.85),(-15.6,27.75)]),
    (48, [(-14.5,28.1),(-13.85,28.75),(-13.9,28.3),(-14.2,28.05)]),
    (48, [(-13.9,28.85),(-13.45,29.2),(-13.45,28.9),(-13.8,28.85)]),
]

# Provincial capitals: (lon, lat), snow zone of the capital, wind zone.
CAPITALES = [
    (-2.67,42.85,2,'C'),(-1.86,38.99,5,'A'),(-0.48,38.35,5,'B'),(-2.46,36.84,6,'A'),(-4.70,40.66,3,'A'),
    (-6.97,38.88,4,'B'),(2.65,39.57,5,'C'),(2.17,41.39,2,'C'),(-3.70,42.34,3,'B'),(-6.37,39.48,4,'B'),
    (-6.29,36.53,6,'C'),(-0.04,39.99,5,'A'),(-3.93,38.99,4,'A'),(-4.78,37.89,6,'A'),(-8.41,43.36,1,'C'),
    (-2.13,40.07,5,'A'),(2.82,41.98,2,'C'),(-3.60,37.18,6,'A'),(-3.17,40.63,4,'A'),(-1.98,43.32,1,'C'),
    (-6.95,37.26,6,'B'),(-0.41,42.14,2,'C'),(-3.79,37.77,6,'A'),(-5.57,42.60,1,'B'),(0.62,41.62,2,'C'),
    (-2.45,42.47,2,'B'),(-7.56,43.01,1,'C'),(-3.70,40.42,4,'A'),(-4.42,36.72,6,'A'),(-1.13,37.99,6,'B'),
    (-1.64,42.81,2,'C'),(-7.86,42.34,1,'B'),(-5.85,43.36,1,'C'),(-4.53,42.01,3,'B'),(-8.64,42.43,1,'B'),
    (-5.66,40.97,3,'A'),(-3.80,43.46,1,'C'),(-4.12,40.95,3,'A'),(-5.98,37.39,6,'A'),(-2.47,41.76,3,'B'),
    (1.25,41.12,2,'C'),(-1.11,40.34,5,'A'),(-4.02,39.86,4,'A'),(-0.38,39.47,5,'A'),(-4.72,41.65,3,'A'),
    (-2.93,43.26,1,'C'),(-5.74,41.50,3,'B'),(-0.89,41.65,2,'B'),
    # Las Palmas and Santa Cruz de Tenerife, drawn in the Canary box.
    (-15.43,28.12,7,'C'),(-16.25,28.47,7,'C'),
]
CANARIAS_DESDE = 48   # capitals from this index on stand in the Canary box

def lugar(i):
    """Where capital i is drawn."""
    c = CAPITALES[i]
    return canarias(c[0], c[1]) if i >= CANARIAS_DESDE else xy(c[0], c[1])

NIEVE = {1:(255,64,5),2:(0,238,28),3:(0,84,238),4:(255,5,252),5:(250,235,0),6:(40,252,254),7:(255,129,17)}
VIENTO = {'A':(254,231,29),'B':(26,203,3),'C':(29,119,255)}

def inside(px, py, poly):
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]; x2, y2 = poly[(i + 1) % n]
        if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
            c = not c
    return c

def region_map():
    """Per pixel: the index of the capital whose province holds it, -1 for
    anything else."""
    pen = [xy(*p) for p in PENINSULA]
    bal = [[xy(*p) for p in isl] for isl in BALEARES]
    can = [(i, [canarias(*p) for p in isl]) for i, isl in ISLAS]
    caps = [xy(c[0], c[1]) for c in CAPITALES[:CANARIAS_DESDE]]
    grid = []
    for y in range(H):
        row = []
        for x in range(W):
            px, py = x + 0.5, y + 0.5
            if inside(px, py, pen):
                row.append(min(range(len(caps)), key=lambda i: (caps[i][0]-px)**2 + (caps[i][1]-py)**2))
            elif any(inside(px, py, b) for b in bal):
                row.append(6)
            else:
                row.append(next((i for i, c in can if inside(px, py, c)), -1))
        grid.append(row)
    return grid

FONT = {
    '1': ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    '2': [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    '3': ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    '4': ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    '5': ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    '6': [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    '7': ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'B': ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    'C': [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
}

def text(img, x, y, s, colour):
    for k, ch in enumerate(s):
        for r, line in enumerate(FONT[ch]):
            for c, bit in enumerate(line):
                if bit == '#':
                    for dy in range(2):
                        for dx in range(2):
                            px, py = x + k * 12 + c * 2 + dx, y + r * 2 + dy
                            if 0 <= px < W and 0 <= py < H:
                                img[py][px] = colour

def png(path, img):
    raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in img)
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(data)

def light(c):
    return tuple(int(v + (255 - v) * 0.55) for v in c)

def draw(grid, zone_of, colours, labels):
    sea = (214, 232, 246)
    key = [[(255, 255, 255)] * W for _ in range(H)]
    vis = [[sea] * W for _ in range(H)]
    def zone(v):
        return None if v == -1 else zone_of(v)
    for y in range(H):
        for x in range(W):
            z = zone(grid[y][x])
            if z is not None:
                key[y][x] = colours[z]
                vis[y][x] = light(colours[z])
    for y in range(H):
        for x in range(W):
            v = grid[y][x]
            for nx, ny in ((x + 1, y), (x, y + 1)):
                if nx >= W or ny >= H:
                    continue
                w = grid[ny][nx]
                if (v == -1) != (w == -1):
                    vis[y][x] = (40, 40, 40)
                elif v != w and zone(v) != zone(w):
                    vis[y][x] = (70, 70, 70)
                elif v != w and v >= 0 and w >= 0:
                    vis[y][x] = (170, 170, 170)
    x0, y0, x1, y1 = CANARIAS_BOX
    for x in range(x0, x1 + 1):
        vis[y0][x] = vis[y1][x] = (90, 90, 90)
    for y in range(y0, y1 + 1):
        vis[y][x0] = vis[y][x1] = (90, 90, 90)
    if labels:
        for i in range(len(CAPITALES)):
            x, y = lugar(i)
            text(vis, int(x) - 5, int(y) - 7, str(labels(i)), (30, 30, 30))
    return vis, key

def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'mapas')
    os.makedirs(out, exist_ok=True)
    grid = region_map()
    vis, key = draw(grid, lambda i: CAPITALES[i][2], NIEVE, lambda i: CAPITALES[i][2])
    png(os.path.join(out, 'MapaNieve.png'), vis)
    png(os.path.join(out, 'MapaNieveColores.png'), key)
    vis, key = draw(grid, lambda i: CAPITALES[i][3], VIENTO, lambda i: CAPITALES[i][3])
    png(os.path.join(out, 'MapaViento.png'), vis)
    png(os.path.join(out, 'MapaVientoColores.png'), key)
    grey = {0: (225, 222, 210)}
    vis, _ = draw(grid, lambda i: 0, grey, None)
    png(os.path.join(out, 'MapaSismico.png'), vis)

if __name__ == '__main__':
    main()
