#!/usr/bin/env python3
"""Works out, from the drawing rules and the fixture values, the figure
records that the footing, counterfort, base-slab and front-wall figures
must write for the cases of MemberWholeFigureTest.cpp, and writes them as
the expected files of that test.

An independent computation for checking the program: it shares no code
with it. The cross-section under the footing and base-slab diagrams, beside
the front-wall load diagram and behind the counterfort overlays comes from
the block drawings' own worked records
(../../block/worked/worked_records.py); everything else is worked out here
from the figure rules, the design values from their definitions (the loads
on the base slab from the backfill, water level and unit weights, the
pressures on the front wall from their entered profiles); the limit-state
pages take the engine's arrays as the test fills them.

    python3 worked_members.py        (writes the *.txt files beside it)
"""
import math
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "block", "worked"))
import worked_records as wr  # noqa: E402
from worked_records import Graph, Case, NONE, PI, field, fixed, round_unit, trim  # noqa: E402


# ---------------------------------------------------------------- numbers

def masked(v, mask):
    """A number in a fixed mask ("##0.000 ", "###0.0", "#0.000"): rounded
    half away from zero to the mask's decimals, right-aligned to the mask's
    width and never cut; the no-value marker gives blanks."""
    if v == NONE:
        return " " * len(mask)
    core = mask.rstrip(" ")
    trail = len(mask) - len(core)
    places = len(core.split(".")[1]) if "." in core else 0
    d = Decimal(f"{v:.15g}").quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    text = f"{abs(d):.{places}f}"
    if v < 0:
        text = "-" + text
    return (text + " " * trail).rjust(len(mask))


def plain(v, places):
    """A number with the given decimals and no padding ("##0.0")."""
    d = Decimal(f"{v:.15g}").quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    return ("-" if v < 0 else "") + f"{abs(d):.{places}f}"


def r3(v):
    return round_unit(v, 0.001)


# ---------------------------------------------------------------- the footing case

class Footing:
    """The footing values of one case, from their definitions."""

    def __init__(self, c, gamma, react, uplift, uplift_g, pattern, consider):
        self.c = c
        self.gamma = gamma          # submerged unit weight of the concrete
        self.react = react          # key: (toe, land-side end, acting width)
        self.uplift = uplift        # (intensity, start distance), allowable stress
        self.uplift_g = uplift_g    # the same, limit state
        self.pattern = pattern
        self.consider = consider    # the uplift counts (allowable stress)

    def L(self):
        return self.c.dim(3)

    def reaction(self, x, key):
        p0, p1, width = self.react[key]
        end = self.L() if p1 > NONE else width
        if x > end:
            return 0.0
        return r3(p0 + (p1 - p0) * x / end)

    def self_weight(self, x):
        Lf, T, S = self.c.dim(7), self.c.dim(8), self.c.dim(9)
        if x < 0 or x > Lf:
            return 0.0
        return r3(self.gamma * (T + S * x / Lf))

    def _uplift(self, pair, x):
        u0, u1 = pair
        if x < u1 or x > self.L():
            return 0.0
        return r3(u0 * (self.L() - x) / (self.L() - u1))

    def up(self, x):
        return self._uplift(self.uplift, x)

    def up_g(self, x):
        return self._uplift(self.uplift_g, x)

    def combined(self, x, key):
        v = self.reaction(x, key) - self.self_weight(x)
        if self.pattern == 2 and self.consider and key == 64:
            v -= self.up(x)
        return r3(v)

    def max_toe(self):
        m = self.react[16][0]
        if self.pattern:
            m = max(m, self.react[32 if self.pattern == 1 else 64][0])
        return m


# ---------------------------------------------------------------- footing diagrams

def framed(out, origin, fw, fh, rect):
    g = Graph(out, origin, fw, fh)
    # a member figure's lines leave off at the letters of the texts
    # written before them; the texts keep their places
    g.cut = True
    g.window(*rect, 0, None, None)
    return g


def triangle_or_trapezoid(g, f, key, offset):
    x0, x2 = 0.0, f.L()
    p0, p1, width = f.react[key]
    if p1 > NONE:
        g.poly([(x0, 0), (x2, 0), (x2, f.reaction(x2, key)), (x0, f.reaction(x0, key))], True, 0, 3)
    else:
        g.poly([(x0, 0), (width, 0), (x0, f.reaction(x0, key))], True, 0, 3)
        g.width((x0, 0), (width, 0), offset, masked(width, "#0.000"), 4)


def reaction(g, f, key, names, size, offset):
    triangle_or_trapezoid(g, f, key, offset)
    xs = [0.0, f.c.dim(7), f.L()]
    top, bottom = g.top, g.top + g.fh
    for i, x in enumerate(xs):
        px = g.fig((x, 0))[0]
        g.arrowg((px, bottom), (px, top), 0)
        g.textg(names[i] + masked(f.reaction(x, key), "##0.000 "), (px, top), 7, 90.0, size, True)


def slide(rect, w1):
    l, t, r, b = rect
    h = t / 2
    v = h if h > w1 else w1
    s = t - v
    return (l, t - s, r, b - s)


def self_weight(g, xs, heights, texts, size):
    g.poly([(xs[0], 0), (xs[1], 0), (xs[1], heights[1]), (xs[0], heights[0])], True, 0, 3)
    for i in range(2):
        p = g.fig((xs[i], 0))
        g.arrowg((p[0], p[1] - 100), p, 0)
        g.textg(texts[i], p, 1, 90.0, size, True)


def uplift(g, f, pair, value, label):
    u0, u1 = pair
    g.poly([(u1, 0), (f.L(), 0), (u1, abs(u0))], True, 0, 3)
    top = g.top
    for i, x in enumerate([0.0, f.c.dim(7)]):
        U = value(x)
        px = g.fig((x, 0))[0]
        g.arrowg((px, top), g.fig((x, abs(U))), 0)
        g.textg(label(i, U), (px, top), 7, 90.0, 70, True)


def vt_402(out, f, key, origin_x, w, m, c_room):
    rect = (0, 0, f.L(), m)
    reaction(framed(out, (origin_x, 2200), w, 700, rect), f, key, ["P1=", "P2=", "P3="], 70, 50)
    xs = [0.0, f.c.dim(7)]
    srect = slide((0, m, f.L(), 0), f.self_weight(xs[1]))
    self_weight(framed(out, (origin_x, 3200), w, 700, srect), xs, [f.self_weight(x) for x in xs],
                [f"q{i + 1}=" + masked(f.self_weight(x), "##0.000 ") for i, x in enumerate(xs)], 70)
    y = 4200
    if f.pattern == 2 and f.consider and key != 16:
        uplift(framed(out, (origin_x, 4200), w, 700, rect), f, f.uplift, f.up,
               lambda i, U: f"Y{i + 1}=" + masked(U, "##0.000 "))
        y = 5000
    g = framed(out, (origin_x, y), w, 700, (0, -c_room, f.L(), m - c_room))
    C = [f.combined(x, key) for x in xs]
    g.poly([(xs[0], 0), (xs[1], 0), (xs[1], C[1]), (xs[0], C[0])], True, 0, 3)
    for i, x in enumerate(xs):
        p = g.fig((x, 0))
        up = C[i] > 0
        g.arrowg((p[0], g.top + g.fh if up else g.top), p, 0)
        g.textg(f"P{i + 4}=" + masked(C[i], "##0.000 "), p, 7 if up else 1, 90.0, 70, True)


