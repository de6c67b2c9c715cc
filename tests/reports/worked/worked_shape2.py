#!/usr/bin/env python3
"""Works out, from the formulas of the allowable-stress checks and the
chapter layouts, the report chapters 2, 3, 5 and 6 of the whole case with an
inclined front wall (shape type 2) that WholeCaseShape2ChaptersTest.cpp
writes, and stores them as the expected files of that test.

An independent computation for checking the program: it shares no code
with it. The case is the allowable-stress whole case (vertical wall,
shape type 0) with the front wall leaning back: 前壁水平距離 0.6 m over
全高さ - 前壁鉛直部高 = 4.0 - 1.0 = 3.0 m, and no footing.

    python3 worked_shape2.py        (writes the shape2_*.txt files beside it)
"""
import math
import os
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))
PI = 3.1415926536  # the program's constant
NONE = 1e-10


# ---------------------------------------------------------------- numbers

def R(v, unit):
    """RoundToUnit mode 0 under the half-up rule: floor(|v/unit| + 0.501)."""
    x = abs(v / unit)
    n = math.floor(x + 0.501)
    return (-n if v < 0 else n) * unit


def up(v, unit):
    """RoundToUnit mode 2: floor(|v/unit| - 0.001) + 1."""
    x = abs(v / unit)
    n = math.floor(x - 0.001) + 1
    return (-n if v < 0 else n) * unit


def fixed(v, mask):
    """FormatFixed: rounded half away from zero to the mask's decimals,
    right-aligned in the mask's width (trailing blanks of the mask kept);
    no zero before the point where the mask has none there."""
    core = mask.rstrip(" ")
    trail = len(mask) - len(core)
    places = len(core.split(".")[1]) if "." in core else 0
    d = Decimal(f"{v:.12g}").quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    text = f"{abs(d):.{places}f}"
    if "." in core and core.split(".")[0][-1:] == "#" and text.startswith("0."):
        text = text[1:]
    if d < 0:
        text = "-" + text
    return (text + " " * trail).rjust(len(mask))


def plain(v, fmt):
    """FormatVar with a mask such as "0.00", "#0.000": no fixed width."""
    places = len(fmt.split(".")[1]) if "." in fmt else 0
    d = Decimal(f"{v:.12g}").quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    return ("-" if d < 0 else "") + f"{abs(d):.{places}f}"


def line(v, a, b):
    """The value at v of the line through the points a and b."""
    return a[1] + (b[1] - a[1]) * (v - a[0]) / (b[0] - a[0])


# ---------------------------------------------------------------- bars

DIA = {0: 0, 3: 12.7, 4: 15.9, 5: 19.1, 6: 22.2, 7: 25.4}
NAME = {0: "   ", 3: "D13", 4: "D16", 5: "D19", 6: "D22", 7: "D25"}
BAR_LIMIT = 5  # D19


def rect_section(M, S, h, k1, k2, pitch, cover):
    """The stresses of one face of a strip 100 cm wide, n = 15."""
    b, n = 100, 15
    if k1 < k2:
        k1, k2 = k2, k1
    D1 = DIA[k1]
    D2 = DIA[k2] if k2 > 0 else D1
    dc = up(cover + D1 / 20, 1) if k1 > BAR_LIMIT else cover + 1
    d = h - dc
    if pitch:
        As = (D1 / 20) ** 2 * PI * 500 / pitch + (D2 / 20) ** 2 * PI * 500 / pitch
        U = R(D1 / 10 * PI, 1) * 500 / pitch + R(D2 / 10 * PI, 1) * 500 / pitch
    else:
        As = U = 0
    As, U = R(As, 0.01), R(U, 0.01)
    p = R(As / (b * d), 0.00001)
    k = R(math.sqrt((n * p) ** 2 + 2 * n * p) - n * p, 0.00001)
    j = R(1 - k / 3, 0.00001)
    ss = R(abs(M) * 1e6 / (As * 100 * j * d * 10), 0.1) if As * j * d else 0
    sc = R(2 * abs(M) * 1e6 / ((d * 10) ** 2 * k * j * b * 10), 0.1) if k * j * d else 0
    tau = R(abs(S) * 1000 / (b * 10 * j * d * 10), 0.01)
    to = R(abs(S) * 1000 / (U * 10 * j * d * 10), 0.01) if U else 0
    return dict(M=M, S=S, b=b, h=h, dc=dc, d=d, As=As, U=U, p=p, k=k, j=j, ss=ss, sc=sc, tau=tau, to=to)


def bar_text(k1, k2):
    a, b = max(k1, k2), min(k1, k2)
    if a == b or b < 1:
        return NAME[a] + "  "
    return NAME[a] + "  " + NAME[b] + "  "


# ---------------------------------------------------------------- the case

