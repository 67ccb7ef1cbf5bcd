"""Finds the nearest triangle under every pixel."""

import numpy as np

FAR = -1e6

# Keeps pixel centres off the edges of solids that lie on whole coordinates.
SAMPLE = (0.513, 0.487)


def rasterise(corners, size):
    """Takes triangles of (x, y, nearness); gives per pixel the triangle or -1, its corner weights and the nearness."""
    width, height = size
    low = np.clip(np.floor(corners[:, :, :2].min(1)), 0, size).astype(int)
    span = np.clip(np.ceil(corners[:, :, :2].max(1)), 0, size).astype(int) - low
    counts = span[:, 0] * span[:, 1]
    triangle = np.repeat(np.arange(len(corners)), counts)
    within = np.arange(counts.sum()) - np.repeat(np.cumsum(counts) - counts, counts)
    x = low[triangle, 0] + within % span[triangle, 0]
    y = low[triangle, 1] + within // span[triangle, 0]

    offsets = corners[triangle, :, :2] - (np.column_stack([x, y]) + SAMPLE)[:, None]
    after, before = np.roll(offsets, -1, 1), np.roll(offsets, 1, 1)
    weights = after[..., 0] * before[..., 1] - after[..., 1] * before[..., 0]
    area = weights.sum(1, keepdims=True)
    weights /= np.where(abs(area) < 1e-9, np.inf, area)
    nearness = (weights * corners[triangle, :, 2]).sum(1)

    hits = np.flatnonzero((weights >= 0).all(1) & (weights.sum(1) > 0.5))
    hits = hits[np.argsort(-nearness[hits].round(5), kind="stable")]
    pixels, first = np.unique(y[hits] * width + x[hits], return_index=True)
    hits = hits[first]

    def plane(values, background):
        result = np.full((height * width, *values.shape[1:]), background, values.dtype)
        result[pixels] = values[hits]
        return result.reshape(height, width, *values.shape[1:])

    return plane(triangle, -1), plane(weights, 0), plane(nearness, FAR)


def shifted(plane, right, down, background=0):
    """The plane moved by whole pixels."""
    reach = max(abs(right), abs(down))
    margins = [(reach, reach)] * 2 + [(0, 0)] * (plane.ndim - 2)
    padded = np.pad(plane, margins, constant_values=background)
    top, left = reach - down, reach - right
    return padded[top : top + plane.shape[0], left : left + plane.shape[1]]
