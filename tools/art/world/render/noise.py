"""Repeatable noise on arrays of coordinates; every result lies in 0..1."""

import numpy as np


def speckle(x, y, seed=0):
    """An unrelated value for every unit square."""
    mixed = np.floor(x).astype(np.int64) * 374761393 + np.floor(y).astype(np.int64) * 668265263 + seed * 362437
    mixed = ((mixed ^ (mixed >> 13)) & 0xFFFFFFF) * 1274126177
    return ((mixed ^ (mixed >> 16)) & 0xFFFF) / 65536


def smooth(x, y, seed=0):
    """Soft hills about one unit wide."""
    across, down = x % 1, y % 1
    across, down = across * across * (3 - 2 * across), down * down * (3 - 2 * down)
    upper = speckle(x, y, seed) * (1 - across) + speckle(x + 1, y, seed) * across
    lower = speckle(x, y + 1, seed) * (1 - across) + speckle(x + 1, y + 1, seed) * across
    return upper * (1 - down) + lower * down


def clouds(x, y, seed=0):
    """Soft hills with finer ones on top."""
    return (4 * smooth(x, y, seed) + 2 * smooth(x * 2.1, y * 2.1, seed + 1) + smooth(x * 4.3, y * 4.3, seed + 2)) / 7


def pebbles(x, y, seed=0):
    """Irregular cells: the distance to the cell's rim, the cell's own value, and how far up-left in it a point lies."""
    nearest = np.full(np.broadcast(x, y).shape, 9.0)
    second, value, lit = nearest.copy(), nearest * 0, nearest * 0
    for step_x in (-1, 0, 1):
        for step_y in (-1, 0, 1):
            column, row = np.floor(x) + step_x, np.floor(y) + step_y
            to_x = column + 0.15 + 0.7 * speckle(column, row, seed) - x
            to_y = row + 0.15 + 0.7 * speckle(column, row, seed + 1) - y
            distance = np.hypot(to_x, to_y)
            closer = distance < nearest
            second = np.where(closer, nearest, np.minimum(second, distance))
            value = np.where(closer, speckle(column, row, seed + 2), value)
            lit = np.where(closer, 0.5 + (to_x + to_y) / 2, lit)
            nearest = np.minimum(nearest, distance)
    return second - nearest, value, lit
