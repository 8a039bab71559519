# What the real-window checks ask of the screenshots an act script saved in its
# work folder.
from png_pixels import png_pixels


def shots(work, *names):
    """The rows of pixels of each screenshot NAME.png, in the order named."""
    return [png_pixels(f"{work}/{name}.png")[2] for name in names]


def share(pred, box):
    """The share of the points (x, y) of the box (x0, y0, x1, y1), ends excluded,
    for which pred(x, y) holds."""
    x0, y0, x1, y1 = box
    hits = sum(1 for y in range(y0, y1) for x in range(x0, x1) if pred(x, y))
    return hits / ((x1 - x0) * (y1 - y0))