def lg_402(out, f, eng, j, key, origin_x, w, m, consider_g, ssw):
    pos, selfw, ult, srv = eng["PosX"], eng["LoadSelf"], eng["LoadUlt"], eng["LoadSrv"]
    xs = pos[:2]
    rect = (0, 0, f.L(), m)
    srect = slide((0, m, f.L(), 0), -selfw[1])
    self_weight(framed(out, (origin_x, 1800), w, 700, srect), xs, [-selfw[0], -selfw[1]],
                [f"D{i + 1} " + masked(selfw[i], "##0.000 ") for i in range(2)], 60)
    names = {16: ["Do1 ", "Do2 ", ""], 32: ["R'1 ", "R'2 ", ""], 64: ["", "", ""]}[key]
    reaction(framed(out, (origin_x, 2700), w, 700, rect), f, key, names, 60, 30)
    y = 3600
    if consider_g and j == 0:
        uplift(framed(out, (origin_x, y), w, 700, rect), f, f.uplift_g, f.up_g,
               lambda i, U: f"Pu{i + 1}=" + masked(0.0 - U, "##0.000 "))
        y += 900
    states = [0, 1] if j == 0 else [0]
    for s in states:
        g = framed(out, (origin_x, y), w, 700, rect)
        V = [(ult if s == 0 else srv)[p][j] for p in range(3)]
        g.poly([(pos[0], 0), (pos[1], 0), (pos[1], V[1]), (pos[0], V[0])], True, 0, 3)
        for i in range(2 if ssw == 0 else 3):
            p, q = g.fig((pos[i], 0)), g.fig((pos[i], V[i]))
            g.arrowg(q, p, 1)
            anchor = (5 if i == 1 else 7) if V[i] > 0 else (3 if i == 1 else 1)
            g.textg(("Pd" if s == 0 else "Ps") + str(i + 1) + masked(V[i], "###0.000 "), p, anchor, 90.0, 60)
        y += 900


def section(out, c, origin, fw, fh, rect, adjust, flags, scales):
    g = Graph(out, origin, fw, fh)
    return wr.section_vertical(g, c, rect, adjust, flags, scales), g


# ---------------------------------------------------------------- sketches

def moment_shear(out, origin, fw, fh, shape, ssw, labels):
    g = framed(out, origin, fw, fh, (0, 1000, 1000, 0))
    top = 850 if shape == 0 else 800
    g.poly([(0, 700 if shape == 0 else 800), (1000, top), (1000, 500), (0, 500)], True, 0, 5)
    g.poly([(0, 500), (1000, 500), (1000, 300), (0, 200)], True, 0, 1)
    for x in range(50, 1000, 100):
        g.arrow((x, 220 + x / 10), (x, 480), 1)
    g.width((0, 200), (1000, 300), -200, "", 4)
    g.text("Ｌ", (500, 0), 4, 0.0, 100)
    p = ("ｐ4 ", " ｐ5", "ｐ6 ") if labels == 0 else ("ｐ1 ", " ｐ2", "ｐ3 ")
    if ssw == 1:
        base = g.width((0, 200), (800, 280), -120, "", 4)
        g.text("Ｌ'", (400, 100), 8, 0.0, 100)
        g.width((800, 280), (1000, 300), -120, "", 4, base)
        g.text("h/2", (900, 100), 8, 0.0, 100)
        # below the heads of the load's arrows by more than an arrowhead,
        # so that they leave off at its letters and keep their heads
        head = g.fig((800, 480))
        g.textg(p[2], (head[0], head[1] + 70), 3, 0.0, 100)
        g.arrow((800, 300), (800, 480), 1)
        g.height((1000, top), (1000, 500), 50, "", 2)
        g.text("h", (1100, (top + 500) / 2), 2, 0.0, 100)
    g.text(p[0], (0, 450), 5, 0.0, 100)
    g.text(p[1], (1000, 450), 3, 0.0, 100)


def footing_legend(out, shape):
    g = framed(out, (200, 100), 1000, 1000, (0, 1000, 1000, 0))
    if shape == 0:
        g.poly([(900, 800), (900, 400), (400, 300), (400, 100), (1700, 100)], False, 0, 3)
        T = (900, 400)
    else:
        g.poly([(900, 800), (900, 400), (800, 300), (400, 300), (400, 100), (1700, 100)], False, 0, 3)
        T = (400, 300)
    g.poly([(1100, 800), (1100, 400), (1200, 300), (1700, 300)], False, 0, 3)
    g.line((450, 150), (1200, 150), 0, 5)
    g.height(T, (400, 150), -150, "", 6)
    g.text("ｄ ", (260, (T[1] + 150) / 2), 2, 0.0, 70)
    g.height((400, 150), (400, 100), -150, "", 6)
    g.text("ｄ'", (260, 125), 2, 0.0, 70)
    g.height(T, (400, 100), -250, "", 2)
    g.text("ｈ", (160, (T[1] + 100) / 2), 2, 0.0, 70)


def t_legend(out):
    g = framed(out, (300, 300), 1200, 1200, (0, 1000, 1000, 0))
    g.poly([(100, 900), (100, 800), (450, 800), (450, 200), (550, 200), (550, 800), (900, 800), (900, 900)],
           True, 0, 3)
    g.height((100, 900), (100, 800), -150, "t", 2)
    for p in [(475, 220), (525, 220), (475, 260), (525, 260)]:
        g.circle(p, 6, 1)
    base = g.height((900, 900), (550, 240), 150, "d", 6)
    g.height((550, 240), (550, 200), 150, "d'", 6, base)
    g.height((900, 900), (550, 200), 250, "h", 6)
    g.width((100, 900), (900, 900), 150, "b", 4)
    g.width((450, 200), (550, 200), -150, "bw", 8)


def flange_width(out, c, one_side):
    g = framed(out, (300, 200), 1500, 1200, (0, 1000, 1500, 0))
    g.poly([(100, 150), (200, 150), (200, 750), (250, 800), (950, 800), (1000, 750), (1000, 150), (1100, 150),
            (1100, 750), (1150, 800), (1500, 800), (1500, 900), (100, 900)], False, 0, 3)
    Tf, Bb, Ba = c.dim(12), c.dim(16), c.dim(17)
    if one_side:
        g.width((1000, 140), (1500, 790), -80, "b1=" + plain((Tf / 2 + Ba) * 100, 1), 8)
        base = g.width((950, 790), (1000, 140), -80, "bs", 8)
        g.width((700, 790), (950, 790), -80, "L'/8", 8, base)
        g.width((200, 140), (1000, 140), -200, 'L"=' + plain((Bb - Tf) * 100, 1), 8)
    else:
        g.width((1000, 140), (1100, 140), -80, "bw", 8)
        g.width((950, 790), (1000, 140), -80, "bs", 8)
        base = g.width((1100, 140), (1150, 790), -80, "bs", 8)
        g.width((700, 790), (950, 790), -80, "L'/8", 8, base)
        g.width((1150, 790), (1400, 790), -80, "L'/8", 8, base)
        g.width((150, 140), (1050, 140), -200, 'L"=' + plain(Bb * 100, 1), 8)


# ---------------------------------------------------------------- counterfort

class Counterfort:
    """The counterfort of the section view's case with its check values in
    cm: by the allowable-stress definitions, or the engine's arrays."""

    def __init__(self, c, checks, covers, second, third):
        self.c = c
        self.K0, self.K1 = checks
        self.covers = covers          # cm: one, two, three layers
        self.second, self.third = second, third   # bar counts per section

    def theta(self):
        d = self.c.dim
        rise = d(1) - d(2) - d(15)
        return math.atan((d(3) - d(7) - d(5) - d(14)) / rise) if rise > 0 else 1.0

    def n(self):
        return 3 if self.K1 > NONE else (2 if self.K0 > NONE else 1)

    def z(self, k):
        return 0.0 if k == 0 else (self.K0 if k == 1 else self.K1)

    def cover(self, k):
        if self.third[k]:
            return self.covers[2]
        return self.covers[1] if self.second[k] else self.covers[0]

    def allowable(self, k, standard, option):
        """Items 7, 9, 21, 24 of the allowable-stress check of section k."""
        d, th = self.c.dim, self.theta()
        ell = d(1) - d(2) - self.z(k)
        dd = self.cover(k)
        if standard == 0:
            # Horizontal: from the sea face at the section's level to the
            # back edge (the vertical land-side face below its foot).
            y = d(2) + self.z(k)
            x1, y1, x2, y2 = d(7) + d(5) + d(14), d(1), d(3), d(2) + d(15)
            x = x2 if y < y2 else (x2 - x1) * (y - y1) / (y2 - y1) + x1
            h = round_unit(100 * (x - d(7)), 0.1)
            return {7: h, 9: h - dd, 21: 0.0, 24: 0.0}
        if option == 1:
            # Square to the back edge through the centre line of the wall.
            a = r3(math.tan(th) * ell + d(14) + d(5) / 2)
            tw = r3(d(5) / math.cos(th))
            h = round_unit(100 * (math.cos(th) * a + tw / 2), 0.1)
            return {7: h, 9: h - dd, 21: 100 * a, 24: dd}
        a = r3(math.tan(th) * ell + d(5) + d(14))
        f = 100 * r3(math.cos(th) * a) - dd
        t = round_unit(100 * d(5) / math.cos(th), 0.1)
        dk = round_unit(f - t / 2, 0.1)
        return {7: dk + dd, 9: dk, 21: 100 * a, 24: f}