B, H, Tt, Ldepth, Tz = 4.6, 4.0, 0.5, 3.0, 0.5  # B = Bb + 2 Ba
Lz, Ha = 0.6, 1.0
Bb, Ba = 3.0, 0.8
INSTALL = -3.5
FILL = 0.5
RWL = -1.0
GAMMA_SLAB = 24.0 - 10.1
GAMMA_WET, GAMMA_SUB, GAMMA_W = 18.0, 10.0, 10.1
SURCHARGE = {16: 10.0, 32: 5.0}
KH, HH, DSLV = 0.1, 10.0, 0.0
SIGMA = dict(sa=196.0, ca=9.0, ta=0.9)
COVER_OUT, COVER_IN, COVER_TOP, COVER_BOTTOM = 7.0, 5.0, 5.0, 7.0

# inclination of the front wall from the vertical: θ from the horizontal
# is atan(3.0 / 0.6); ψ = π/2 - θ
THETA = math.atan((H - Ha) / Lz)
PSI = PI / 2 - THETA
COS = math.cos(PSI)

# earth pressure: one layer from 0.5 down to -3.0 (kN/m2)
EARTH = {16: (0.5, 0.0, -3.0, 35.0), 32: (0.5, 5.0, -3.0, 54.0)}


def earth(y, key):
    t, pt, b, pb = EARTH[key]
    return R(line(y, (t, pt), (b, pb)), 0.001) if b < y <= t else 0.0


def residual(y):
    return R(line(y, (-1.0, 0.0), (-3.0, 10.0)), 0.001) if -3.0 <= y <= -1.0 else 0.0


def dynamic(y):
    depth = DSLV - y
    return depth, R(7 / 8 * KH * GAMMA_W * math.sqrt(HH * depth), 0.001)


# ---------------------------------------------------------------- front wall

FW_POS = [0.5, 2.0]  # heights above the slab of positions 0 and 1
FW_LAND = [(6, 5, 200), (5, 0, 250)]
FW_SEA = [(4, 0, 250), (5, 4, 300)]


def front_wall(k):
    y = FW_POS[k] + INSTALL + Tt
    qN = earth(y, 16) + residual(y)
    depth, pdw = dynamic(y)
    qE = earth(y, 32) + residual(y) + pdw
    wN, wE = R(COS * qN, 0.001), R(COS * qE, 0.001)
    w = R(wN if wE / 1.5 < wN else wE / 1.5, 0.001)
    M1 = (Bb ** 2 - 4 * Ba ** 2) * w / 8
    M0 = -0.5 * w * Ba ** 2
    if M1 < 0:
        M0, M1 = min(M0, M1), 0
    S1, S0 = 0.5 * w * Bb, -0.5 * w * Bb
    M0, M1, S0, S1 = (R(v, 0.001) for v in (M0, M1, S0, S1))
    land = rect_section(M0, S0, Tz * 100, *FW_LAND[k], COVER_IN)
    sea = rect_section(M1, S1, Tz * 100, *FW_SEA[k], COVER_OUT)
    return dict(y=y, qN=qN, qE=qE, wN=wN, wE=wE, w=w, depth=depth, pdw=pdw, faces=(land, sea))


# ---------------------------------------------------------------- base slab

POS = [0.0, 0.0, Ldepth / 2, Ldepth]  # toe, ① (front face, TeiSt 1), ②, ③
REACTION = {16: (150.0, 50.0), 32: (95.0, 15.0)}
SLAB_UP = [(5, 4, 200), (4, 0, 250), (5, 5, 150)]
SLAB_DOWN = [(4, 0, 250), (5, 0, 200), (6, 0, 200)]


def reaction(x, key):
    a, b = REACTION[key]
    return R(line(x, (0.0, a), (Ldepth, b)), 0.001)


SLAB = -GAMMA_SLAB * Tt
ABOVE, BELOW = FILL - RWL, RWL - (INSTALL + Tt)  # wet and submerged soil heights


def load_from_above(np_, key, three=True):
    """The load from above of section number np_ (the running number of
    the section, 0 at ①): the slab alone at ① (the inclined wall stands
    over it: no backfill and no surcharge), the mean of the full load and
    the slab weight at the middle one of three sections."""
    q = SLAB
    if np_ > 0:
        q -= SURCHARGE[key] + ABOVE * GAMMA_WET + BELOW * GAMMA_SUB
    if three and np_ == 1:
        q = (SLAB + q) / 2
    return R(q, 0.001)


def net(np_, x, key, three=True):
    return R(reaction(x, key) - abs(load_from_above(np_, key, three)), 0.001)


