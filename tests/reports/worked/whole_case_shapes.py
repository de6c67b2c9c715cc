#!/usr/bin/env python3
"""Works out the value lines of the allowable-stress chapters for the whole
case of WholeCaseShapeFixture.h under shape type 1 (level footing) and
shape type 3 (no footing): the footing chapter of shape type 1, the
base-slab chapter of shape type 3 and the counterfort chapter that both
share, from the definitions of the checks and the walk down the load faces.

An independent computation for checking the program: it shares no code
with it. It prints the lines that WholeCaseShape1ChaptersTest.cpp and
WholeCaseShape3ChaptersTest.cpp hold.

    python3 whole_case_shapes.py
"""
import math

PI = 3.1415926536  # the program's value of pi


def R(v, unit):
    """Half away from zero; a fraction of 0.499 or more counts as a half."""
    n = math.floor(abs(v / unit) + 0.501)
    return (-n if v < 0 else n) * unit


def up(v, unit):
    """Up to the next unit; less than 0.001 above a whole unit stays."""
    n = v / unit
    return math.ceil(n - 0.001) * unit


def fixed(v, mask):
    """A number right-aligned in the mask's width with its decimals."""
    places = len(mask.split(".")[1]) if "." in mask else 0
    text = f"{R(v, 10 ** -places) if places else R(v, 1):.{places}f}"
    if text.startswith("-") and float(text) == 0:
        text = text[1:]
    return text.rjust(len(mask))


DIA = {3: 12.7, 4: 15.9, 5: 19.1, 6: 22.2, 7: 25.4}  # nominal diameters (mm)
NAME = {3: "D13", 4: "D16", 5: "D19", 6: "D22", 7: "D25"}
BAR_LIMIT = 5  # D19


def slab_face(M, S, h, k1, k2, pitch, cover):
    """Stresses of a slab strip 100 cm wide, n = 15."""
    if k1 < k2:
        k1, k2 = k2, k1
    D1 = DIA[k1]
    D2 = DIA[k2] if k2 > 0 else D1
    dc = up(cover + D1 / 20, 1) if k1 > BAR_LIMIT else cover + 1
    d = h - dc
    As = R((D1 / 20) ** 2 * PI * 500 / pitch + (D2 / 20) ** 2 * PI * 500 / pitch, 0.01)
    U = R(R(D1 / 10 * PI, 1) * 500 / pitch + R(D2 / 10 * PI, 1) * 500 / pitch, 0.01)
    p = R(As / (100 * d), 0.00001)
    k = R(math.sqrt((15 * p) ** 2 + 30 * p) - 15 * p, 0.00001)
    j = R(1 - k / 3, 0.00001)
    ss = R(abs(M) * 1e6 / (As * 100 * j * d * 10), 0.1)
    sc = R(2 * abs(M) * 1e6 / ((d * 10) ** 2 * k * j * 1000), 0.1)
    tau = R(abs(S) * 1000 / (1000 * j * d * 10), 0.01)
    tauo = R(abs(S) * 1000 / (U * 10 * j * d * 10), 0.01)
    names = NAME[k1] + "  " + (NAME[k2] + "  " if k2 > 0 and k2 != k1 else "")
    return dict(M=M, S=S, h=h, dc=dc, d=d, As=As, U=U, p=p, k=k, j=j, ss=ss, sc=sc, tau=tau, tauo=tauo,
                names=names, pitch=pitch)