def overlay(g, cf, kind, values, option):
    """kind: "section", "heights" or "depths"; values[k] maps item -> cm."""
    c = cf.c
    d = c.dim
    xE, xF, xW = d(3), d(7), d(7) + d(5)
    xC = (xF + xW) / 2
    Lt, H, Tt, yH, Hb, Sh, Tz = d(14), d(1), d(2), d(8) + d(9), d(15), d(13), d(5)
    th = cf.theta()
    ph = PI / 2 - th
    c1, c2, c3 = (v / 100 for v in cf.covers)
    e1, e2, e3 = c1, c2 + (c2 - c1), c3 + (c3 - c1)
    K1 = cf.K1
    tan, cos = math.tan, math.cos
    foot = lambda e: Tt + Hb + e * tan(ph) - e / cos(ph)
    edge = lambda e, y: xW + Lt + (H - y) * tan(th) - e / cos(th)
    g.poly([(xF + e1, H - 5 * e1), (xF + e1, H - e1), (xW + Lt + e1 * tan(th) - e1 / cos(th), H - e1),
            (xE - e1, foot(e1)), (xE - e1, e1), (xE - 5 * e1, e1)], False, 0, 2)
    if any(cf.second[:3]):
        g.poly([(xE - 5 * e1, e1), (xE - e2, e1), (xE - e2, foot(e2)), (edge(e2, Tt + K1 + e2), Tt + K1 + e2)],
               False, 0, 2)
        g.poly([(xE - c2, foot(c2)), (edge(c2, Tt + K1), Tt + K1)], False, 3, 2)
    if any(cf.third[:3]):
        hook = 10 if kind == "heights" else 5
        g.poly([(xE - hook * e1, e1), (xE - e3, e1), (xE - e3, foot(e3)), (edge(e3, Tt + K1 + e3), Tt + K1 + e3)],
               False, 0, 2)
    g.line((xC, H), (xC, 0), 1, 1)
    g.line((xF, yH), (xF, Tt if kind == "depths" else 0), 0, 1)
    g.line((xF, Tt), (xW + Sh, Tt), 0, 1)

    n = cf.n()
    cs, sn = math.cos(th), math.sin(th)
    a = [values[k][21] / 100 for k in range(3)]
    alpha = a[n - 1] / 2
    x0 = xC if kind == "section" else xF

    def bracket(k):
        head = f" (a{k + 1}=" if kind == "section" else " ("
        return head + masked(a[k] * 100, "###0.0").strip() + ")"

    def bracket_places(k):
        Y = Tt + cf.z(k)
        corner, end = g.fig((x0, Y)), g.fig((x0 + a[k], Y))
        places = [((corner[0] + share * (end[0] - corner[0]), corner[1]), anchor)
                  for anchor in (3, 1) for share in (0.0, 0.25, 0.5)]
        return places + [((corner[0], corner[1] + 70), 3), ((corner[0], corner[1] - 70), 1)]

    if kind != "heights":
        # each length takes its first place before the depths are drawn,
        # where no text is in the way (lines may be)
        for k in range(n):
            p, anchor = bracket_places(k)[0]
            keep, g.keep = g.keep, False
            if g.clears(bracket(k), p, anchor, 0.0, 70):
                box = wr.ink_box(bracket(k), p, anchor, 0.0, 70)
                if box:
                    g.places().append(box)
            g.keep = keep
    for k in range(n):
        Y = Tt + cf.z(k)
        if kind == "heights":
            h = values[k][7] / 100
            g.poly([(xF, Y), (xF + h, Y)], True, 0, 1)
            at = g.fig((xC, Y))
            # keeps the lines out of its letters whatever the graph does
            keep, g.keep = g.keep, True
            g.text_clear(f" (h{k + 1}=" + masked(h * 100, "###0.0").strip() + ")",
                         [(at, 3), (at, 1), ((at[0], at[1] + 70), 3)], 0.0, 70)
            g.keep = keep
            continue
        g.poly([(x0, Y), (x0 + a[k], Y), (x0 + a[k] * cs * cs, Y + a[k] * cs * sn)], True, 0, 1)
        m1, m2 = (x0 + alpha, Y), (x0 + alpha * cs, Y + alpha * sn)
        g.oblique(m1, m2, 0, "", 0)
        g.text("α", ((m1[0] + m2[0]) / 2, (m1[1] + m2[1]) / 2), 2, 0.0, 70)
        g.text_clear(bracket(k), bracket_places(k), 0.0, 70)
        if kind == "section":
            dk = values[k][9] / 100
            y0 = Y - math.tan(th) * Tz / 2
            g.line((xC, Y), (xF, y0), 0, 1)
            g.oblique((xF, y0), (xF + dk * cs, y0 + dk * sn), 50, f"d{k + 1}=" + masked(dk * 100, "###0.0"), 4)
        else:
            fk, dk = values[k][24] / 100, values[k][9] / 100
            P, Q = (xF, Y), (xF + fk * cs, Y + fk * sn)
            g.oblique(P, Q, 120 if option == 0 else 30, f"d{k + 1}=" + masked(fk * 100, "###0.0"), 4)
            if option == 0:
                g.oblique(Q, (Q[0] - dk * cs, Q[1] - dk * sn), 30, "d=" + masked(dk * 100, "###0.0"), 4)


def counterfort_section(out, cf, flags, values, option, scales):
    c = cf.c
    d = c.dim
    H, L = d(1), d(3)
    width, g = section(out, c, (600, 700), 1500, 1500, (0, H, L, 0), 1, flags, scales)
    F = lambda v: fixed(v, "###0.000")
    top, slab, front = d(1), d(2), d(7)
    lv0, lv1 = slab + cf.K0, slab + cf.K1
    n = cf.n()
    g.height((0, 0), (front, slab), -100, F(d(2)), 2)
    xref = None
    ranges = [(slab, top if n < 2 else lv0, "(Ａ)")]
    if n > 1:
        ranges.append((lv0, lv1 if n == 3 else top, "(Ｂ)"))
    if n == 3:
        ranges.append((lv1, top, "(Ｃ)"))
    for lo, up, mark in ranges:
        r = g.height((front, lo), (0, up), -100, F(up - lo), 6, NONE if xref is None else xref)
        if xref is None:
            xref = r
        q = g.fig((front, (lo + up) / 2))
        g.textg(mark, (q[0] - 80, q[1]), 6, 0.0, 70)
    kind = "section" if flags & 0x2000 else ("heights" if flags & 0x4000 else "depths")
    overlay(g, cf, kind, values, option)
    return width


# ---------------------------------------------------------------- the fixture cases

def footing_case(name, shape, ssw, pattern, consider, react, uplift_a, uplift_g, consider_g, eng, c_room):
    c = Case(name, shape=shape, nfhk=0)
    f = Footing(c, 14.4, react, uplift_a, uplift_g, pattern, consider)
    return dict(name=name, c=c, f=f, ssw=ssw, pattern=pattern, consider_g=consider_g, eng=eng, c_room=c_room)