def base_slab(np_, three=True):
    """Section np_ in the order of the printed sections; with two
    sections the second is the heel and takes the bars of entry 1."""
    x = POS[np_ + 1] if three else POS[1 + 2 * np_]
    q0, q1 = net(np_, x, 16, three), net(np_, x, 32, three)
    q2 = R(q1 / 1.5, 0.001)
    w = q0 if abs(q2) < abs(q0) else q2
    if w > 0:
        M0, M1 = (Bb ** 2 - 4 * Ba ** 2) * w / 8, -0.5 * w * Ba ** 2
        S0, S1 = 0.5 * w * Bb, -0.5 * w * Bb
    else:
        M0, M1 = -0.5 * w * Ba ** 2, (Bb ** 2 - 4 * Ba ** 2) * w / 8
        S0, S1 = -0.5 * w * Bb, 0.5 * w * Bb
    M0, M1, S0, S1 = (R(v, 0.001) for v in (M0, M1, S0, S1))
    upper = rect_section(M0, S0, Tt * 100, *SLAB_UP[np_], COVER_TOP)
    lower = rect_section(M1, S1, Tt * 100, *SLAB_DOWN[np_], COVER_BOTTOM)
    return dict(x=x, q0=q0, q1=q1, q2=q2, w=w, faces=(upper, lower))


# ---------------------------------------------------------------- pages

L = "###0.000"
CIRCLED = "①②③④"


def sign(a, b):
    a, b = float(fixed(a, L)), float(fixed(b, L))
    return "＜" if a < b else ("＞" if a > b else "＝")


def stress_page(letter, side, columns, seven_char_pitch=False):
    out = ["$1  VT_241" + letter + ".PFM", "010 " + side,
           "001 " + fixed(SIGMA["sa"], "   ##0.0  "), "002 " + fixed(SIGMA["ca"], "   ##0.0  "),
           "003 " + fixed(SIGMA["ta"], "  ##0.00  ")]
    for c, (f, bars) in enumerate(columns):
        key = lambda r: f"{20 * c + r:03d} "
        pitch_mask = "####0  " if seven_char_pitch else "    ####0  "
        out += [key(11) + fixed(f["M"], "#####.000  "), key(12) + fixed(f["S"], "#####.000  "),
                key(13) + fixed(f["b"], "   ######  "), key(14) + fixed(f["h"], "   ######  "),
                key(15) + fixed(f["dc"], "   ######  "), key(16) + fixed(f["d"], "   ######  "),
                key(17) + bar_text(bars[0], bars[1]), key(18) + fixed(bars[2], pitch_mask),
                key(19) + fixed(f["As"], "   ###.00  "), key(20) + fixed(f["p"], " #0.00000  "),
                key(21) + fixed(f["k"], " #0.00000  "), key(22) + fixed(f["j"], " #0.00000  "),
                key(23) + fixed(f["ss"], "   ###0.0  "), key(24) + fixed(f["sc"], "   ###0.0  "),
                key(25) + fixed(f["tau"], "   ##0.00  ")]
        # The verdicts, keys 200 above the stresses they judge: within the
        # allowable stress OK, beyond it NG; no bars under a moment 鉄筋なし.
        judge = lambda v, a: "OK" if v <= a else "NG"
        no_bars = f["As"] == 0 and f["M"] != 0
        out += [key(223) + ("鉄筋なし" if no_bars else judge(f["ss"], SIGMA["sa"])),
                key(224) + ("鉄筋なし" if no_bars else judge(f["sc"], SIGMA["ca"])),
                key(225) + judge(f["tau"], SIGMA["ta"])]
    return out


def moment_block(page, c, w, faces):
    return [page, "001 断面" + CIRCLED[c], "002 " + fixed(w, L), "003 " + fixed(Ba, L), "004 " + fixed(Bb, L),
            "005 " + fixed(faces[0]["M"], L), "006 " + fixed(faces[0]["S"], L),
            "007 " + fixed(faces[1]["M"], L), "008 " + fixed(faces[1]["S"], L)]


STAMP = "  26  12  12  09  05  07        無題"