def stress_block(base, f):
    """Keys base + 1 .. base + 15 of a slab stress page column, and the
    verdicts of σs, σc and τ."""
    t = "  "
    lines = [
        f"{base + 1:03d} " + fixed(f["M"], "#####.000") + t,
        f"{base + 2:03d} " + fixed(f["S"], "#####.000") + t,
        f"{base + 3:03d} " + fixed(100, "######") .rjust(9) + t,
        f"{base + 4:03d} " + fixed(f["h"], "######").rjust(9) + t,
        f"{base + 5:03d} " + fixed(f["dc"], "######").rjust(9) + t,
        f"{base + 6:03d} " + fixed(f["d"], "######").rjust(9) + t,
        f"{base + 7:03d} " + f["names"],
        f"{base + 8:03d} " + fixed(f["pitch"], "####0").rjust(9) + t,
        f"{base + 9:03d} " + fixed(f["As"], "###.00").rjust(9) + t,
        f"{base + 10:03d} " + fixed(f["p"], "#0.00000").rjust(9) + t,
        f"{base + 11:03d} " + fixed(f["k"], "#0.00000").rjust(9) + t,
        f"{base + 12:03d} " + fixed(f["j"], "#0.00000").rjust(9) + t,
        f"{base + 13:03d} " + fixed(f["ss"], "###0.0").rjust(9) + t,
        f"{base + 14:03d} " + fixed(f["sc"], "###0.0").rjust(9) + t,
        f"{base + 15:03d} " + fixed(f["tau"], "##0.00").rjust(9) + t,
    ]
    return lines + [
        # The verdicts against 196.0, 9.0 and 0.90, keys 200 above the
        # stresses: OK within, NG beyond, 鉄筋なし without bars under a moment.
        f"{base + 213:03d} " + ("鉄筋なし" if f["As"] == 0 and f["M"] != 0 else "OK" if f["ss"] <= 196 else "NG"),
        f"{base + 214:03d} " + ("鉄筋なし" if f["As"] == 0 and f["M"] != 0 else "OK" if f["sc"] <= 9 else "NG"),
        f"{base + 215:03d} " + ("OK" if f["tau"] <= 0.9 else "NG"),
    ]


def show(title, lines):
    print(f"// {title}")
    for line in lines:
        print(f'"{line}",')
    print()


# ---------------------------------------------------------------- the case

GAMMA_C = 13.9  # 24.0 - 10.1
BB_SPAN, BA = 3.0, 0.8  # counterfort spacing and overhang (simple beam)
LOAD_FROM_ABOVE = {16: -(10 + 0.5 * GAMMA_C + 1.5 * 18 + 2.0 * 10), 32: -(5 + 0.5 * GAMMA_C + 1.5 * 18 + 2.0 * 10)}


def reaction(key, x, depth):
    p0, p1 = {16: (150, 50), 32: (95, 15)}[key]
    return R(p0 + (p1 - p0) * x / depth, 0.001)


# ---------------------------------------------------------------- footing, shape type 1

def footing_shape1():
    L, h_tip, haunch, depth = 1.0, 0.5, 0.2, 4.0
    self0 = R(GAMMA_C * h_tip, 0.001)
    self1 = R(GAMMA_C * (h_tip + haunch), 0.001)  # the haunch weighs, the level section ignores it
    q = {}
    for key in (16, 32):
        q[key] = (R(reaction(key, 0, depth) - self0, 0.001), R(reaction(key, L, depth) - self1, 0.001))
    M1 = R(L * L * (2 * q[16][0] + q[16][1]) / 6, 0.001)
    M2 = R(L * L * (2 * q[32][0] + q[32][1]) / 6, 0.001)
    M2a = R(M2 / 1.5, 0.001)
    h = h_tip * 100  # level footing: the tip thickness at the root
    e = h / 2 / 100
    xs = L - e
    qs1 = q[16][1] + (q[16][0] - q[16][1]) / L * e
    qs2 = q[32][1] + (q[32][0] - q[32][1]) / L * e
    S1 = R((q[16][0] + qs1) * 0.5 * xs, 0.001)
    S2 = R((q[32][0] + qs2) * 0.5 * xs, 0.001)
    S2a = R(S2 / 1.5, 0.001)
    normal = M1 > M2a
    M, S = (M1, S1) if normal else (M2a, S2a)
    f = slab_face(M, S, h, 6, 5, 150, 8)
    lines = ["$M1 曲げモーメント及びせん断力", "$0  VT_420.pfm       VT_420.PZK", "00  ｐ6", "01  '",
             "$0  VT_420D.PFM", "040 地   震   時",
             "011 " + fixed(q[16][0], "###0.000"), "012 " + fixed(q[16][1], "###0.000"),
             "021 " + fixed(q[32][0], "###0.000"), "022 " + fixed(q[32][1], "###0.000"),
             "013 " + fixed(L, "###0.000"), "014 " + fixed(M1, "###0.000"), "015 " + fixed(S1, "###0.000"),
             "024 " + fixed(M2, "###0.000"), "025 " + fixed(S2, "###0.000"), "026 " + fixed(M2a, "###0.000"),
             "027 " + fixed(S2a, "###0.000"), "018 " + fixed(xs, "###0.000"), "019 " + fixed(qs1, "###0.000"),
             "029 " + fixed(qs2, "###0.000"),
             "030 ※ 以上により" + ("常時" if normal else "地震時") + "で検討する。",
             "$M1 応力度計算", "$1  VT_431.PFM      VT_430.PZK", "$1  VT_441B.PFM",
             "001    196.0", "002      9.0", "003     0.90"]
    lines += [line.rstrip() for line in stress_block(10, f)]
    show("footing, shape type 1 (from the moment page on)", lines)
    show("footing, shape type 1: combined loads", [str(q)])