FOOTING_CASES = [
    # sloped footing, check at the root, seismic; the second-case reaction a
    # triangle over its acting width
    footing_case("fuc0_root", 0, 0, 1, False,
                 {16: (120.0, 40.0, NONE), 32: (150.0, NONE, 3.2)}, (0.0, 0.0), (30.0, 0.0), True,
                 dict(PosX=[0.0, 1.0, 1.0], LoadSelf=[-4.32, -7.2],
                      LoadUlt=[[110.5, 140.25], [88.125, -12.5], [88.125, -12.5]],
                      LoadSrv=[[100.0, 0.0], [80.0, 0.0], [80.0, 0.0]]), 20.0),
    # sloped footing, check at h/2, wave pull-back with the uplift: a
    # negative combined load at the root
    footing_case("fuc0_half", 0, 1, 2, True,
                 {16: (80.0, 60.0, NONE), 64: (100.0, 20.0, NONE)}, (120.0, 0.5), (0.0, 0.0), False,
                 dict(PosX=[0.0, 1.0, 0.75], LoadSelf=[-4.32, -7.2],
                      LoadUlt=[[95.0, 101.5], [70.0, 33.25], [76.25, 50.3]],
                      LoadSrv=[[85.0, 0.0], [62.5, 0.0], [68.125, 0.0]]), 40.0),
    # level footing, check at the root, normal case only; the reaction a
    # triangle over its acting width
    footing_case("fuc1_root", 1, 0, 0, False,
                 {16: (90.0, 0.0, 2.5)}, (0.0, 0.0), (120.0, 0.0), True,
                 dict(PosX=[0.0, 1.0, 1.0], LoadSelf=[-4.32, -4.32],
                      LoadUlt=[[105.0, 0.0], [60.0, 0.0], [60.0, 0.0]],
                      LoadSrv=[[92.0, 0.0], [-8.5, 0.0], [-8.5, 0.0]]), 0.0),
    # level footing, check at h/2, wave pull-back without the uplift
    footing_case("fuc1_half", 1, 1, 2, False,
                 {16: (70.0, 30.0, NONE), 64: (95.0, 15.0, NONE)}, (60.0, 1.5), (0.0, 0.0), False,
                 dict(PosX=[0.0, 1.0, 0.85], LoadSelf=[-4.32, -4.32],
                      LoadUlt=[[80.0, 99.0], [65.0, 77.0], [67.25, 80.3]],
                      LoadSrv=[[71.0, 0.0], [58.0, 0.0], [59.95, 0.0]]), 10.0),
]


def footing_files(fc, scales):
    c, f = fc["c"], fc["f"]
    H, L = c.dim(1), c.dim(3)
    files = []
    m = f.max_toe()
    keys = [16] + ([32 if fc["pattern"] == 1 else 64] if fc["pattern"] else [])
    for j, key in enumerate(keys):
        name = "VT_402a" if j == 0 else "VT_402b"
        # The second case by its name: 引き波時 in the pull-back pattern.
        cap = "フーチングの設計 設計荷重 常時" if j == 0 else "フーチングの設計 設計荷重 " + ("引き波時" if key == 64 else "地震時")
        out = [cap, "40 20"]
        w, _ = section(out, c, (200, 500), 1000, 1000, (0, (H + c.base) - c.base, L, 0), 4, 0x201, scales)
        vt_402(out, f, key, 200 + 1000 - w, w, m, fc["c_room"])
        files.append((name, out, w))
        name = "LG_402A" if j == 0 else "LG_402B"
        out = [cap, "40 20"]
        w, _ = section(out, c, (200, 200), 1000, 1000, (0, (H + c.base) - c.base, L, 0), 4, 0x201, scales)
        lg_402(out, f, fc["eng"], j, key, 200 + 1000 - w, w, m, fc["consider_g"], fc["ssw"])
        files.append((name, out, w))
    out = ["フーチング設計 曲げモーメント及びせん断図", "40 15"]
    moment_shear(out, (400, 0), 1200, 1200, c.shape, fc["ssw"], 0)
    files.append(("VT_420", out, None))
    out = ["フーチング設計 曲げモーメント及びせん断図", "40 15"]
    moment_shear(out, (400, 300), 1000, 1000, c.shape, fc["ssw"], 1)
    files.append(("LG_420", out, None))
    out = ["フーチングの設計 応力度計算（凡例）", "40 15"]
    footing_legend(out, c.shape)
    files.append(("VT_430", out, None))
    return files


class CfCase(Case):
    """The block of the counterfort figures under a design standard: under
    the fishing-port standard the wall thickness t' is measured across the
    sloping back edge, Tz / cos θ to the millimetre."""

    def dim(self, i):
        if i == 6 and self.standard == 1:
            th = math.atan((self.dim(3) - self.dim(7) - self.dim(5) - self.dim(14)) /
                           (self.dim(1) - self.dim(2) - self.dim(15)))
            return math.floor(self.Tz / math.cos(th) * 1000 + 0.5) / 1000
        return super().dim(i)


# The counterfort case: a back edge sloping 3 in 4 from the vertical.
def cf_case(standard):
    return CfCase("cf", shape=0, nfhk=1, Fk=1.1, standard=standard)


CF_CHECKS = (1.0, 1.8)
CF_COVERS = (8.0, 12.0, 16.0)
# Bar counts of layers 2 and 3 per section: the allowable-stress input and
# the engine's own choice.
CF_BARS = {"allowable": ((0, 3, 0), (0, 0, 0)), "limit": ((2, 0, 0), (0, 0, 2))}
# The engine's values of the normal case, cm: items as the allowable check
# numbers them (7 h, 9 d, 21 the horizontal length, 24 the effective height).
CF_ENGINE = [{7: 281.5, 9: 254.5, 21: 326.0, 24: 262.0}, {7: 246.0, 9: 219.0, 21: 288.0, 24: 231.0},
             {7: 185.5, 9: 158.5, 21: 212.0, 24: 172.5}]
# flag word -> (design standard, counterfort option)
CF_FLAGS = {0x2001: (1, 1), 0x4001: (0, 0), 0x8001: (1, 0)}


def counterfort_files(scales):
    files = []
    for method in ("allowable", "limit"):
        second, third = CF_BARS[method]
        for flags, (standard, option) in CF_FLAGS.items():
            case = cf_case(standard)
            cf = Counterfort(case, CF_CHECKS, CF_COVERS, second, third)
            values = [cf.allowable(k, standard, option) for k in range(3)] if method == "allowable" else CF_ENGINE
            out = ["扶壁の設計 扶壁の有効高さ", "45 49"]
            w = counterfort_section(out, cf, flags, values, option, scales)
            g = Graph(out, (600, 3100 if method == "allowable" else 2900), 1500, 1500)
            wr.plan_vertical(g, case, 10, 0x2001, scales)
            files.append((f"{method}_{flags:04X}", out, w))
    out = ["扶壁の設計 応力度計算（凡例）", "40 15"]
    t_legend(out)
    files.append(("VT_530", out, None))
    for one_side, stem in ((True, "VT_526B1"), (False, "VT_526Bw")):
        out = ["扶壁の設計 応力度計算（凡例）", "40 20"]
        flange_width(out, Case("fw", nfhk=1, Tf=0.4, Bb=2.5, Ba=0.6), one_side)
        files.append((stem, out, None))
    return files


# ---------------------------------------------------------------- base-slab pages

def datsort(levels, descending):
    """A series sorted as the level series sort: rounded to 1e-5, sorted,
    equal neighbours removed."""
    vals = sorted((math.floor(z * 100000 + 0.5) / 100000 for z in levels), reverse=descending)
    out = []
    for v in vals:
        if not out or out[-1] != v:
            out.append(v)
    return out


def line_point(x0, y0, x1, y1, x):
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