def chapter2():
    fw = [front_wall(k) for k in range(2)]
    out = ["前壁の設計", STAMP, "$M0 前壁の設計", "$1  1行.pfm", "$M1 設計荷重", "$0  1行.pfm"]
    theta_deg = PSI * 180 / PI
    for i, key in ((0, 16), (1, 32)):
        if i == 0:
            out += ["$0  VT_202.PFM      VT_202A.PZK", "001 ａ）常時"]
        else:
            out += ["$1  VT_202.PFM      VT_202B.PZK", "001 ｂ）地震時"]
        out.append("$0  VT_203.PFM")
        t, _, b, _ = EARTH[key]
        for k, f in enumerate(fw):
            out += ["$0  VT_204.PFM", f"001 ＰE{k + 1}＝", "002 " + fixed(t - b, L),
                    "003 " + fixed(EARTH[key][3], L), "004 " + fixed(earth(t, key), L),
                    "005 " + fixed(t - f["y"], L), "006 " + fixed(earth(t, key), L),
                    "007 " + fixed(earth(f["y"], key), L)]
        if i == 1:
            out.append("$0  VT_205E.PFM")
            for k, f in enumerate(fw):
                out += ["$0  VT_206E.PFM        VT_206E.PZK", f"001 Ｐdw{k + 1}", "002 " + plain(KH, "0.00"),
                        "003 " + fixed(GAMMA_W, "#0.00"), "004 " + fixed(HH, "#0.000"),
                        "005 " + fixed(f["depth"], "#0.000"), "006 " + fixed(f["pdw"], "##0.000")]
        out.append("$0  VT_205D.PFM" if i == 1 else "$0  VT_205A.PFM")
        for k, f in enumerate(fw):
            out += ["$0  VT_206D.PFM" if i == 1 else "$0  VT_206A.PFM", "001 Ｐ" + CIRCLED[k],
                    f"002 ＰE{k + 1}", f"003 Ｐω{k + 1}", "004 " + fixed(earth(f["y"], key), L),
                    "005 " + fixed(residual(f["y"]), L), "006 " + fixed(f["qE"] if i else f["qN"], L),
                    f"007 Ｐdw{k + 1}", "008 " + fixed(f["pdw"], "##0.000")]
        # the inclined wall: the totals and their components normal to it
        out.append("$0  VT_207.PFM")
        for k, f in enumerate(fw):
            out += ["$0  VT_208.PFM", "001 Ｐ" + CIRCLED[k], "002 " + fixed(f["qE"] if i else f["qN"], L),
                    "003 " + fixed(theta_deg, "#0.000"), "004 " + fixed(f["wE"] if i else f["wN"], L)]
    out.append("$1  VT_210.PFM")
    for k, f in enumerate(fw):
        pr = R(f["wE"] / 1.5, 0.001)
        out += ["$0  VT_211.PFM", "001 断面" + CIRCLED[k], "002 " + fixed(f["wN"], L), "003 " + sign(f["wN"], pr),
                "004 " + fixed(f["wE"], L), "005 " + fixed(pr, L)]
    out += ["$0  VT_212.PFM", "$0  2行.pfm", "$M1 曲げモーメント及びせん断力", "$0  VT_215B.PFM     VT_215.PZK",
            "$0  VT_220B.PFM", "$H  VT_220B.PFM"]
    for k, f in enumerate(fw):
        out += moment_block("$0  VT_221B.PFM", k, f["w"], f["faces"])
    out += ["$H", "$M1 応力度計算", "$1  VT_231.PFM      VT_230.pzk"]
    out += stress_page("B", "《 陸 側 》", [(f["faces"][0], FW_LAND[k]) for k, f in enumerate(fw)])
    out += stress_page("B", "《 海 側 》", [(f["faces"][1], FW_SEA[k]) for k, f in enumerate(fw)], True)
    return out, fw


def chapter3(three=True):
    count = 3 if three else 2
    bs = [base_slab(n, three) for n in range(count)]
    out = ["底版の設計", STAMP, "$M0 底版の設計", "$1  1行.pfm", "$M1 設計荷重", "$0  0行.pfm"]
    for i, key in ((0, 16), (1, 32)):
        fig = "VT_302a.PZK" if i == 0 else "VT_302b.PZK"
        out += [("$0  VT_3023a.PFM    " if three else "$0  VT_3022a.PFM    ") + fig, "001 ａ）常時" if i == 0 else "001 ｂ）地震時",
                "050 W=" + fixed(SURCHARGE[key], L)]
        out += [f"00{2 + k} " + fixed(reaction(POS[k], key), L) for k in range(4)]
        ground = FILL - RWL  # the fill is level: 地表面高さ - R.W.L everywhere
        out += ["006 " + fixed(SURCHARGE[key], "##0.000"), "007 " + fixed(GAMMA_WET, "#0.00"),
                "008 " + fixed(GAMMA_SUB, "#0.00"), "009 " + fixed(RWL - INSTALL - Tt, "#0.000"),
                "010 " + fixed(GAMMA_SLAB, "#0.00"),
                # the slab stands below R.W.L: its concrete is named buoyant
                "012 " + ("鉄筋コンクリート" if INSTALL >= RWL else "鉄筋コンクリート（水中）"),
                "011 " + fixed(Tt, "#0.00"),
                "020 " + fixed(ground, "#0.000"), "022 " + fixed(ground, "#0.000"),
                "024 " + fixed(ground, "#0.000")]
        slab = plain(Tt, "0.00") + "x" + plain(GAMMA_SLAB, "#0.00")
        layers = ("   " + " + " + plain(ABOVE, "#0.000") + "x" + plain(GAMMA_WET, "#0.00") + " + " +
                  plain(BELOW, "#0.000") + "x" + plain(GAMMA_SUB, "#0.00"))
        q = [load_from_above(n, key, three) for n in range(count)]
        total = lambda m, v: f"{m}     = " + plain(v, "###0.000") + "   (kN/m$U2$Z)"
        # q acts downwards: the sum of its terms in brackets after the sign
        heel = "-(" + fixed(SURCHARGE[key], "##0.000").lstrip() + " + " + slab
        out += ["60  q1 = -(" + slab + ")", total(61, q[0])]
        if three:
            out += ["63  q2 = (q1 + q3) / 2", total(64, q[1]), "66  q3 = " + heel, "67  " + layers + ")",
                    total(68, q[2])]
        else:
            out += ["63  q2 = " + heel, "64  " + layers + ")", total(65, q[1])]
        out += ["021 " + fixed(abs(q[0]), L), "023 " + fixed(abs(q[1]), L), "025 " + fixed(abs(q[-1]), L)]
        nets = [s["x"] for s in bs]
        nets = [net(n, x, key, three) for n, x in enumerate(nets)]
        if not three:
            # no check section in the middle: its row shows the reaction
            # there less section ②'s |q|, and the net load those give
            nets.insert(1, R(reaction(POS[2], key) - abs(q[1]), 0.001))
        out += [f"02{6 + n} " + fixed(v, L) for n, v in enumerate(nets)]
    out.append("$1  VT_310.PFM")
    for n, s in enumerate(bs):
        out += ["$0  VT_311.PFM", "001 断面" + CIRCLED[n], "002 " + fixed(s["q0"], L),
                "003 " + sign(abs(s["q0"]), abs(s["q2"])), "004 " + fixed(s["q1"], L), "005 " + fixed(s["q2"], L),
                # the magnitudes the sign compares
                "006 " + fixed(abs(s["q0"]), L), "007 " + fixed(abs(s["q1"]), L), "008 " + fixed(abs(s["q2"]), L)]
    out += ["$0  VT_312.PFM", "$0  2行.pfm", "$M1 曲げモーメント及びせん断力",
            "$0  VT_315B.PFM     VT_315.PZK", "$0  VT_320B.PFM", "$H  VT_320B.PFM"]
    for n, s in enumerate(bs):
        out += moment_block("$0  VT_321B.PFM", n, s["w"], s["faces"])
    out += ["$H", "$1  VT_331.PFM      VT_330.PZK"]
    letter = "C" if three else "B"
    out += stress_page(letter, "《 上 側 》", [(s["faces"][0], SLAB_UP[n]) for n, s in enumerate(bs)])
    out += stress_page(letter, "《 下 側 》", [(s["faces"][1], SLAB_DOWN[n]) for n, s in enumerate(bs)])
    return out, bs