# ---------------------------------------------------------------- base slab, shape type 3

def base_slab_shape3():
    depth = 3.0
    xs = [0.0, 0.0, depth / 2, depth]  # 0, then sections 1 to 3 (check from the toe)
    upper = [(5, 4, 200), (4, 0, 250), (5, 5, 150)]
    lower = [(4, 0, 250), (5, 0, 200), (6, 0, 200)]
    net = {}
    for key in (16, 32):
        lines = ["00" + str(2 + i) + " " + fixed(reaction(key, x, depth), "###0.000") for i, x in enumerate(xs)]
        net[key] = [R(reaction(key, x, depth) + LOAD_FROM_ABOVE[key], 0.001) for x in xs[1:]]
        show(f"base slab, shape type 3, reactions key {key}", lines)
        show(f"base slab, shape type 3, net loads key {key}", ["%.3f" % v for v in net[key]])
    comparison, moments, up_cols, low_cols = [], [], [], []
    for s in range(3):
        q0, q1 = net[16][s], net[32][s]
        q2 = R(q1 / 1.5, 0.001)
        w = q0 if abs(q2) < abs(q0) else q2
        sign = "＜" if abs(q0) < abs(q2) else ("＞" if abs(q0) > abs(q2) else "＝")
        comparison += ["$0  VT_311.PFM", f"001 断面{'①②③'[s]}", "002 " + fixed(q0, "###0.000"), "003 " + sign,
                       "004 " + fixed(q1, "###0.000"), "005 " + fixed(q2, "###0.000")]
        if w > 0:
            M0, M1 = (BB_SPAN ** 2 - 4 * BA ** 2) * w / 8, -0.5 * w * BA ** 2
            S0, S1 = 0.5 * w * BB_SPAN, -0.5 * w * BB_SPAN
        else:
            M0, M1 = -0.5 * w * BA ** 2, (BB_SPAN ** 2 - 4 * BA ** 2) * w / 8
            S0, S1 = -0.5 * w * BB_SPAN, 0.5 * w * BB_SPAN
        M0, M1, S0, S1 = (R(v, 0.001) for v in (M0, M1, S0, S1))
        moments += ["$0  VT_321B.PFM", f"001 断面{'①②③'[s]}", "002 " + fixed(w, "###0.000"), "003    0.800",
                    "004    3.000", "005 " + fixed(M0, "###0.000"), "006 " + fixed(S0, "###0.000"),
                    "007 " + fixed(M1, "###0.000"), "008 " + fixed(S1, "###0.000")]
        up_cols += stress_block(10 + 20 * s, slab_face(M0, S0, 50, *upper[s], 5))
        low_cols += stress_block(10 + 20 * s, slab_face(M1, S1, 50, *lower[s], 7))
    show("base slab, shape type 3, comparison", comparison)
    show("base slab, shape type 3, moments", moments)
    show("base slab, shape type 3, upper face", up_cols)
    show("base slab, shape type 3, lower face", low_cols)