class Slab(Footing):
    """The base-slab loads of one case, from their definitions: one backfill
    layer (soil A) whose surface runs straight from the crown at the front
    face to the fill level at the heel, the residual water level, the
    buoyant slab, the surcharge of the case; the entered ground reaction and
    uplift as the footing takes them."""

    def __init__(self, c, pattern, gammas, surcharge, react, uplift, consider):
        # uplift: (intensity, start), the same for both methods here
        super().__init__(c, gammas[0] - gammas[1], react, uplift, uplift, pattern, consider)
        self.gc, self.gw, self.wet, self.sub = gammas
        self.surcharge = surcharge    # key -> W

    def xs(self):
        d = self.c.dim
        x1 = d(7) if self.c.teist else d(18)
        return [0.0, x1, x1 + d(19), d(3)]

    def sections(self):
        return [1, 3] if self.c.positions == 0 else [1, 2, 3]

    def surface(self, x):
        d = self.c.dim
        if d(7) <= x <= d(3):
            return r3(line_point(d(7), self.c.crown, d(3), self.c.fill, x))
        return 0.0

    def soil(self, x):
        top, w, bottom = self.surface(x), self.c.rwl, self.c.base + self.c.Tt
        above = 0.0
        if top > 0 and top >= w:  # the part above the water counts for a surface above level 0 only
            above = top - bottom if bottom > w else top - w
        if above < 0.0001:
            above = 0.0
        if bottom >= w:
            below = 0.0
        elif w > top:
            below = top - bottom
        else:
            below = w - bottom
        return -(above * self.wet) - below * self.sub

    def upper(self, np_, x, key):
        if np_ == 3:
            xs = self.xs()
            first = self.upper(0, xs[1], key)
            last = self.upper(self.c.positions + 1, xs[3], key)
            return r3(line_point(xs[1], first, xs[3], last, x))
        slab = -(self.gc - self.gw) * self.c.Tt
        if self.pattern == 2:
            q = -self.surcharge[64 if key == 64 else 16]
        else:
            q = -self.surcharge[32 if key == 32 else 16]
        return r3(q + slab + self.soil(x))

    def triangular(self, key):
        return not self.react[key][1] > NONE

    def net(self, np_, x, key):
        """The combined load at check position np_: the reaction less the
        load from above and, in the pull-back case, the uplift."""
        up = self.up(x) if self.pattern == 2 and self.consider and key == 64 else 0.0
        return r3(self.reaction(x, key) - abs(self.upper(np_, x, key)) - up)


def slab_label(g, text, p, anchor, size):
    """A vertical base-slab label along its arrow, underlined; where a
    label beside it is in the way, on the other side of its arrow and not
    underlined."""
    mirrored = {7: 5, 1: 3}.get(anchor, anchor)
    if mirrored == anchor or g.clears(text, p, anchor, 90.0, size) or not g.clears(text, p, mirrored, 90.0, size):
        g.textg(text, p, anchor, 90.0, size, True)
    else:
        g.textg(text, p, mirrored, 90.0, size, False)


def tei_reaction(g, s, key, limit):
    xs = s.xs()
    x0, x3 = xs[0], xs[3]
    b = s.react[key][2]
    if not s.triangular(key):
        g.poly([(x0, 0), (x3, 0), (x3, s.reaction(x3, key)), (x0, s.reaction(x0, key))], True, 0, 3)
    else:
        g.poly([(x0, 0), (b, 0), (x0, s.reaction(x0, key))], True, 0, 3)
        g.width((x0, 0), (b, 0), 50, masked(b, "#0.000"), 4)
        g.width((b, 0), (x3, 0), 50, masked(x3 - b, "#0.000"), 4)
    top, bottom = g.top, g.top + g.fh
    for i, k in enumerate([0] + s.sections()):
        px = g.fig((xs[k], 0))[0]
        g.arrowg((px, bottom), (px, top), 0)
        value = masked(s.reaction(xs[k], key), "##0.000 ")
        if limit:
            prefix = {16: f"Do{i} ", 32: f"R'{i} "}.get(key, "") if i >= 1 else ""
            slab_label(g, prefix + value, (px, top), 7, 60)
        else:
            slab_label(g, f"P{i + 1}=" + value, (px, top), 7, 70)


def tei_surcharge(out, s, origin, w, key):
    xs = s.xs()
    T = s.max_toe()
    qH = abs(s.upper(s.c.positions + 1, xs[3], key))
    qF = abs(s.upper(0, xs[1], key))
    top = T / 2 if T / 2 > qH else qH
    d = T - top
    g = framed(out, origin, w, 700, (0, top, s.L(), 0 - d))
    g.poly([(xs[1], 0), (xs[3], 0), (xs[3], qH), (xs[1], qF)], True, 0, 3)
    for i, j in enumerate(s.sections(), 1):
        p = g.fig((xs[j], 0))
        g.arrowg((p[0], p[1] - 100), p, 0)
        v = abs(s.upper(i - 1, xs[j], key))
        slab_label(g, f"q{i}=" + masked(v, "##0.000 "), p, 1, 70)


def tei_uplift(g, s, pair, label):
    xs = s.xs()
    q, a = pair
    g.poly([(a, 0), (xs[3], 0), (a, abs(q))], True, 0, 3)
    for i, k in enumerate(s.sections(), 1):
        u = s._uplift(pair, xs[k])
        p1, p5 = g.fig((xs[k], 0)), g.fig((xs[k], abs(u)))
        g.arrowg((p1[0], g.top), p5, 0)
        slab_label(g, label(i, u), (p1[0], g.top), 7, 70)


def chain(g, starts, widths, len1, types, size):
    x = starts
    for w, t in zip(widths, types):
        g.width((x, 0), (x + w, 0), len1, masked(w, "#0.000"), t, NONE, size)
        x += w


def crossing(g, x1, xfirst, xb, first, atb, triangular, x3, single, len1):
    """The width dimensions of a load that may change its sign between the
    first section and the end of the acting width."""
    L = xb - xfirst
    d = first - atb
    w0 = first / (d / L) if abs(d) >= 0.00001 and L != 0 else 0.0
    if w0 <= 0.00001 or w0 >= L:
        g.width((xfirst, 0), (xb, 0), single, masked(L, "#0.000"), 4, NONE, 60)
        return
    w1 = xb - x1 - w0
    if triangular:
        chain(g, x1, [w0, w1, x3 - xb], len1, [4, 8, 4], 60)
    else:
        chain(g, x1, [w0, w1], len1, [4, 4], 60)


def sign_changes(xfirst, xb, first, atb):
    """Whether the load changes its sign inside the acting width (the
    widths then run as a chain)."""
    L = xb - xfirst
    d = first - atb
    w0 = first / (d / L) if abs(d) >= 0.00001 and L != 0 else 0.0
    return 0.00001 < w0 < L


def axis_anchor(text, v, size, depth):
    """A downward load's label runs up from the axis; an upward load's
    along its arrow to the axis, unless its letters and a reader's room
    (0.15 of the size) reach the widths' line depth under the axis: then
    beyond the arrow's head, up from the axis."""
    if not v > 0:
        return 1
    return 7 if wr.bytes932(text.rstrip(" ")) * size / 2 + 0.15 * size < depth else 1


def reserve_arrows(g, points, values, label, size, depth):
    """The places of section_arrows' labels, taken before the widths."""
    for x, v, text in zip(points, values, label):
        box = wr.ink_box(text, g.fig((x, 0)), axis_anchor(text, v, size, depth), 90.0, size)
        if box:
            g.places().append(box)


def section_arrows(g, points, values, label, size, depth):
    top, bottom = g.top, g.top + g.fh
    for x, v, text in zip(points, values, label):
        p = g.fig((x, 0))
        g.arrowg((p[0], bottom if v > 0 else top), p, 0)
        slab_label(g, text, p, axis_anchor(text, v, size, depth), size)


def tei_combined(g, s, key):
    xs = s.xs()
    tri = s.triangular(key)
    xb = s.react[key][2] if tri else xs[3]
    n = s.c.positions + 1
    c1, cb, c3 = s.net(0, xs[1], key), s.net(3, xb, key), s.net(n, xs[3], key)
    g.poly([(xs[1], 0), (xs[3], 0), (xs[3], c3), (xb, cb), (xs[1], c1)], True, 0, 3)
    f = 4 if s.c.positions == 0 else 5
    secs = s.sections()
    values = [s.net(i, xs[k], key) for i, k in enumerate(secs)]
    labels = [f"P{i + f}=" + masked(v, "###0.000 ") for i, v in enumerate(values)]
    depth = 400 if sign_changes(xs[1], xb, c1, cb) else 300
    reserve_arrows(g, [xs[k] for k in secs], values, labels, 60, depth)
    crossing(g, xs[1], xs[1], xb, c1, cb, tri, xs[3], -300, -400)
    section_arrows(g, [xs[k] for k in secs], values, labels, 60, depth)


def slab_section(out, s, origin):
    c = s.c
    w, _ = section(out, c, origin, 1000, 1000, (0, c.fill - c.base, c.dim(3), 0), 4, 4357, {"v": 0.0, "i": 0.0})
    return w


