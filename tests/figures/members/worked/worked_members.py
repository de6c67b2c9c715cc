#!/usr/bin/env python3
"""Works out, from the drawing rules and the fixture values, the figure
records that the footing and counterfort figures must write for the cases
of MemberWholeFigureTest.cpp, and writes them as the expected files of that
test.

An independent computation for checking the program: it shares no code
with it. The cross-section under the footing diagrams and behind the
counterfort overlays comes from the block drawings' own worked records
(../../block/worked/worked_records.py); everything else is worked out here
from the figure rules, the design values from their definitions.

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
from worked_records import Graph, Case, NONE, PI, field, fixed, round_unit  # noqa: E402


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
        g.text(p[2], (800, 450), 3, 0.0, 100)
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
    for k in range(n):
        Y = Tt + cf.z(k)
        if kind == "heights":
            h = values[k][7] / 100
            g.poly([(xF, Y), (xF + h, Y)], True, 0, 1)
            g.text(f" (h{k + 1}=" + masked(h * 100, "###0.0").strip() + ")", (xC, Y), 3, 0.0, 70)
            continue
        x0 = xC if kind == "section" else xF
        g.poly([(x0, Y), (x0 + a[k], Y), (x0 + a[k] * cs * cs, Y + a[k] * cs * sn)], True, 0, 1)
        m1, m2 = (x0 + alpha, Y), (x0 + alpha * cs, Y + alpha * sn)
        g.oblique(m1, m2, 0, "", 0)
        g.text("α", ((m1[0] + m2[0]) / 2, (m1[1] + m2[1]) / 2), 2, 0.0, 70)
        head = f" (a{k + 1}=" if kind == "section" else " ("
        g.text(head + masked(a[k] * 100, "###0.0").strip() + ")", (x0, Y), 3, 0.0, 70)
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
        cap = "フーチングの設計 設計荷重 常時" if j == 0 else "フーチングの設計 設計荷重 地震時"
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
    for stem, out in written:
        with open(os.path.join(HERE, stem + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(out) + "\n")
    with open(os.path.join(HERE, "summary.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(summary) + "\n")


if __name__ == "__main__":
    main()