# ---------------------------------------------------------------- counterfort, both shape types

BB = 2.3  # width one of two counterforts carries: B / 2 = 4.6 / 2
TOP, HC, HB, HA = 0.5, -1.0, -2.0, -3.0  # levels of the face series above the slab
LEVELS = [TOP, HC, HB, HA]
DS_H = 10.0 ** 0.5
GAMMA_W = 10.1


def earth(key, z):
    p0, p1 = {16: (0.0, 35.0), 32: (5.0, 54.0)}[key]
    return p0 + (p1 - p0) * (TOP - z) / 3.5


def water(z):
    return 0.0 if z >= -1.0 else 5.0 * (-1.0 - z)


def arm(c):
    for level in (HC, HB, HA):
        if c > level:
            return R(c - level, 0.001)
    return R(c - HA, 0.001)


def faces(key):
    out = []  # (formula, force, arm, moment, centroid)

    def add(pp, top, bottom, hh1, hh2):
        height = abs(top - bottom)
        c = (2 * hh1 + hh2) / 3
        force = R(pp * 0.5 * height * BB, 0.001)
        y = arm(c)
        text = " 1/2 x" + fixed(pp, "##0.000") + " x" + fixed(height, "##0.000") + " x" + fixed(BB, "#0.000")
        out.append((text, force, y, R(y * force, 0.001), c))

    for T, B in zip(LEVELS, LEVELS[1:]):
        pT, pB = earth(key, T), earth(key, B)
        add(pT, T, B, T, B)
        add(pB, T, B, B, T)
        wT, wB = water(T), water(B)
        if wB > 0.001:
            if wT > 0.001:
                add(wT, T, B, T, B)
            add(wB, T, B, B, T)
    return out


def dousui(level):
    y = 0.0 - level
    pdw = R(7 / 12 * 0.1 * GAMMA_W * DS_H * y ** 1.5, 0.001)
    hdw = R(pdw * BB, 0.001)
    gy = R(0.4 * y, 0.001)
    return pdw, hdw, gy, R(hdw * gy, 0.001)


def counterfort_case(key, dynamic):
    lines, stored = [], {}
    S = M = 0.0
    fl = faces(key)
    sections = [(HC, 0, "Ｃ", 2.0 - 1.0), (HB, 1, "Ｂ", 1.0)]
    n = 0
    for i, (text, h, y, m, c) in enumerate(fl):
        n += 1
        lines += ["$0  VT_511.PFM", "001  " + fixed(n, "#0"), "002 " + text, "003 " + fixed(h, "###0.000"),
                  "004 " + fixed(y, "###0.000"), "005 " + fixed(m, "###0.000")]
        S = R(S + h, 0.001)
        M = R(M + m, 0.001)
        nxt = fl[i + 1][4] if i + 1 < len(fl) else -1e9
        for level, s, name, rise in sections:
            if s in stored or level <= nxt:
                continue
            if dynamic:
                pdw, hdw, gy, mdw = dousui(level)
                lines += ["$0  VT_511.PFM", "001 Ｐdw", "002       " + fixed(pdw, "##0.000") + " x " + fixed(BB, "#0.000"),
                          "003 " + fixed(hdw, "###0.000"), "004 " + fixed(gy, "###0.000"), "005 " + fixed(mdw, "###0.000")]
                stored[s] = (R(S + hdw, 0.001), R(M + mdw, 0.001))
                lines += ["$0  VT_516.PFM", "007 " + fixed(stored[s][0], "###0.000"),
                          "008 " + fixed(stored[s][1], "###0.000")]
            else:
                stored[s] = (S, M)
                lines.append("$0  VT_512.PFM")
            yy = R(M / S, 0.001) if S else 0.0
            e = yy + rise
            Mp = R(e * S, 0.001)
            lines += ["000 " + name + " ", "001 " + fixed(S, "###0.000"), "003 " + fixed(M, "###0.000"),
                      "002 " + fixed(yy, "###0.000"), "005 " + fixed(e, "###0.000"), "006 " + fixed(Mp, "###0.000")]
            M = Mp
    if dynamic:
        pdw, hdw, gy, mdw = dousui(HA)
        lines += ["$0  VT_511.PFM", "001 Ｐdw", "002       " + fixed(pdw, "##0.000") + " x " + fixed(BB, "#0.000"),
                  "003 " + fixed(hdw, "###0.000"), "004 " + fixed(gy, "###0.000"), "005 " + fixed(mdw, "###0.000")]
        stored[2] = (R(S + hdw, 0.001), R(M + mdw, 0.001))
    else:
        stored[2] = (S, M)
    lines += ["$0  VT_513.PFM", "001 " + fixed(stored[2][0], "###0.000"), "002 " + fixed(stored[2][1], "###0.000"), "$H"]
    return lines, stored


