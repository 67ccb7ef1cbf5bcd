"""Turns a model into pixels: sunlight, textures, creases, outline and contact shadow."""

import numpy as np
from PIL import Image

from common.palette import INK, SHADOW

from .model import project, unit
from .raster import FAR, rasterise, shifted

SUN = unit(np.array([-0.25, 0.62, 0.74]))
# Steps along a colour ramp, by how squarely a surface faces the sun.
FACING, STEPS = (-0.7, -0.25, 0.3, 0.62, 0.74, 0.97), (-1.6, -1.1, -0.65, 0, 0.3, 1.0)
SHADED_STEP = -0.95
SHADOW_TEXELS_PER_UNIT = 2
# How far a ground shadow slides per unit of height: short, so that it stays on its cell.
SHADOW_SLIDE = np.array([0.14, -0.07, -1])
NEIGHBOURS = ((1, 0), (-1, 0), (0, 1), (0, -1))
WALL_SLANT = {None: 0, "left": 1, "right": -1}


def _in_shadow(triangles, points):
    across = unit(np.cross(SUN, (0, 0, 1)))
    basis = np.array([across, np.cross(SUN, across), SUN]).T * SHADOW_TEXELS_PER_UNIT
    corners, seen = triangles @ basis, points @ basis
    low = corners.reshape(-1, 3).min(0)
    size = (corners.reshape(-1, 3).max(0) - low)[:2].astype(int) + 2
    nearest = rasterise(corners - low, size)[2]
    texel = np.clip((seen - low)[..., :2].astype(int), 0, size - 1)
    return nearest[texel[..., 1], texel[..., 0]] > (seen - low)[..., 2] + 1.1 * SHADOW_TEXELS_PER_UNIT


def with_outline(pixels):
    """One pixel larger all round."""
    pixels = np.pad(pixels, ((1, 1), (1, 1), (0, 0)))
    solid = pixels[..., 3] > 0
    pixels[np.any([shifted(solid, *step) for step in NEIGHBOURS], 0) & ~solid] = INK[1]
    return pixels


class _Canvas:
    def __init__(self, size, origin):
        self.size = size
        self.origin = np.array([*origin, 0])
        self.pixels = np.zeros((size[1], size[0], 4), np.uint8)
        self.nearness = np.full(self.pixels.shape[:2], FAR)
        # The colour that a pixel lends to the outline beside it; clear for what lies flat on the ground.
        self.edge = np.zeros_like(self.pixels)

    def draw_solids(self, solids, triangles, owner):
        hit, weights, nearness = rasterise(project(triangles[..., :3]) + self.origin, self.size)
        values = (triangles[hit] * weights[..., None]).sum(2)
        covered = (hit >= 0) & (values[..., 2] > -0.01)
        solid = np.where(covered, owner[hit], -1)
        self.nearness = np.where(covered, nearness, FAR)

        normals = unit(values[..., 3:6])
        normals *= np.where(normals.sum(-1, keepdims=True) < 0, -1, 1)
        light = np.interp(normals @ SUN, FACING, STEPS)
        shaded = _in_shadow(triangles[..., :3], values[..., :3] + normals * 0.4)
        light = np.where(shaded, np.minimum(light, SHADED_STEP), light)

        overhang = np.zeros_like(light)
        for step in NEIGHBOURS:
            gap = shifted(self.nearness, *step, FAR) - self.nearness
            overhang = np.maximum(overhang, np.where(shifted(solid, *step, -1) != solid, gap, 0))
        light -= np.select([overhang > 9, overhang > 4], [1.7, 0.9])
        light += 0.45 * (shifted(self.nearness, 0, 1, FAR) < self.nearness - 6)

        for index in np.unique(solid[covered]):
            where, material = solid == index, solids[index][1]
            self.pixels[where] = material.colours(values[where, 6], values[where, 7], light[where])
            if not material.flat:
                self.edge[where] = material.ramp[0]

    def _plot(self, x, y, nearness, colour):
        if not (0 <= x < self.size[0] and 0 <= y < self.size[1]) or nearness < self.nearness[y, x]:
            return False
        seen_through = colour[3] < 255 and self.pixels[y, x, 3] == 255
        self.pixels[y, x] = (*(self.pixels[y, x, :3] // 2 + colour[:3] // 2), 255) if seen_through else colour
        return True

    def draw_stamp(self, art, foot, wall, outlined):
        foot_x, foot_y, nearness = foot + self.origin
        if outlined and not wall:
            art, foot_y = with_outline(art), foot_y + 1
        height, width = art.shape[:2]
        slant = WALL_SLANT[wall]
        for row, column in np.argwhere(art[..., 3] > 0):
            across = column - width // 2
            x = int(np.floor(foot_x + 0.5)) + across
            y = int(np.floor(foot_y + slant * (across + 0.5) / 2 + 0.5)) - height + row
            here = nearness + 3 + (height - row) + slant * across
            if self._plot(x, y, here, art[row, column]):
                self.nearness[y, x] = here - 3

    def draw_outline(self):
        standing = self.edge[..., 3] > 0
        for step in NEIGHBOURS:
            beside = shifted(self.edge, *step)
            where = (beside[..., 3] > 0) & ~standing & (shifted(self.nearness, *step, FAR) > self.nearness - 3)
            self.pixels[where] = beside[where] if min(step) < 0 else INK[1]

    def draw_rope(self, points, colour):
        points = points + self.origin
        long_axis = np.argmax(np.ptp(points[:, :2], axis=0))
        for x, y, nearness in points[np.unique(np.floor(points[:, long_axis]), return_index=True)[1]]:
            self._plot(int(np.floor(x)), int(np.floor(y)), nearness + 1.5, colour)

    def draw_ground_shadow(self, triangles, reach):
        fallen = triangles + np.maximum(triangles[..., 2:], 0) * SHADOW_SLIDE
        shadow = rasterise(project(fallen) + self.origin, self.size)[0] >= 0
        shadow |= shifted(shadow, 1, 1) | shifted(shadow, 0, 2)
        y, x = np.indices(shadow.shape) + 0.5
        shadow &= np.hypot(x - self.origin[0], 2 * (y - self.origin[1])) < reach
        self.pixels[shadow & (self.pixels[..., 3] == 0)] = SHADOW


def render(model, size=(64, 80), origin=(32, 64), shadow_reach=32):
    """The model's point (0, 0, 0) lands on the origin; what lies below the ground is cut off."""
    canvas = _Canvas(size, origin)
    triangles = np.concatenate([faces for faces, _ in model.solids])
    owner = np.repeat(np.arange(len(model.solids)), [len(faces) for faces, _ in model.solids])
    canvas.draw_solids(model.solids, triangles, owner)
    canvas.draw_outline()
    for stamp in model.stamps:
        canvas.draw_stamp(*stamp)
    for rope in model.ropes:
        canvas.draw_rope(*rope)
    standing = np.array([not material.flat for _, material in model.solids])[owner]
    canvas.draw_ground_shadow(triangles[standing, :, :3], shadow_reach)
    return Image.fromarray(canvas.pixels)