def vt_302(s, key):
    j = 0 if key == 16 else 1
    out = ["底版の設計 設計荷重 常時" if j == 0 else "底版の設計 設計荷重 " + ("引き波時" if key == 64 else "地震時"), "40 20"]
    w = slab_section(out, s, (200, 500))
    x, R, L = 1200 - w, s.max_toe(), s.L()
    tei_reaction(framed(out, (x, 2200), w, 700, (0, 0, L, R)), s, key, False)
    tei_surcharge(out, s, (x, 3200), w, key)
    y = 4200
    if s.pattern == 2 and s.consider and key != 16:
        tei_uplift(framed(out, (x, 4200), w, 700, (0, 0, L, R)), s, s.uplift,
                   lambda i, u: f"Y{i}=" + masked(u, "##0.000 "))
        y = 5000
    v = abs(s.upper(s.c.positions + 1, L, key))
    tei_combined(framed(out, (x, y), w, 700, (0, -v, L, R - v)), s, key)
    return ("VT_302a" if j == 0 else "VT_302b"), out


def moved(values, top, bottom):
    """The rectangle of the diagrams that move theirs: the larger of half the
    top and the largest downward value becomes the top."""
    m = 0.0
    for v in values:
        if -v > m:
            m = -v
    h = top / 2
    t = h if h > m else m
    d = top - t
    return t, bottom - d


def downward(g, xs, values, labels, lift):
    g.poly([(xs[0], 0), (xs[-1], 0), (xs[-1], -values[-1]), (xs[0], -values[0])], True, 0, 3)
    for x, text in zip(xs, labels):
        q = g.fig((x, 0))
        g.arrowg((q[0], q[1] - lift), q, 0)
        slab_label(g, text, q, 1, 60)


def lg_302(s, eng, i, key, k2007, uplift_g, consider_g, back, friction):
    """The limit-state design-load pages of case i: LG_302A (B) and, with
    the newer standard, LG_302C (D)."""
    c = s.c
    n = c.positions + 1
    pos = eng["PosX"]
    P = pos[:n + 1]
    files = []
    second = "引き波時" if key == 64 else "地震時"
    out = ["底版の設計 設計荷重 常時" if i == 0 else "底版の設計 設計荷重 " + second, "40 20"]
    files.append(("LG_302A" if i == 0 else "LG_302B", out))
    w = slab_section(out, s, (200, 400))
    x, R, L = 1200 - w, s.max_toe(), s.L()
    dead = [eng["DeadLoad"][p][0] for p in range(n + 1)]
    t, b = moved(dead, R, 0)
    downward(framed(out, (x, 2000), w, 500, (0, t, L, b)), P, dead,
             [f"D{p + 1} " + masked(v, "###0.000 ") for p, v in enumerate(dead)], 100)
    tei_reaction(framed(out, (x, 2800), w, 500, (0, 0, L, R)), s, key, True)
    sur = [eng["Surcharge"][p][i] for p in range(n + 1)]
    t, b = moved(sur, R, 0)
    downward(framed(out, (x, 3600), w, 500, (0, t, L, b)), P, sur, [masked(v, "###0.000 ") for v in sur], 100)
    y = 4400
    if k2007:
        out = ["底版の設計 設計荷重２ 常時" if i == 0 else "底版の設計 設計荷重２ " + second, "40 20"]
        files.append(("LG_302C" if i == 0 else "LG_302D", out))
        xs = s.xs()
        x4 = xs[1]
        bp = [eng["BackPres"][p][i] for p in range(n + 1)]
        top = R / 2
        m = 0.0
        for v in bp:
            if -v > m:
                m = -v
        t = top if top > m else m
        g = framed(out, (x, 200), w, 700, (0, t, L, 0 - (R - t)))
        B = back[i]
        g.poly([(x4, 0), (xs[3], 0), (xs[3], B)], True, 0, 3)
        for j, k in enumerate(s.sections(), 1):
            p = g.fig((xs[k], 0))
            g.arrowg((p[0], p[1] - 100), p, 0)
            slab_label(g, f"Dv{j}=" + masked(bp[j - 1], "##0.000 "), p, 1, 60)
        g = framed(out, (x, 1000), w, 700, (0, 0, L, R))
        F = friction[i]
        g.poly([(x4, 0), (xs[3], 0), (x4, F)], True, 0, 3)
        for j, k in enumerate(s.sections(), 1):
            p = g.fig((xs[k], 0))
            g.arrowg((p[0], p[1] + 100), p, 0)
            slab_label(g, f"Df{j}=" + masked(eng["Friction"][j - 1][i], "##0.000 "), p, 7, 60)
        y = 1800
        if consider_g and i == 0:
            tei_uplift(framed(out, (x, 1800), w, 700, (0, 0, L, R)), s, uplift_g,
                       lambda j, u: f"Pu{j}=" + masked(0.0 - u, "##0.000 "))
            y = 2600
    M = -99999.0
    for p in range(n + 1):
        for name in ("DeadLoad", "GroundReact", "Surcharge"):
            M = max(M, abs(eng[name][p][i]))
    states = [0, 1] if i == 0 else [0]
    for st in states:
        if st == 1:
            y += (1500 if c.positions == 1 else 1100) if k2007 else 800
        g = framed(out, (x, y), w, 500, (0, -M, L, M))
        q = [eng["PdUlt" if st == 0 else "PdSrv"][p][i] for p in range(4)]
        tri = s.triangular(key)
        xb, qb = (s.react[key][2], q[3]) if tri else (pos[n], q[n])
        g.poly([(pos[0], 0), (pos[n], 0), (pos[n], q[n]), (xb, qb), (pos[0], q[0])], True, 0, 3)
        labels = [("Pd" if st == 0 else "Ps") + str(p + 1) + masked(q[p], "###0.000 ") for p in range(n + 1)]
        reserve_arrows(g, P, q[:n + 1], labels, 50, 300)
        crossing(g, s.xs()[1], pos[0], xb, q[0], qb, tri, s.xs()[3], -300, -300)
        section_arrows(g, P, q[:n + 1], labels, 50, 300)
    return files


def slab_case(name, positions, pattern, react, uplift, consider, surcharge):
    c = Case(name, shape=1, base=-3.5, crown=1.0, fill=0.5, rwl=-1.0, teist=1, positions=positions, layers=1)
    return Slab(c, pattern, (24.0, 10.0, 18.0, 10.0), surcharge, react, uplift, consider)


# The fixture cases of the base-slab pages (MemberWholeFigureTest.cpp).
SLAB_CASES = [
    # three sections, normal and seismic; a trapezoidal reaction whose
    # combined load changes its sign, and a triangular one
    ("slab3_seismic", slab_case("slab3_seismic", 1, 1, {16: (150.0, 60.0, NONE), 32: (180.0, NONE, 3.2)},
                                (0.0, 0.0), False, {16: 10.0, 32: 5.0, 64: 0.0})),
    # two sections, wave pull-back with the uplift; both reactions triangles
    ("slab2_pullback", slab_case("slab2_pullback", 0, 2, {16: (120.0, NONE, 3.6), 64: (140.0, NONE, 2.5)},
                                 (25.0, 1.0), True, {16: 10.0, 32: 0.0, 64: 5.0})),
    # two sections, normal case alone: a reaction of 1200 whose label at the
    # sea-side end is wider than its mask and is written whole
    ("slab2_wide", slab_case("slab2_wide", 0, 0, {16: (1200.0, NONE, 3.0)}, (0.0, 0.0), False,
                             {16: 10.0, 32: 0.0, 64: 0.0})),
]


def slab_files():
    files = []
    for name, s in SLAB_CASES:
        keys = [16] + ([32 if s.pattern == 1 else 64] if s.pattern else [])
        for key in keys:
            stem, out = vt_302(s, key)
            files.append((f"{name}_{stem}", out))
    return files