JOINT_BARS = [(4, 3, 250), (3, 0, 150)]


def chapter6(fw, bs):
    out = ["抜け出しの検討", STAMP, "$M0 抜け出しに対する検討", "$1  1行.pfm", "$0  VT_602.PFM",
           "001 " + fixed(SIGMA["sa"], "  ###0.0")]
    # front wall: the largest design load turned back from normal to the
    # wall; base slab: the most negative design load, as a magnitude
    loads = [max(abs(f["w"]) for f in fw) / COS, abs(min([0.0] + [s["w"] for s in bs]))]
    for k, p in enumerate(loads):
        width = B * 0.5
        T = R(p * width, 0.001)
        req = R(T / SIGMA["sa"] * 10, 0.01)
        k0, k1, pitch = JOINT_BARS[k]
        count = round(1000 / pitch * 2)
        As = R((DIA[k0] / 20) ** 2 * PI * count, 0.01)
        ss = R(T / As * 10, 0.1)
        key = lambda r: f"{20 * k + r:03d} "
        text = NAME[k0] + "  " + NAME[k1] if k1 >= 1 and k1 != k0 else NAME[k0]
        out += [key(11) + fixed(p, " ##0.000"), key(12) + fixed(width, " ##0.000"), key(13) + fixed(T, " ##0.000"),
                key(14) + fixed(req, " ###0.00"), key(17) + fixed(2, "     ##0"), key(18) + fixed(count, "     ##0"),
                key(19) + fixed(As, " ###0.00"), key(20) + fixed(ss, "###0.0"), key(15) + text,
                key(16) + fixed(pitch, "   ####0"), key(21) + ("＜" if ss < SIGMA["sa"] else "＞" if ss > SIGMA["sa"] else "＝"),
                key(23) + ("NG" if ss > SIGMA["sa"] else "OK")]
    return out


# ---------------------------------------------------------------- counterfort

CF_B, CF_C = 1.0, 2.5  # heights of sections Ｂ and Ｃ above the slab
CF_BARS = [[(7, 4), (6, 2), (0, 0)], [(7, 4), (0, 0), (0, 0)], [(7, 4), (0, 0), (0, 0)]]  # Ａ, Ｂ, Ｃ
COVER_CF = {6: 8.0, 7: 12.0, 9: 16.0}
Tf, Sh = 0.4, 0.3
BB = B / 2  # width one of the two counterforts carries
SLAB_TOP = INSTALL + Tt
HA, HB, HC = SLAB_TOP, SLAB_TOP + CF_B, SLAB_TOP + CF_C
RESIDUAL_BOTTOM = -3.0  # point 1 of the residual water profile: a change level
# where the residual water begins (point 0): a level of its own inside the
# series, so that its faces follow the profile
RESIDUAL_KINK = -1.0


