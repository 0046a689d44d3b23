"""The tutorial's pictures, drawn by make_ui_sprites.py into assets/ui/sprites:

tutorial_hand.png   the pointing hand laid on the control a step asks for: a white hand with its index finger
                    up and a dark outline, so it reads on light and dark panels alike (the tutorial turns it)
tutorial_look.png   the look page's picture: a finger between two curved arrows, dragging sideways
tutorial_move.png   the move page's picture: the joystick's base with its knob pushed up and four arrows

The world arrow is the customers' alert bubble with its exclamation mark (../emoji/alert.png, exclamation.png).
"""
import math

OUTLINE = (35, 40, 55)
HAND = (255, 255, 255)
SHADE = (222, 228, 238)


def rounded_box(x, y, x0, y0, x1, y1, radius):
    """Signed distance to a rounded rectangle (y down), negative inside."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def hand_distance(x, y, s):
    """The hand as one shape: palm, the raised index finger, three folded fingers and the thumb."""
    u = s / 128
    parts = [
        rounded_box(x, y, 34 * u, 62 * u, 98 * u, 118 * u, 16 * u),   # palm
        rounded_box(x, y, 38 * u, 8 * u, 58 * u, 80 * u, 10 * u),     # index finger, up
        rounded_box(x, y, 58 * u, 46 * u, 76 * u, 78 * u, 9 * u),     # folded fingers
        rounded_box(x, y, 74 * u, 50 * u, 92 * u, 80 * u, 9 * u),
        rounded_box(x, y, 88 * u, 56 * u, 104 * u, 84 * u, 8 * u),
        rounded_box(x, y, 14 * u, 70 * u, 44 * u, 90 * u, 10 * u),    # thumb, to the side
    ]
    return min(parts)


def coverage(distance):
    return max(0.0, min(1.0, 0.5 - distance))


def hand(x, y, size=128, offset=(0, 0)):
    x, y = x - offset[0], y - offset[1]
    d = hand_distance(x, y, size)
    outline = coverage(d - 5)
    if outline <= 0:
        return None
    inner = coverage(d)
    # A soft shade along the finger's right edge and the palm's bottom gives the hand some depth.
    shade = 0.0
    if inner > 0:
        shade = max(0.0, min(1.0, (y / size - 0.7) * 3)) * 0.6
    colour = tuple(HAND[i] * (1 - shade) + SHADE[i] * shade for i in range(3))
    rgb = tuple(OUTLINE[i] * (1 - inner) + colour[i] * inner for i in range(3))
    return (*rgb, 255 * outline)


def pointing_hand(x, y, size=128):
    pixel = hand(x, y, size)
    return pixel if pixel else (0, 0, 0, 0)


def curved_arrow(x, y, cx, cy, r, start, end, head_at_end, width):
    """Coverage of an arc with an arrow head, angles in radians (0 = right, y down)."""
    angle = math.atan2(y - cy, x - cx)
    lo, hi = min(start, end), max(start, end)
    on_arc = lo <= angle <= hi and abs(math.hypot(x - cx, y - cy) - r) <= width / 2
    a = end if head_at_end else start
    tip_x, tip_y = cx + r * math.cos(a), cy + r * math.sin(a)
    # The head: a triangle pointing along the arc's direction at its end.
    direction = 1 if head_at_end == (end > start) else -1
    tx, ty = -math.sin(a) * direction, math.cos(a) * direction
    px, py = x - tip_x, y - tip_y
    along = px * tx + py * ty
    across = abs(-px * ty + py * tx)
    in_head = -width * 2.2 <= along <= width * 0.9 and across <= (width * 0.9 - along) * 0.75
    return 1.0 if on_arc or in_head else 0.0


def look(x, y, size=192):
    # Two arrows around a hand dragging sideways.
    c = size / 2
    arrows = max(curved_arrow(x, y, c, c * 1.25, c * 0.85, math.radians(-160), math.radians(-115), False, 10),
                 curved_arrow(x, y, c, c * 1.25, c * 0.85, math.radians(-65), math.radians(-20), True, 10))
    pixel = hand(x, y, 128, offset=(c - 62, c - 40))
    if pixel:
        return pixel
    if arrows:
        return (255, 214, 80, 255)
    return (0, 0, 0, 0)


def move(x, y, size=192):
    # The joystick's base, the knob pushed up, and four short arrows around it.
    c = size / 2
    r = math.hypot(x - c, y - c)
    base = coverage(abs(r - size * 0.3) - 5)
    knob = coverage(circle(x, y, c, c - size * 0.12, size * 0.14))
    arrow = 0.0
    for ax, ay in [(0, -1), (0, 1), (-1, 0), (1, 0)]:
        tip_x, tip_y = c + ax * size * 0.47, c + ay * size * 0.47
        px, py = x - tip_x, y - tip_y
        along = -(px * ax + py * ay)
        across = abs(px * ay - py * ax)
        if 0 <= along <= 22 and across <= along * 0.8:
            arrow = 1.0
    if knob > 0:
        return (255, 255, 255, 255 * knob)
    if arrow > 0:
        return (255, 214, 80, 255)
    if base > 0:
        return (255, 255, 255, 220 * base)
    inner = coverage(r - size * 0.3)
    return (255, 255, 255, 60 * inner)


def write(out, write_png):
    write_png(out / "tutorial_hand.png", 128, 128, pointing_hand)
    write_png(out / "tutorial_look.png", 192, 192, look)
    write_png(out / "tutorial_move.png", 192, 192, move)