# The limit-state pages: the engine arrays as the test fills them by hand.
LG_CASES = [
    # two sections, older standard: dead load, reaction, surcharge, design
    # loads; a triangular reaction with the crossing inside
    ("lg2", slab_case("lg2", 0, 0, {16: (100.0, NONE, 3.0)}, (0.0, 0.0), False, {16: 0.0, 32: 0.0, 64: 0.0}),
     False, (0.0, 0.0), False, (0.0, 0.0), (0.0, 0.0),
     dict(PosX=[1.0, 4.0, 0.0, 3.0], DeadLoad=[[-30.0, -30.0], [-40.0, -40.0], [0, 0]],
          GroundReact=[[60.0, 0.0], [0.0, 0.0], [0, 0]], Surcharge=[[-10.0, 0.0], [-10.0, 0.0], [0, 0]],
          PdUlt=[[-20.0, 0.0], [-40.0, 0.0], [0, 0], [10.0, 0.0]],
          PdSrv=[[-15.0, 0.0], [-25.0, 0.0], [0, 0], [-5.0, 0.0]],
          BackPres=[[0, 0]] * 3, Friction=[[0, 0]] * 3)),
    # three sections, newer standard with the uplift; a trapezoidal reaction
    ("lg3", slab_case("lg3", 1, 0, {16: (100.0, 40.0, NONE)}, (0.0, 0.0), False, {16: 0.0, 32: 0.0, 64: 0.0}),
     True, (20.0, 1.0), True, (30.0, 0.0), (40.0, 0.0),
     dict(PosX=[1.0, 2.5, 4.0, 4.0], DeadLoad=[[-30.0, -30.0], [-35.0, -35.0], [-40.0, -40.0]],
          GroundReact=[[85.0, 0.0], [62.5, 0.0], [40.0, 0.0]], Surcharge=[[-10.0, 0.0], [-10.0, 0.0], [-10.0, 0.0]],
          PdUlt=[[30.0, 0.0], [10.0, 0.0], [-20.0, 0.0], [-20.0, 0.0]],
          PdSrv=[[20.0, 0.0], [5.0, 0.0], [-10.0, 0.0], [-10.0, 0.0]],
          BackPres=[[0.0, 0.0], [-15.0, 0.0], [-30.0, 0.0]], Friction=[[40.0, 0.0], [20.0, 0.0], [0.0, 0.0]])),
    # two sections, newer standard with the uplift: values wider than their
    # masks (a reaction of 1200, a dead load and a design load of -1000, an
    # uplift of 120 at the first section, a back pressure of 150 at the
    # heel) are written whole, sign included
    ("lg2_wide", slab_case("lg2_wide", 0, 0, {16: (1200.0, NONE, 3.0)}, (0.0, 0.0), False,
                           {16: 0.0, 32: 0.0, 64: 0.0}),
     True, (120.0, 1.0), True, (150.0, 0.0), (40.0, 0.0),
     dict(PosX=[1.0, 4.0, 0.0, 3.0], DeadLoad=[[-1000.0, -1000.0], [-40.0, -40.0], [0, 0]],
          GroundReact=[[800.0, 0.0], [0.0, 0.0], [0, 0]], Surcharge=[[-10.0, 0.0], [-10.0, 0.0], [0, 0]],
          PdUlt=[[-1000.0, 0.0], [-40.0, 0.0], [0, 0], [10.0, 0.0]],
          PdSrv=[[-15.0, 0.0], [-25.0, 0.0], [0, 0], [-5.0, 0.0]],
          BackPres=[[0.0, 0.0], [-150.0, 0.0], [0, 0]], Friction=[[40.0, 0.0], [0.0, 0.0], [0, 0]])),
]


def lg_files():
    files = []
    for name, s, k2007, uplift_g, consider_g, back, friction, eng in LG_CASES:
        for stem, out in lg_302(s, eng, 0, 16, k2007, uplift_g, consider_g, back, friction):
            files.append((f"{name}_{stem}", out))
    return files


# ---------------------------------------------------------------- front-wall pages

class Wall:
    """The front-wall loads of the case: earth pressure in two layers (the
    same in both profiles), residual water of two points per profile, wave
    pull-back of three points."""

    def __init__(self, c, pattern, rw, earth, residual, pull, checks, dynamic=None):
        self.c, self.pattern, self.rw = c, pattern, rw
        self.dynamic = dynamic      # (water level, seismic coefficient, depth), sea water 10.0
        self.earth = earth          # (levels of the four points, intensities)
        self.residual = residual    # profile -> ((z0, z1), (p0, p1))
        self.pull = pull            # ((z0, z1, z2), (p0, p1, p2))
        self.checks = checks        # heights above the slab top

    Z0 = property(lambda self: self.c.base)

    def bounds(self):
        z = self.earth[0]
        return [z[0], z[1], z[3]]

    def e(self, v):
        z, q = self.earth
        b = self.bounds()
        if v > b[0]:
            return 0.0
        if v <= b[-1]:
            return r3(q[3])
        for i in range(2):
            top, bot = b[i], b[i + 1]
            if bot < v <= top:
                return r3((v - top) / (bot - top) * (q[2 * i + 1] - q[2 * i]) + q[2 * i])
        return 0.0

    @staticmethod
    def profile(v, z, q):
        if v > z[0]:
            return 0.0
        if v <= z[-1]:
            return q[-1]
        for i in range(len(z) - 1):
            if z[i + 1] < v <= z[i]:
                return (v - z[i]) / (z[i + 1] - z[i]) * (q[i + 1] - q[i]) + q[i]
        return 0.0

    def r(self, v, key):
        z, q = self.residual[1 if key == 16 else 2]
        x = self.profile(v, z, q)
        return r3(0.0 if x < 0.0001 else x)

    def w(self, v):
        return r3(self.profile(v, *self.pull))

    def pdw(self, z):
        """The dynamic water pressure at level z (Westergaard's formula)."""
        lv, kh, hh = self.dynamic
        yy = lv - z
        if yy < 0.0001:
            return 0.0
        return r3(7.0 / 8.0 * kh * 10.0 * math.sqrt(hh * yy))

    def levels(self):
        return [self.Z0 + self.c.Tt + h for h in self.checks]

    def top_bottom(self):
        hi, lo = self.Z0 + self.c.H, self.Z0
        for z in self.levels() + [self.Z0 + self.c.Tt + NONE] * (4 - len(self.checks)) + self.bounds():
            hi, lo = max(hi, z), min(lo, z)
        return hi - self.Z0, lo - self.Z0

    def reach(self):
        """The chapter's right edge, then widened to every pressure drawn."""
        emax = max(self.earth[1])
        r1, r2 = self.residual[1][1][1], self.residual[2][1][1]
        if self.pattern == 0:
            return emax + r1
        if self.pattern == 1:
            dw = self.pdw(self.Z0) if self.dynamic else 0.0
            return max(emax + r1, emax + max(r1, r2)) + dw
        chapter = emax + self.pull[1][1] + (r1 if self.rw else 0.0)
        return max(chapter, emax + self.pull[1][1] + (max(r1, r2) if self.rw else r1))