def faces(key):
    """The load faces of one case from the top down: (kind, intensity,
    hh1, hh2, load type), by intervals between the change levels."""
    levels = {round(v, 5) for v in (EARTH[key][0], EARTH[key][2], INSTALL, RESIDUAL_BOTTOM, HA, HB, HC)}
    if min(levels) < RESIDUAL_KINK < max(levels):
        levels.add(RESIDUAL_KINK)
    levels = sorted(levels, reverse=True)
    out = []
    for T, Bt in zip(levels, levels[1:]):
        if not T - 0.000001 > HA:
            continue
        pT, pB = earth(T, key), earth(Bt + 0.00000001, key)
        if abs(pB - earth(Bt, key)) <= 0.001001:
            pB = earth(Bt, key)
        out += [(3, pT, T, Bt), (3, pB, Bt, T)]
        wT, wB = residual(T), residual(Bt)
        if wB > 0.001:
            if wT != wB:
                if wT > 0.001:
                    out.append((3, wT, T, Bt))
                out.append((3, wB, Bt, T))
            else:
                out.append((4, wB, Bt, T))
    return out


def face_values(f):
    cc, pp, h1, h2 = f
    height = abs(h1 - h2)
    c = (h1 + h2) / 2 if cc == 4 else (2 * h1 + h2) / 3
    arm = c - HC if c > HC else (c - HB if c > HB else c - HA)
    force = R(pp * height * BB if cc == 4 else pp * 0.5 * height * BB, 0.001)
    y = R(arm, 0.001)
    head = "      " if cc == 4 else " 1/2 x"
    text = head + fixed(pp, "##0.000") + " x" + fixed(height, "##0.000") + " x" + fixed(BB, "#0.000")
    return dict(centroid=c, h=force, y=y, M=R(y * force, 0.001), text=text)


def dousui(level):
    y = DSLV - level
    pdw = R(7 / 12 * KH * GAMMA_W * math.sqrt(HH) * y ** 1.5, 0.001)
    hdw = R(pdw * BB, 0.001)
    gy = R(2 / 5 * y, 0.001)
    return pdw, hdw, gy, R(hdw * gy, 0.001)


def counterfort_case(j, key):
    """The face rows and section summaries of one case, and the stored
    forces {section index: (S, M)} (0 Ｃ, 1 Ｂ, 2 Ａ)."""
    fs = [face_values(f) for f in faces(key)]
    assert len(fs) < 13
    out, stored = [], {}
    S = M = 0.0
    passed = set()
    water = j == 1

    def water_row(level):
        pdw, hdw, gy, mdw = dousui(level)
        # the row, then Pdw worked out under it
        return ["$0  VT_511.PFM", "001 Ｐdw", "002       " + fixed(pdw, "##0.000") + " x " + fixed(BB, "#0.000"),
                "003 " + fixed(hdw, L), "004 " + fixed(gy, L), "005 " + fixed(mdw, L),
                "$0  VT_517.PFM", "001 " + fixed(KH, "#0.000"), "002 " + fixed(GAMMA_W, "#0.00"),
                "003 " + fixed(HH, "##0.000"), "004 " + fixed(DSLV - level, "##0.000"),
                "005 " + fixed(pdw, "##0.000")], hdw, mdw

    for i, f in enumerate(fs):
        out += ["$0  VT_511.PFM", f"001  {i + 1:2d}", "002 " + f["text"], "003 " + fixed(f["h"], L),
                "004 " + fixed(f["y"], L), "005 " + fixed(f["M"], L)]
        S, M = S + f["h"], R(M + f["M"], 0.001)
        nxt = fs[i + 1]["centroid"] if i + 1 < len(fs) else -1e9
        for s, name, level, e_add in ((0, "Ｃ", HC, CF_C - CF_B), (1, "Ｂ", HB, CF_B)):
            if s in passed or not level > nxt:
                continue
            passed.add(s)
            if water:
                rows, hdw, mdw = water_row(level)
                stored[s] = (S + hdw, M + mdw)
                out += rows + ["$0  VT_516.PFM", "007 " + fixed(stored[s][0], L), "008 " + fixed(stored[s][1], L)]
            else:
                stored[s] = (S, M)
                out.append("$0  VT_512.PFM")
            y = R(M / S, 0.001)
            Mp = R((y + e_add) * S, 0.001)
            out += ["000 " + name + " ", "001 " + fixed(S, L), "003 " + fixed(M, L), "002 " + fixed(y, L),
                    "005 " + fixed(y + e_add, L), "006 " + fixed(Mp, L)]
            M = Mp
    if water:
        rows, hdw, mdw = water_row(HA)
        stored[2] = (S + hdw, M + mdw)
        out += rows
    else:
        stored[2] = (S, M)
    out += ["$0  VT_513.PFM", "001 " + fixed(stored[2][0], L), "002 " + fixed(stored[2][1], L), "$H"]
    return out, stored


