"""A small isometric renderer of solids.

The x axis runs down-right on the screen, y down-left and z up; a grid cell spans -16..16 in x and y.
"""

from .model import Model
from .picture import render


def picture_of(build, *arguments, **framing):
    """Renders what build(model, *arguments) puts into an empty model."""
    model = Model()
    build(model, *arguments)
    return render(model, **framing)