def mae_load(out, wl, case):
    F = lambda v: trim(fixed(v, "###0.000"))
    Z0, pattern, rw = wl.Z0, wl.pattern, wl.rw
    second = case == 1 and (pattern == 1 or (pattern == 2 and rw))
    kr = 32 if case == 1 and pattern == 1 else (64 if case == 1 and pattern == 2 and rw else 16)
    runs = not (case != 0 and pattern == 2 and not rw)
    top, bottom = wl.top_bottom()
    right = wl.reach()
    O = (2200, 300)
    g = framed(out, O, 1400, 1400, (0, top, right, bottom))
    E = max(wl.earth[1]) + wl.residual[1][1][1] if case == 0 else right
    XE = g.fig((E, 0))[0]
    xc = XE
    g.textg("土圧", (O[0] + 100, O[1] - 50), 1, 0.0, 70)
    T0 = None
    if runs:
        T0 = (XE + 100, O[1] - 50)
        g.textg("残留水圧", T0, 1, 0.0, 70)
        xc = T0[0] + 350
    dynamic = pattern == 1 and case == 1 and wl.dynamic is not None
    if dynamic:
        g.textg("動水圧", (xc, O[1] - 50), 1, 0.0, 70)
    if pattern == 2 and case == 1:
        g.textg("引波波圧", (xc, O[1] - 50), 1, 0.0, 70)
    g.height((0, top), (0, bottom), -200, fixed(top - bottom, "###0.000"), 2)
    e, r = wl.e, lambda z: wl.r(z, kr)
    b = wl.bounds()
    dims, earth = [b[0]], [b[0]]
    for i in range(2):
        z1, z2 = b[i], b[i + 1]
        p1, p2 = e(z1), e(z2 + 0.0000001)
        g.poly([(p1, z1 - Z0), (p2, z2 - Z0), (0, z2 - Z0), (0, z1 - Z0)], True, 0, 1)
        g.text(" " + F(p1), (0, z1 - Z0), 3, 0.0, 70)
        g.text(" " + F(p2), (0, z2 - Z0), 1, 0.0, 70)
        dims.append(z2)
        earth.append(z2)
    # the residual water's and the pull-back's values on the outlines,
    # written later, take their places first
    reserved = []
    if runs:
        for z in (wl.residual[2 if second else 1][0][1], Z0):
            if r(z) > 0.0001:
                reserved.append((" " + F(r(z)), g.fig((e(z), z - Z0)), 1))
    if pattern == 2 and case == 1:
        sw = (lambda z: e(z) + wl.r(z, 64)) if rw else e
        for n in (1, 2):
            Wn = wl.pull[0][n]
            if wl.w(Wn) > 0.0001:
                reserved.append((F(wl.w(Wn)) + "  ", g.fig((sw(Wn) + wl.w(Wn), Wn - Z0)), 7))
    for text, at, anchor in reserved:
        box = wr.ink_box(text, at, anchor, 0.0, 70)
        if box:
            g.places().append(box)
    for i, z in enumerate(wl.levels()):
        p = e(z)
        at = g.fig((p, z - Z0))
        text = f"PE{i + 1}=" + F(p) + "  "
        # between the wall and the arrow's tail only where it fits there
        # (0.15 of its size clear of the wall), else beyond the tail
        wall = g.fig((0, z - Z0))[0]
        fits = at[0] - wr.bytes932(text) * 35 >= wall + 0.15 * 70
        g.text_clear(text, ([(at, 7), (at, 5)] if fits else []) + [(at, 1), (at, 3)], 0.0, 70)
        g.arrow((p, z - Z0), (0, z - Z0), 1)
    bands = list(earth)
    if runs:
        dims.append(Z0)
        bands.append(Z0)
        zs = wl.residual[2 if second else 1][0]
        bands.append(zs[0])  # the top of the residual profile drawn
        for z in (zs[1], Z0):
            pe, pr = e(z), r(z)
            if pr > 0.0001:
                g.text(" " + F(pr), (pe, z - Z0), 1, 0.0, 70)
                dims.append(z)
                bands.append(z)
        bands = datsort(bands, True)
        for k in range(len(bands) - 1):
            a, bb = bands[k], bands[k + 1] + 0.0001
            ea, eb, ra, rb = e(a), e(bb), r(a), r(bb)
            if ra <= 0.0001 and rb <= 0.0001:
                continue
            g.poly([(ea, a - Z0), (ea + ra, a - Z0), (eb + rb, bb - Z0), (eb, bb - Z0)], False, 0, 1)
        for z in wl.levels():
            rc = wl.r(z, 64 if second else 16)
            P0, P1 = (e(z), z - Z0), (e(z) + rc, z - Z0)
            P2 = g.fig(P1)
            g.textg("  " + F(rc) + " ", (T0[0], P2[1]), 1, 0.0, 70, True)
            if rc > 0.0001:
                g.arrow(P1, P0, 1)
    if pattern == 2 and case == 1:
        W = wl.pull[0]
        s = (lambda z: e(z) + wl.r(z, 64)) if rw else e
        dims += [Z0, W[0]]
        bands += [Z0, W[0]]
        for n in (1, 2):
            if wl.w(W[n]) > 0.0001:
                g.text(F(wl.w(W[n])) + "  ", (s(W[n]) + wl.w(W[n]), W[n] - Z0), 7, 0.0, 70)
                dims.append(W[n])
                bands.append(W[n])
        bands = datsort(bands, True)
        for k in range(len(bands) - 1):
            a, bb = bands[k], bands[k + 1] + 0.0001
            pa, pb = wl.w(a), wl.w(bb)
            if pa <= 0.0001 and pb <= 0.0001:
                continue
            if bb < W[0]:
                g.poly([(s(a), a - Z0), (s(a) + pa, a - Z0), (s(bb) + pb, bb - Z0), (s(bb), bb - Z0)], False, 0, 1)
        for z in wl.levels():
            P0, P1 = (s(z), z - Z0), (s(z) + wl.w(z), z - Z0)
            P2 = g.fig(P1)
            g.textg("  " + F(wl.w(z)) + " ", (xc, P2[1]), 1, 0.0, 70, True)
            if wl.w(z) > 0.0001:
                g.arrow(P1, P0, 1)
    dims += wl.levels()
    dims = datsort(dims, False)
    for k in range(len(dims) - 1):
        g.height((0, dims[k] - Z0), (0, dims[k + 1] - Z0), -100, fixed(dims[k + 1] - dims[k], "###0.000"),
                 6 if k % 2 == 0 else 2)
    if dynamic:
        x0 = e(Z0) + wl.r(Z0, 16)
        hw = wl.dynamic[0] - Z0
        g.poly([(x0, 0), (x0, hw)], False, 0, 1)
        P0 = (x0, hw)
        y = hw - 0.01
        while y >= 0:
            P1 = (x0 + wl.pdw(y + Z0), y)
            g.poly([P0, P1], False, 0, 1)
            P0 = P1
            y += -0.01
        P1 = (x0 + wl.pdw(Z0), 0)
        g.poly([P0, P1], False, 0, 1)
        g.poly([(x0, 0), P1], False, 0, 1)
        for z in wl.levels():
            p = wl.pdw(z)
            P0, P1 = (x0, z - Z0), (x0 + p, z - Z0)
            g.textg(plain(p, 3) + " ", (xc, g.fig(P0)[1]), 1, 0.0, 70, True)
            g.arrow(P1, P0, 1)


def vt_202(wl, case):
    out = ["前壁の設計 設計荷重 常時" if case == 0 else "前壁の設計 設計荷重 " + ("引き波時" if wl.pattern == 2 else "地震時"), "45 18"]
    top, bottom = wl.top_bottom()
    g = Graph(out, (200, 300), 1400, 1400)
    wr.section_vertical(g, wl.c, (0, top, wl.c.dim(3), bottom), 4, 4109, {"v": 0.0, "i": 0.0})
    mae_load(out, wl, case)
    return out


def wall_case(name, pattern, rw, dynamic=None):
    c = Case(name, shape=1, H=7.0, base=0.0, checks=(1.0, 3.5, NONE, NONE))
    return Wall(c, pattern, rw, ((7.0, 3.0, 3.0, 0.0), (0.0, 16.0, 10.0, 25.0)),
                {1: ((5.0, 2.0), (0.0, 10.0)), 2: ((5.0, 2.0), (0.0, 20.0))},
                ((6.0, 4.0, 1.0), (0.0, 5.0, 5.0)), (1.0, 3.5), dynamic)


WALL_CASES = [("wall_seismic", wall_case("wall_seismic", 1, False)),
              ("wall_dynamic", wall_case("wall_dynamic", 1, False, (3.0, 0.2, 10.0))),
              ("wall_pullback", wall_case("wall_pullback", 2, True)),
              ("wall_pullback_dry", wall_case("wall_pullback_dry", 2, False))]


def wall_files():
    files = []
    for name, wl in WALL_CASES:
        for case in (0, 1):
            files.append((f"{name}_VT_202{'A' if case == 0 else 'B'}", vt_202(wl, case)))
    return files


def main():
    scales = {"v": 0.0, "i": 0.0}
    summary = []
    written = []
    for fc in FOOTING_CASES:
        for name, out, w in footing_files(fc, scales):
            written.append((f"{fc['name']}_{name}", out))
            if w is not None:
                summary.append(f"{fc['name']} {name} width {w!r}")
    for name, out, w in counterfort_files(scales):
        written.append((f"cf_{name}", out))
        if w is not None:
            summary.append(f"cf {name} width {w!r}")
    for stem, out in slab_files() + lg_files() + wall_files():
        written.append((stem, out))
    for stem, out in written:
        Graph(out, (0, 0), 1, 1).finish()
        with open(os.path.join(HERE, stem + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(out) + "\n")
    with open(os.path.join(HERE, "summary.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(summary) + "\n")


if __name__ == "__main__":
    main()