def cf_section(i, stored):
    """The allowable-stress check of counterfort section i (0 Ａ, 1 Ｂ, 2 Ｃ)
    as a T-section with the front wall as its flange."""
    s = 2 - i
    M0, M1 = stored[0][s][1], stored[1][s][1]
    if M1 / 1.5 < M0:
        M, S = M0, stored[0][s][0]
    else:
        M, S = M1 / 1.5, stored[1][s][0] / 1.5
    M, S = R(M, 0.001), R(S, 0.001)
    z = (0.0, CF_B, CF_C)[i]
    ell = H - Tt - z
    # slab on both sides (FhkBe 1)
    G0, G1, G2 = 100 * Tf, 100 * Sh, 2 * 100 * ell
    G3 = G0 + 2 * (G1 + G2 / 8)
    G4 = 100 * Bb
    b = R(G4 if G3 > G4 else G3, 0.1)
    bars = CF_BARS[i]
    dc = COVER_CF[6] if bars[1][1] == 0 and bars[2][1] == 0 else (COVER_CF[7] if bars[2][1] == 0 else COVER_CF[9])
    # the inclined front wall: depth at right angles to the wall
    a = Lz / (H - Ha)
    h = R(100 * math.cos(math.atan(a)) * (Ldepth - a * z), 0.1)
    d = h - dc
    t = 100 * Tz
    req = R(M * 100000 / (SIGMA["sa"] * 100 * (d - t / 2)), 0.001)
    phi1 = DIA[bars[0][0]]
    phis = [DIA[k] if k > 0 else phi1 for k, _ in bars]
    As = R(sum(n * (p / 20) ** 2 * PI for (_, n), p in zip(bars, phis)), 0.01)
    U = R(sum(n * R(PI * p / 10, 1) for (_, n), p in zip(bars, phis)), 0.01)
    rise, run = H - Ha, Lz
    x = R((b * t ** 2 + 30 * As * d) / (2 * (b * t + 15 * As)), 0.01)
    n = 15
    p = R(As / (b * d), 0.00001)
    if x < t:
        k = R(math.sqrt((n * p) ** 2 + 2 * n * p) - n * p, 0.00001)
        jj = R(1 - k / 3, 0.00001)
        ss = R(M * 1e6 / (100 * As * jj * 10 * d), 0.1)
        sc = R(2 * M * 1e6 / (k * jj * 10 * b * (10 * d) ** 2), 0.1)
    else:
        raise AssertionError("T-section not worked here")
    tau = R(S * 1000 / (10 * 100 * Tf * jj * 10 * d), 0.01)
    to = R(S * 1000 / (10 * U * jj * 10 * d), 0.01)
    return dict(M=M, S=S, req=req, rise=rise, run=run, b=b, h=h, dc=dc, d=d, As=As, U=U, x=x, p=p, k=k, j=jj,
                ss=ss, sc=sc, tau=tau, to=to, t=t, ell=ell, G=(G0, G1, G2, G3, G4))


