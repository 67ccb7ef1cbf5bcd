"""Collects the solids, ropes and hand-drawn details of one picture."""

from contextlib import contextmanager
from math import cos, radians, sin, tau

import numpy as np

from .noise import speckle

# Pixels that one unit of length on a curved surface covers, on average.
PIXELS_PER_UNIT = 1.15


def project(points):
    """Screen x, screen y and nearness to the viewer."""
    x, y, z = np.moveaxis(np.asarray(points, float), -1, 0)
    return np.stack([x - y, (x + y) / 2 - z, x + y + z], -1)


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def _rotation(degrees, first, second):
    matrix = np.eye(3)
    matrix[first, first] = matrix[second, second] = cos(radians(degrees))
    matrix[second, first] = sin(radians(degrees))
    matrix[first, second] = -matrix[second, first]
    return matrix


def _lengths(points):
    return np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=-1))]) * PIXELS_PER_UNIT


class Model:
    def __init__(self):
        # Each solid: (triangles x 3 corners x (position, normal, texture u v), material).
        self.solids = []
        self.ropes = []
        self.stamps = []
        self._matrix = np.eye(3)
        self._offset = np.zeros(3)

    @contextmanager
    def at(self, x=0, y=0, z=0, turn=0, roll=0, pitch=0, scale=1):
        """Moves what is added inside. In degrees: turn takes x towards y, roll z towards x, pitch z towards y."""
        saved = self._matrix, self._offset
        self._offset = self._place((x, y, z))
        self._matrix = self._matrix @ _rotation(turn, 0, 1) @ _rotation(roll, 2, 0) @ _rotation(pitch, 2, 1) * scale
        yield
        self._matrix, self._offset = saved

    def _place(self, points):
        return np.asarray(points, float) @ self._matrix.T + self._offset

    def _flat(self, corners):
        """A convex face whose texture runs along its first edge, one texel to a screen pixel."""
        points = self._place(corners)
        along = unit(points[1] - points[0])
        normal = unit(np.cross(along, points[-1] - points[0]))
        up = np.cross(normal, along)
        a, b = project(along)[:2], project(up)[:2]
        area = abs(a[0] * b[1] - a[1] * b[0])
        u = (points - points[0]) @ along * area / max(*abs(b), 1e-6)
        v = (points - points[0]) @ up * area / max(*abs(a), 1e-6)
        rows = np.column_stack([points, np.tile(normal, (len(points), 1)), u, v])
        return np.array([rows[[0, i, i + 1]] for i in range(1, len(points) - 1)])

    def face(self, corners, material):
        self.solids.append((self._flat(corners), material))

    def box(self, xs, ys, zs, material, top=None):
        (x0, x1), (y0, y1), (z0, z1) = xs, ys, zs
        self.prism([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], z0, z1, material, top)

    def prism(self, plan, z0, z1, material, top=None):
        walls = [self._flat([(*a, z0), (*b, z0), (*b, z1), (*a, z1)]) for a, b in zip(plan, plan[1:] + plan[:1])]
        self.solids.append((np.concatenate(walls), material))
        self.face([(*corner, z1) for corner in plan], top or material)

    def sheet(self, grid, material, faceted=False):
        """A curved surface through rows of points; the texture's u runs along a row."""
        points = self._place(grid)
        normals = unit(np.cross(np.gradient(points, axis=1), np.gradient(points, axis=0)))
        u = max((_lengths(row) for row in points), key=lambda lengths: lengths[-1])
        u, v = np.meshgrid(u, _lengths(points[:, points.shape[1] // 2]))
        rows = np.dstack([points, normals, u, v])
        a, b, c, d = rows[:-1, :-1], rows[:-1, 1:], rows[1:, 1:], rows[1:, :-1]
        triangles = np.concatenate([np.stack(corners, 2).reshape(-1, 3, 8) for corners in ((a, b, c), (a, c, d))])
        if faceted:
            edges = triangles[:, 1:, :3] - triangles[:, :1, :3]
            triangles[:, :, 3:6] = unit(np.cross(edges[:, 0], edges[:, 1]))[:, None]
        self.solids.append((triangles, material))

    def lathe(self, base, profile, material, top=None, sides=20, arc=(225, 585)):
        """Turns (radius, height) pairs round a vertical axis; top closes it. The seam lies at the back."""
        x, y, z = base
        angles = np.radians(np.linspace(*arc, sides + 1))
        grid = [[(x + r * cos(a), y + r * sin(a), z + h) for a in angles] for r, h in profile]
        self.sheet(grid, material, faceted=sides < 9)
        if top:
            self.face(grid[-1][:-1], top)

    def disc(self, centre, radius, material, ragged=0.0):
        x, y, z = centre
        count = 28
        radii = radius * (1 - ragged * speckle(np.arange(count), np.full(count, x * 7 + y)))
        rim = [(x + r * cos(tau * i / count), y + r * sin(tau * i / count), z) for i, r in enumerate(radii)]
        rim = self._place(rim + rim[:1])
        points = np.array([[self._place(centre), a, b] for a, b in zip(rim, rim[1:])])
        normals = np.broadcast_to(unit(self._matrix[:, 2]), points.shape)
        self.solids.append((np.dstack([points, normals, project(points)[..., :2] * (1, -1)]), material))

    def ball(self, centre, radii, material, rough=0.0):
        """An ellipsoid; a rough one is a faceted boulder."""
        rings, sides = (5, 7) if rough else (10, 16)
        around, up = np.meshgrid(np.linspace(0, tau, sides + 1) + tau * 5 / 8, np.linspace(-1.55, 1.55, rings + 1))
        column, row = np.meshgrid(np.arange(sides + 1) % sides, np.arange(rings + 1))
        seed = int(abs(centre[0] * 31 + centre[1] * 17 + centre[2] * 7))
        swell = 1 + rough * (speckle(column, row, seed) - 0.5) * 2 * np.cos(up)
        around = around + rough * seed
        shape = np.dstack([np.cos(around) * np.cos(up), np.sin(around) * np.cos(up), np.sin(up)])
        self.sheet(shape * swell[..., None] * radii + centre, material, faceted=bool(rough))

    def tube(self, path, radii, material, cap=None):
        """A round bar along a path, with one radius or one for every point."""
        path = np.asarray(path, float)
        heading = unit(np.gradient(path, axis=0))
        reference = np.eye(3)[np.argmin(np.abs(heading).max(axis=0))]
        side = unit(np.cross(heading, reference))
        other = np.cross(heading, side)
        angles = np.linspace(0, tau, 11)[None, :, None]
        rings = side[:, None] * np.cos(angles) + other[:, None] * np.sin(angles)
        grid = path[:, None] + rings * np.broadcast_to(radii, len(path))[:, None, None]
        self.sheet(grid, material)
        for end in (grid[0], grid[-1]):
            self.face(end[:-1], cap or material)

    def rope(self, start, end, colour, sag=0.0):
        """A line one pixel wide, without an outline."""
        share = np.linspace(0, 1, 160)[:, None]
        points = self._place(start) * (1 - share) + self._place(end) * share
        points[:, 2] -= sag * 4 * (share * (1 - share))[:, 0]
        self.ropes.append((project(points), colour))

    def stamp(self, art, foot, wall=None, outlined=True):
        """Hand-placed pixels on a point: slanted to lie on a "left" or "right" wall, or upright and outlined."""
        self.stamps.append((art, project(self._place(foot)), wall, outlined))