def counterfort():
    normal, st0 = counterfort_case(16, False)
    seismic, st1 = counterfort_case(32, True)
    show("counterfort, normal case faces", normal)
    show("counterfort, seismic case faces", seismic)
    show("stored (section C, B, A) normal / seismic", [str(st0), str(st1)])
    comparison = ["$1  VT_520.PFM", "001  常  時 "]
    governing = {}
    for s, name in ((2, "Ａ"), (1, "Ｂ"), (0, "Ｃ")):
        M0, M1 = st0[s][1], st1[s][1]
        M1r = R(M1 / 1.5, 0.001)
        sign = "＜" if M0 < M1r else ("＞" if M0 > M1r else "＝")
        comparison += ["$0  VT_521.PFM", f"001  {name}断面", "002 " + fixed(M0, "###0.000"), "003 " + sign,
                       "004 " + fixed(M1, "###0.000"), "005 " + fixed(M1r, "###0.000")]
        governing[s] = (M0, st0[s][0]) if M1r < M0 else (M1r, R(st1[s][0] / 1.5, 0.001))
    comparison.append("$0  VT_522.PFM")
    show("counterfort, comparison", comparison)

    # Sections Ａ, Ｂ, Ｃ (no 0, 1, 2): L the height above the section,
    # h the horizontal distance from the front face to the back edge.
    H, Tt, back, top_len, Tz, Tf, Sh, Ba, Bb = 4.0, 0.5, 0.5, 0.6, 0.5, 0.4, 0.3, 0.8, 3.0
    v, w = H - Tt - back, 1.9  # rise and run of the back edge
    heights = [0.0 + back, 1.0, 2.0]  # above the slab: foot of the edge, then Ｂ and Ｃ
    t = Tz * 100
    bars = [(7, 4), (6, 4), (5, 3)]
    height_lines, width_lines, reinf, stress = [], [], [], []
    for no in range(3):
        L = H - Tt - (0.0 if no == 0 else heights[no])
        y = Tt + heights[no]
        xedge = top_len + Tz + w * (H - y) / v  # from the front face
        h = R(xedge * 100, 0.1)
        dc = 8.0
        d = R(h - dc, 0.1)
        height_lines.append(f"00{no + 2} d{no + 1} = " + fixed(h, "##0.0") + " - " + fixed(dc, "#0.0") + " = "
                            + fixed(d, "##0.0") + "  (cm)")
        b1, bs, Lp = (Tf / 2 + Ba) * 100, Sh * 100, 2 * L * 100
        r1, Lpp = b1 + bs + Lp / 8, (Bb - Tf) * 100
        r2 = b1 + Lpp / 2
        be = R(min(r1, r2), 0.1)
        width_lines += ["$0  VT_526E.PFM", f"00  be{no + 1}", "02  " + fixed(Lp, "##0.0"), "03  " + fixed(Lpp, "##0.0"),
                        "04  " + fixed(b1, "##0.0"), "05  " + fixed(bs, "#0.0"), "06  " + fixed(r1, "##0.0"),
                        "07  " + fixed(r2, "##0.0"), "08  " + fixed(be, "##0.0")]
        M, S = governing[2 - no]
        kind, count = bars[no]
        As = R((DIA[kind] / 20) ** 2 * PI * count, 0.01)
        Asp = R(As * v / math.sqrt(v * v + w * w), 0.01)
        req = R(M * 100000 / (196 * 100 * (d - t / 2)), 0.001)
        x = R((t * t * be + 30 * Asp * d) / (2 * (be * t + 15 * Asp)), 0.01)
        assert x < t, "rectangular section expected"
        p = R(Asp / (d * be), 0.00001)
        k = R(math.sqrt(30 * p + (15 * p) ** 2) - 15 * p, 0.00001)
        j = R(1 - k / 3, 0.00001)
        ss = R(M * 1e6 / (Asp * 100 * j * d * 10), 0.1)
        sc = R(2 * M * 1e6 / (k * j * be * 10 * (10 * d) ** 2), 0.1)
        tau = R(S * 1000 / (Tf * 100 * 10 * j * d * 10), 0.01)
        kr = 20 * no
        reinf += [f"{kr + 11:03d} " + fixed(M, "#####.000"), f"{kr + 13:03d} " + fixed(d, "    ##0.0"),
                  f"{kr + 15:03d} " + fixed(req, "  ##0.000"), f"{kr + 16:03d} " + NAME[kind],
                  f"{kr + 17:03d} " + fixed(count, "##0"), f"{kr + 26:03d} ---", f"{kr + 27:03d} ---",
                  f"{kr + 28:03d} ---", f"{kr + 29:03d} ---", f"{kr + 18:03d} " + fixed(As, "   ##0.00"),
                  f"{kr + 19:03d} " + fixed(v, "   ##0.00"), f"{kr + 20:03d} " + fixed(w, "   ##0.00"),
                  f"{kr + 21:03d} " + fixed(Asp, "  ##0.000"), f"{kr + 22:03d} " + fixed(be, "   ####.0"),
                  f"{kr + 24:03d} " + fixed(x, "##0.00"), f"{kr + 25:03d} ＜"]
        ks = 30 * no
        stress += [f"{ks + 11:03d} " + fixed(M, "#####.000"), f"{ks + 12:03d} " + fixed(S, "#####.000"),
                   f"{ks + 13:03d} " + fixed(be, "  ####0.0"), f"{ks + 26:03d} " + fixed(Tf * 100, "  ####0.0"),
                   f"{ks + 27:03d} " + fixed(t, "  ####0.0"), f"{ks + 14:03d} " + fixed(h, "  ####0.0"),
                   f"{ks + 15:03d} " + fixed(dc, "  ####0.0"), f"{ks + 16:03d} " + fixed(d, "  ####0.0"),
                   f"{ks + 17:03d} " + NAME[kind], f"{ks + 18:03d} " + fixed(count, "##0"),
                   f"{ks + 30:03d} ---", f"{ks + 31:03d} ---", f"{ks + 32:03d} ---", f"{ks + 33:03d} ---",
                   f"{ks + 19:03d} " + fixed(Asp, "   ###.00"), f"{ks + 20:03d} " + fixed(p, " #0.00000"),
                   f"{ks + 21:03d} " + fixed(k, " #0.00000"), f"{ks + 22:03d} " + fixed(j, " #0.00000"),
                   f"{ks + 23:03d} " + fixed(ss, "   ###0.0"), f"{ks + 24:03d} " + fixed(sc, "   ###0.0"),
                   f"{ks + 25:03d} " + fixed(tau, "   ##0.00")]
    show("counterfort, effective heights", height_lines)
    show("counterfort, effective widths", width_lines)
    show("counterfort, reinforcement page", reinf)
    show("counterfort, stress page", stress)


if __name__ == "__main__":
    footing_shape1()
    base_slab_shape3()
    counterfort()