def chapter5():
    out = ["扶壁の設計", STAMP, "$M0 扶壁の設計", "$1  1行.pfm", "$M1 設計荷重、曲げモーメント及びせん断力", "$0  0行.pfm"]
    stored = {}
    for j, key in ((0, 16), (1, 32)):
        out += ["$0  VT_502.PFM      VT_502a.PZK" if j == 0 else "$1  VT_502.PFM      VT_502b.PZK",
                "001 ａ）常時" if j == 0 else "001 ｂ）地震時", "$0  VT_510.PFM"]
        rows, stored[j] = counterfort_case(j, key)
        out += rows
    out += ["$1  VT_520.PFM", "001  常  時 "]
    for i, name in enumerate(("Ａ", "Ｂ", "Ｃ")):
        s = 2 - i
        M0, M1 = stored[0][s][1], stored[1][s][1]
        M1r = R(M1 / 1.5, 0.001)
        out += ["$0  VT_521.PFM", "001  " + name + "断面", "002 " + fixed(M0, L), "003 " + sign(M0, M1r),
                "004 " + fixed(M1, L), "005 " + fixed(M1r, L)]
    out.append("$0  VT_522.PFM")
    secs = [cf_section(i, stored) for i in range(3)]
    out += ["$M1 扶壁の有効高さ", "$1  VT_527A.PFM     VT_527.PZK"]
    for i, c in enumerate(secs):
        out.append(f"{i + 2:03d} d{i + 1} = " + fixed(c["h"], "##0.0") + " - " + fixed(c["dc"], "#0.0") + " = " +
                   fixed(c["d"], "##0.0") + "  (cm)")
    out += ["$0  2行.PFM", "$M1 扶壁の有効幅", "$0  VT_526B.PFM     VT_526.PZK", "002 " + fixed(100 * Bb, "##0.0")]
    for i, c in enumerate(secs):
        G = c["G"]
        out += ["$0  VT_526C.PFM", f"000 be{i + 1}", "001 " + fixed(G[0], "#0.0"), "002 " + fixed(G[1], "#0.0"),
                "003 " + fixed(G[2], "###0.0"), "004 " + fixed(G[3], "##0.0"), "005 " + fixed(c["b"], "##0.0")]
    out += ["$M1 応力度計算", "$1  VT_531B.PFM     VT_530.PZK", "$1  VT_541A.PFM",
            "012 " + fixed(SIGMA["sa"], "   ###0.0"), "014 " + fixed(100 * Tz, "   ###0.0")]

    def layers(i, k, first_key):
        lines = [f"{k + first_key:03d} " + NAME[CF_BARS[i][0][0]], f"{k + first_key + 1:03d} " + fixed(CF_BARS[i][0][1], "##0")]
        return lines

    def more_layers(i, k, key):
        lines = []
        for layer in (1, 2):
            kind, count = CF_BARS[i][layer]
            kk = k + key + 2 * (layer - 1)
            if count > 0:
                lines += [f"{kk:03d} " + NAME[kind], f"{kk + 1:03d} " + fixed(count, "##0")]
            else:
                lines += [f"{kk:03d} ---", f"{kk + 1:03d} ---"]
        return lines

    for i, c in enumerate(secs):
        k = 20 * i
        out += [f"{k + 11:03d} " + fixed(c["M"], "#####.000"), f"{k + 13:03d} " + fixed(c["d"], "    ##0.0"),
                f"{k + 15:03d} " + fixed(c["req"], "  ##0.000")]
        out += layers(i, k, 16) + more_layers(i, k, 26)
        out += [f"{k + 18:03d} " + fixed(c["As"], "   ##0.00"), f"{k + 19:03d} " + fixed(c["rise"], "   ##0.00"),
                f"{k + 20:03d} " + fixed(c["run"], "   ##0.00"), f"{k + 21:03d} " + fixed(c["As"], "  ##0.000"),
                f"{k + 22:03d} " + fixed(c["b"], "   ####.0"), f"{k + 24:03d} " + fixed(c["x"], "##0.00"),
                f"{k + 25:03d} " + ("＞" if c["t"] < c["x"] else "＝" if c["t"] == c["x"] else "＜")]
    out += ["$1  VT_551A.PFM", "001 " + fixed(SIGMA["sa"], "   ##0.0"), "002 " + fixed(SIGMA["ca"], "   ##0.0"),
            "003 " + fixed(SIGMA["ta"], "  ##0.00")]
    for i, c in enumerate(secs):
        k = 30 * i
        out += [f"{k + 11:03d} " + fixed(c["M"], "#####.000"), f"{k + 12:03d} " + fixed(c["S"], "#####.000"),
                f"{k + 13:03d} " + fixed(c["b"], "  ####0.0"), f"{k + 26:03d} " + fixed(100 * Tf, "  ####0.0"),
                f"{k + 27:03d} " + fixed(c["t"], "  ####0.0"), f"{k + 14:03d} " + fixed(c["h"], "  ####0.0"),
                f"{k + 15:03d} " + fixed(c["dc"], "  ####0.0"), f"{k + 16:03d} " + fixed(c["d"], "  ####0.0")]
        out += layers(i, k, 17) + more_layers(i, k, 30)
        out += [f"{k + 19:03d} " + fixed(c["As"], "   ###.00"), f"{k + 20:03d} " + fixed(c["p"], " #0.00000"),
                f"{k + 21:03d} " + fixed(c["k"], " #0.00000"), f"{k + 22:03d} " + fixed(c["j"], " #0.00000"),
                f"{k + 23:03d} " + fixed(c["ss"], "   ###0.0"), f"{k + 24:03d} " + fixed(c["sc"], "   ###0.0"),
                f"{k + 25:03d} " + fixed(c["tau"], "   ##0.00")]
        # The verdicts, keys 200 above the stresses they judge: within the
        # allowable stress OK, beyond it NG; no bars under a moment 鉄筋なし.
        judge = lambda v, a: "OK" if v <= a else "NG"
        no_bars = c["As"] == 0 and c["M"] != 0
        out += [f"{k + 223:03d} " + ("鉄筋なし" if no_bars else judge(c["ss"], SIGMA["sa"])),
                f"{k + 224:03d} " + ("鉄筋なし" if no_bars else judge(c["sc"], SIGMA["ca"])),
                f"{k + 225:03d} " + judge(c["tau"], SIGMA["ta"])]
    return out


def write(name, lines):
    with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="\n") as f:
        for l in lines:
            f.write(l + "\n")


if __name__ == "__main__":
    c2, fw = chapter2()
    c3, bs = chapter3()
    write("shape2_PRINT02.txt", c2)
    write("shape2_PRINT03.txt", c3)
    write("shape2_two_PRINT03.txt", chapter3(False)[0])
    write("shape2_PRINT06.txt", chapter6(fw, bs))
    write("shape2_PRINT05.txt", chapter5())
