#!/usr/bin/env python3
"""Works out, from the block dimensions and the drawing rules, the figure
records that the block views must write for the four fixture cases of
WholeFigureTest.cpp, and writes them as the expected files of that test.

This is an independent computation for checking the program: it shares no
code with it. Every coordinate is the data point mapped by the frame, the
data window and the common scale, rounded to a whole figure unit.

    python3 worked_records.py        (writes the *.txt files beside it)
"""
import math
import os
from decimal import Decimal, ROUND_HALF_UP

PI = 3.1415926536
NONE = 1e-10
HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------- numbers

def whole(v):
    """A figure field: the value's decimal form of 15 significant digits
    rounded to a whole number, halves away from zero (the platform's mask
    formatting)."""
    return int(Decimal(f"{v:.15g}").quantize(Decimal(1), rounding=ROUND_HALF_UP))


def field(v, digits):
    n = whole(v)
    s = str(abs(n)).rjust(digits, "0")
    return ("-" + s) if n < 0 else s


def fixed(v, mask):
    """A number formatted with "###0.000" or "+##0.000", right-aligned to 8."""
    if v == NONE:
        return " " * len(mask)
    d = Decimal(f"{v:.15g}").quantize(Decimal("0.001"), rounding=ROUND_HALF_UP)
    neg = v < 0
    text = f"{abs(d):.3f}"
    if neg:
        text = "-" + text
    elif mask.startswith("+") and v > 0:
        text = "+" + text
    return text.rjust(len(mask))


def round_unit(v, unit=0.001):
    """The design case's rounding of results (mode 0, rule 0)."""
    x = v / unit
    s = -1 if x < 0 else 1
    return s * math.floor(abs(x) + 0.501) * unit


def bytes932(text):
    return sum(1 if ord(c) < 128 else 2 for c in text)


def trim(s):
    return s.strip(" ")


# ---------------------------------------------------------------- the writer

class Graph:
    def __init__(self, out, origin, fw, fh):
        self.out = out
        self.left, self.top = origin
        self.fw, self.fh = fw, fh
        self.font = 70
        # Whether the places found for texts also keep every line and arrow
        # of the figure out of their letters (the block views ask for it).
        self.keep = False
        # Whether a line or arrow leaves off where it runs through the
        # letters of a text of the figure, written before it or after it
        # (every writer unless turned off; cut when the file is finished,
        # finish()).
        self.cut = True
        # Set while a dimension's lines or a leader are drawn.
        self.dim = False
        # Set while a dimension's text (noted itself) looks for its place
        # through text_clear: the label is not noted again.
        self.quiet = False

    def window(self, l, t, r, b, adjust, scale_holder, key):
        sx = self.fw / (r - l) if r - l != 0 else 1.0
        sy = self.fh / (b - t) if b - t != 0 else 1.0
        if adjust != 0:
            anchor = adjust & 7
            imposed = scale_holder[key] if adjust & 8 else 0
            s = abs(imposed) if imposed != 0 else min(abs(sx), abs(sy))
            if not adjust & 8:
                scale_holder[key] = s
            sx = s if sx > 0 else -s
            sy = s if sy > 0 else -s
            gw, gh = self.fw / sx, self.fh / sy
            if anchor == 1:
                r, t = l + gw, b - gh
            elif anchor == 2:
                r, b = l + gw, t + gh
            elif anchor == 3:
                l, b = r - gw, t + gh
            elif anchor == 4:
                l, t = r - gw, b - gh
            elif anchor == 5:
                dw, dh = (r - l) - gw, (b - t) - gh
                l, r, t, b = l + dw / 2, r - dw / 2, t + dh / 2, b - dh / 2
        self.dl, self.dt, self.sx, self.sy = l, t, sx, sy

    def fig(self, p):
        return ((p[0] - self.dl) * self.sx + self.left, (p[1] - self.dt) * self.sy + self.top)

    # records in figure units
    def lineg(self, a, b, t=0, w=1):
        if self.keep or self.cut:
            self.records().append((len(self.out), a, b, t, w, None))
        self.out.append(f"L {field(a[0], 4)} {field(a[1], 4)} {field(b[0], 4)} {field(b[1], 4)} {t} {w:02d}")
        self.stroke(a, b, t != 0)

    def records(self):
        entry = RECORDS.get(id(self.out))
        if entry is None or entry[0] is not self.out:
            entry = (self.out, [])
            RECORDS[id(self.out)] = entry
        return entry[1]

    def outside_letters(self, a, b, letters=None):
        """The parts (t0, t1 along a to b) of a line that stay out of the
        letters of the texts of the figure (or those given): a line that runs into the
        letters (the box less 0.18 of the size above and below and 0.08 in
        from either end of the inked cells, by more than half a unit) leaves
        off 0.1 of the size before the inked cells' ends and at the box's top
        and bottom, less half a unit, and never outside the box.  Pieces
        shorter than a unit are not drawn."""
        gaps = []
        for (cx, cy, rot, ink0, ink1, h, w) in (self.letters() if letters is None else letters):
            ang = PI * rot / 180
            co, si = math.cos(ang), math.sin(ang)

            def local(p):
                dx, dy = p[0] - cx, p[1] - cy
                return (dx * co - dy * si, -dx * si - dy * co)
            p, q = local(a), local(b)
            if clip(p, q, ink0 + 0.08 * h + 0.5, ink1 - 0.08 * h - 0.5, 0.18 * h + 0.5, 0.82 * h - 0.5) is None:
                continue
            g = clip(p, q, max(ink0 - 0.1 * h + 0.5, 0.0), min(ink1 + 0.1 * h - 0.5, w), 0.0, h)
            if g is not None:
                gaps.append(g)
        if not gaps:
            return [(0.0, 1.0)]
        gaps.sort()
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        pieces, at = [], 0.0
        for g0, g1 in gaps:
            if g0 > at and (g0 - at) * length >= 1:
                pieces.append((at, g0))
            at = max(at, g1)
        if at < 1 and (1 - at) * length >= 1:
            pieces.append((at, 1.0))
        return pieces

    # the letters of the texts written so far on the figure file: the
    # corner of each box, its turn, where its inked cells start and end
    # along its line, its size and its width
    def letters(self):
        entry = LETTERS.get(id(self.out))
        if entry is None or entry[0] is not self.out:
            entry = (self.out, [])
            LETTERS[id(self.out)] = entry
        return entry[1]

    # every line and arrow, as drawn (unrounded), for the texts that keep
    # lines out of their letters
    def stroke(self, a, b, broken=False):
        # a dashed, dotted or dash-dot line (a centre line, a hidden edge)
        # does not move a dimension's text off its span: it is cut there
        self.places().append((a[0], a[1], b[0], b[1], None, "dim" if self.dim else "broken" if broken else "stroke"))

    def arrowg(self, a, b, kind=2):
        if a[0] == b[0] and a[1] == b[1]:
            return
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if self.keep or self.cut:
            self.records().append((len(self.out), a, b, 0, 1, None) if length < 60 else (len(self.out), a, b, kind, 1, kind))
        pts = f"{field(a[0], 4)} {field(a[1], 4)} {field(b[0], 4)} {field(b[1], 4)}"
        if math.hypot(b[0] - a[0], b[1] - a[1]) < 60:
            self.out.append(f"L {pts} 0 1")
        else:
            self.out.append(f"Y {pts} 30 20 {kind}")
        self.stroke(a, b)

    def finish(self):
        """Cuts every line and arrow record of the figure file at the letters
        of its texts: a line the cut leaves less than a third of (90 units
        long or more) and an arrow whose head finds no piece of 60 units at
        its end stay whole; a shorter line may go."""
        mended = {}
        # a label that a line or arrow drawn whole runs through (the next
        # span of a chain written after it) takes another of its places
        if self.movable():
            moves = []
            for at, a, b, t, w, kind in self.records():
                pieces = self.outside_letters(a, b)
                if pieces == [(0.0, 1.0)] or self.cut_pieces(pieces, a, b, kind) is not None:
                    continue
                for label in self.movable():
                    if label not in moves and self.outside_letters(a, b, [label["letters"]]) != [(0.0, 1.0)]:
                        moves.append(label)
            for label in self.movable():
                if label in moves:
                    self.move_text(label, mended)
        for at, a, b, t, w, kind in self.records():
            if at in mended:
                continue
            pieces = self.outside_letters(a, b)
            if pieces == [(0.0, 1.0)]:
                continue
            length = math.hypot(b[0] - a[0], b[1] - a[1])
            if vanishes(pieces, length):
                continue
            lines = []
            if kind is None:
                for t0, t1 in pieces:
                    p, q = between(a, b, t0), between(a, b, t1)
                    lines.append(f"L {field(p[0], 4)} {field(p[1], 4)} {field(q[0], 4)} {field(q[1], 4)} {t} {w:02d}")
            else:
                both = kind not in (0, 1)
                if not pieces or kind == 3 or pieces[-1][1] != 1.0 or (pieces[-1][1] - pieces[-1][0]) * length < 60 or \
                        (both and (len(pieces) < 2 or pieces[0][0] != 0.0 or pieces[0][1] * length < 60)):
                    continue
                for i, (t0, t1) in enumerate(pieces):
                    p, q = between(a, b, t0), between(a, b, t1)
                    if i == len(pieces) - 1 or (i == 0 and both):
                        if i != len(pieces) - 1:
                            p, q = q, p
                        k = 0 if both else kind
                        pts = f"{field(p[0], 4)} {field(p[1], 4)} {field(q[0], 4)} {field(q[1], 4)}"
                        lines.append(f"L {pts} 0 1" if math.hypot(q[0] - p[0], q[1] - p[1]) < 60 else f"Y {pts} 30 20 {k}")
                    else:
                        lines.append(f"L {field(p[0], 4)} {field(p[1], 4)} {field(q[0], 4)} {field(q[1], 4)} 0 01")
            mended[at] = lines
        if mended:
            out = []
            for i, line in enumerate(self.out):
                out.extend(mended.get(i, [line]))
            self.out[:] = out
        self.records().clear()
        self.movable().clear()

    def cut_pieces(self, pieces, a, b, kind):
        """Whether the cut draws a line or arrow in pieces (not None) or
        whole through the letters (None)."""
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if vanishes(pieces, length):
            return None
        if kind is None:
            return pieces
        both = kind not in (0, 1)
        if not pieces or kind == 3 or pieces[-1][1] != 1.0 or (pieces[-1][1] - pieces[-1][0]) * length < 60 or \
                (both and (len(pieces) < 2 or pieces[0][0] != 0.0 or pieces[0][1] * length < 60)):
            return None
        return pieces

    def text_letters(self, s, p, anchor, rot, size):
        """The letters of a text as textg keeps them, or None."""
        lead, cells = ink_cells(s)
        if cells <= 0 or size <= 0:
            return None
        w = bytes932(s) * size / 2
        h = size
        x, y = p
        corner = {0: (x - w / 2, y + h / 2), 2: (x, y + h / 2), 3: (x, y + h), 4: (x - w / 2, y + h),
                  5: (x - w, y + h), 6: (x - w, y + h / 2), 7: (x - w, y), 8: (x - w / 2, y)}.get(anchor, (x, y))
        r = turn(corner, p, rot)
        return (r[0], r[1], rot, lead * h / 2, (lead + cells) * h / 2, h, w)

    def textg(self, s, p, anchor=1, rot=0.0, size=70, under=False):
        w = bytes932(s) * size / 2
        h = size
        x, y = p
        corner = {0: (x - w / 2, y + h / 2), 2: (x, y + h / 2), 3: (x, y + h), 4: (x - w / 2, y + h),
                  5: (x - w, y + h), 6: (x - w, y + h / 2), 7: (x - w, y), 8: (x - w / 2, y)}.get(anchor, (x, y))
        r = turn(corner, p, rot)
        self.out.append(f"K {field(r[0], 4)} {field(r[1], 4)} {size:03d} {size:03d} {field(rot, 3)} 1")
        self.out.append(s)
        box = ink_box(s, p, anchor, rot, size)
        if box:
            self.places().append(box)
            lead, cells = ink_cells(s)
            self.letters().append((r[0], r[1], rot, lead * h / 2, (lead + cells) * h / 2, h, w))
        if under:
            self.lineg(turn(corner, p, rot), turn((corner[0] + w, corner[1]), p, rot), 0, 1)

    # ---- labels kept apart: the places taken on the figure file, shared
    # by every view drawn into it
    def places(self):
        entry = PLACES.get(id(self.out))
        if entry is None or entry[0] is not self.out:
            entry = (self.out, [])
            PLACES[id(self.out)] = entry
        return entry[1]

    def clear(self, box, letters=None, strokes="all", text=None):
        for t in self.places():
            if len(t) == 6:
                if letters is not None and letters[2] > letters[0] and letters[3] > letters[1] and \
                        segment_meets(t, letters):
                    if strokes == "all" or (strokes == "dim" and t[5] != "broken"):
                        return False
                    # any other line is cut at the letters, unless the cut
                    # leaves (nearly) nothing of it
                    a, b = (t[0], t[1]), (t[2], t[3])
                    if vanishes(self.outside_letters(a, b, [text]), math.hypot(b[0] - a[0], b[1] - a[1])):
                        return False
                continue
            if box[4] == t[4] and all(abs(box[i] - t[i]) < 0.5 for i in range(4)):
                continue
            if box[0] < t[2] - 0.5 and t[0] < box[2] - 0.5 and box[1] < t[3] - 0.5 and t[1] < box[3] - 0.5:
                return False
        return True

    def clears(self, s, p, anchor, rot, size, strokes=None):
        box = ink_box(s, p, anchor, rot, size)
        if box is None:
            return True
        if strokes is None:
            strokes = "all" if self.keep else "vanishing"
        # the letters: a fifth of the size off the top and the bottom of the
        # box and a tenth off either end, less a little for safety
        return self.clear(box, ink_box(s, p, anchor, rot, size, -0.08, 0.18), strokes,
                          self.text_letters(s, p, anchor, rot, size))

    def text_clear(self, s, places, rot=0.0, size=70, under=False):
        chosen = None
        for i, (p, anchor) in enumerate(places):
            if self.clears(s, p, anchor, rot, size):
                chosen = i
                break
        # no place keeps the lines out: the first one clear of the texts
        # that hides no line, else the first one clear of the texts
        if chosen is None and self.keep:
            for i, (p, anchor) in enumerate(places):
                if self.clears(s, p, anchor, rot, size, "vanishing"):
                    chosen = i
                    break
        if chosen is None:
            for i, (p, anchor) in enumerate(places):
                box = ink_box(s, p, anchor, rot, size)
                if box is None or self.clear(box):
                    chosen = i
                    break
        if chosen is None:
            chosen = 0
        record_at = len(self.out)
        texts_at = len(self.letters())
        self.textg(s, places[chosen][0], places[chosen][1], rot, size, under)
        # a line written after the label that it would hide is known when
        # the figure is finished: the label may then take another of its
        # places
        if not self.quiet and not under and (self.keep or self.cut) and \
                len(self.letters()) > texts_at:
            self.movable().append({"at": record_at, "text": s, "rot": rot, "size": size, "from": None,
                                   "places": [(p, anchor, False, False) for p, anchor in places],
                                   "leader": None, "box": self.places()[-1], "letters": self.letters()[-1]})
        return chosen

    def measure_text(self, s, asked, start, end, rot, size):
        side_a = asked[1] in (8, 1, 7)
        length = math.hypot(end[0] - start[0], end[1] - start[1])
        if length > 0:
            along = ((end[0] - start[0]) / length, (end[1] - start[1]) / length)
        else:
            along = (1.0, 0.0) if rot == 0 else (0.0, -1.0)
        to_a = (along[1], -along[0])
        m = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
        gap = size / 2
        beyond = (end[0] + along[0] * gap, end[1] + along[1] * gap)
        before = (start[0] - along[0] * gap, start[1] - along[1] * gap)
        out = 1.0 if side_a else -1.0
        f1 = (m[0] + to_a[0] * out * size, m[1] + to_a[1] * out * size)
        f2 = (m[0] + to_a[0] * out * 2 * size, m[1] + to_a[1] * out * 2 * size)
        centre, other = (8, 4) if side_a else (4, 8)
        places = [asked, (m, centre), (m, other), (f1, centre), (f2, centre),
                  (beyond, 1 if side_a else 3), (before, 7 if side_a else 5),
                  (beyond, 3 if side_a else 1), (before, 5 if side_a else 7)]
        led = [False, False, False, True, True, False, False, False, False]
        # short chains: further out on a leader, beside the leader a quarter
        # of the size off it (one and two lines out), three lines out, then
        # one and two lines out on the other side; a writer that keeps
        # lines out of letters looks at them as it writes the text, any
        # other (and rows further out still) only when the figure is
        # finished
        q = size / 4.0
        begin, end_at = (1, 7) if side_a else (3, 5)
        begin_b, end_b = (3, 5) if side_a else (1, 7)
        extra = []
        for k in (1.0, 2.0):
            extra += [(out * k * size, q, begin), (out * k * size, -q, end_at)]
        extra += [(out * 3 * size, 0, centre), (out * 3 * size, q, begin), (out * 3 * size, -q, end_at)]
        for k in (1.0, 2.0):
            extra += [(-out * k * size, 0, other), (-out * k * size, q, begin_b), (-out * k * size, -q, end_b)]
        searched = len(places) + len(extra) if self.keep else len(places)
        # rows out of the chain: three lines out on the other side, four
        # lines out on either side
        extra += [(-out * 3 * size, 0, other), (-out * 3 * size, q, begin_b), (-out * 3 * size, -q, end_b)]
        extra += [(out * 4 * size, 0, centre), (out * 4 * size, q, begin), (out * 4 * size, -q, end_at)]
        extra += [(-out * 4 * size, 0, other), (-out * 4 * size, q, begin_b), (-out * 4 * size, -q, end_b)]
        for by, shift, anchor in extra:
            places.append(((m[0] + to_a[0] * by + along[0] * shift, m[1] + to_a[1] * by + along[1] * shift), anchor))
            led.append(True)
        record_at = len(self.out)
        texts_at = len(self.letters())
        if not self.keep:
            # a place whose leader runs through a text comes last
            order = [i for i in range(searched) if not led[i] or self.leader_clears(m, places[i][0])]
            order += [i for i in range(searched) if i not in order]
            self.quiet = True
            taken = order[self.text_clear(s, [places[i] for i in order], rot, size)]
            self.quiet = False
        else:
            # a leader may cross lines but no text: a place whose leader runs
            # through a text is only taken where no place keeps clear of the
            # texts otherwise
            good = [i for i in range(searched) if not led[i] or self.leader_clears(m, places[i][0])]
            taken = None
            for i in good:
                # on its own span only the lines of dimensions and solid lines
                # move it
                if self.clears(s, places[i][0], places[i][1], rot, size, "dim" if i < 3 else "all"):
                    taken = i
                    break
            if taken is not None:
                self.textg(s, places[taken][0], places[taken][1], rot, size)
            else:
                order = good + [i for i in range(searched) if i not in good]
                self.keep = False
                self.quiet = True
                taken = order[self.text_clear(s, [places[i] for i in order], rot, size)]
                self.quiet = False
                self.keep = True
        placed = len(self.letters()) > texts_at
        box = self.places()[-1] if placed else None
        leader = None
        if led[taken]:
            if self.keep or self.cut:
                leader = len(self.out)
            self.dim = True
            self.lineg(m, places[taken][0], 0, 1)
            self.dim = False
        # a line written after the text that it would hide (the next span of
        # a chain) is known when the figure is finished: the text may then
        # take another of its places
        if placed and (self.keep or self.cut):
            self.movable().append({"at": record_at, "text": s, "rot": rot, "size": size, "from": m,
                                   "places": [(places[i][0], places[i][1], led[i], i < 3) for i in range(len(places))],
                                   "leader": leader, "box": box, "letters": self.letters()[-1]})

    def movable(self):
        entry = MOVABLE.get(id(self.out))
        if entry is None or entry[0] is not self.out:
            entry = (self.out, [])
            MOVABLE[id(self.out)] = entry
        return entry[1]

    def move_text(self, label, mended):
        """Sets a label that a line drawn whole runs through at the first of
        its places clear of every text and line of the finished figure (on
        its own span of the lines of dimensions and the solid lines), its
        leader crossing no text, else at the first clear of the texts that
        hides no line; False where none is."""
        s, rot, size = label["text"], label["rot"], label["size"]
        self.places().remove(label["box"])
        self.letters().remove(label["letters"])
        chosen = None
        for strict in (True, False):
            for p, anchor, hangs, own in label["places"]:
                if hangs and not self.leader_clears(label["from"], p):
                    continue
                strokes = ("dim" if own else "all") if strict else "vanishing"
                if self.clears(s, p, anchor, rot, size, strokes):
                    chosen = (p, anchor, hangs)
                    break
            if chosen:
                break
        if chosen is None:
            self.places().append(label["box"])
            self.letters().append(label["letters"])
            return False
        p, anchor, hangs = chosen
        at = label["at"]
        w = bytes932(s) * size / 2
        h = size
        x, y = p
        corner = {0: (x - w / 2, y + h / 2), 2: (x, y + h / 2), 3: (x, y + h), 4: (x - w / 2, y + h),
                  5: (x - w, y + h), 6: (x - w, y + h / 2), 7: (x - w, y), 8: (x - w / 2, y)}.get(anchor, (x, y))
        r = turn(corner, p, rot)
        mended[at] = [f"K {field(r[0], 4)} {field(r[1], 4)} {size:03d} {size:03d} {field(rot, 3)} 1"]
        mended[at + 1] = [s]
        self.places().append(ink_box(s, p, anchor, rot, size))
        self.letters().append(self.text_letters(s, p, anchor, rot, size))
        if hangs and math.hypot(p[0] - label["from"][0], p[1] - label["from"][1]) >= 1:
            a, b = label["from"], p
            mended[at + 1].append(f"L {field(a[0], 4)} {field(a[1], 4)} {field(b[0], 4)} {field(b[1], 4)} 0 01")
            self.dim = True
            self.stroke(a, b)
            self.dim = False
        if label["leader"] is not None:
            mended[label["leader"]] = []
        return True

    def leader_clears(self, a, b):
        for t in self.places():
            if len(t) == 5 and t[4] and segment_meets((a[0], a[1], b[0], b[1]), t):
                return False
        return True

    # records in data units
    def line(self, a, b, t=0, w=1):
        self.lineg(self.fig(a), self.fig(b), t, w)

    def poly(self, pts, close, t, w):
        for i in range(len(pts) - 1):
            self.line(pts[i], pts[i + 1], t, w)
        if close:
            self.line(pts[-1], pts[0], t, w)

    def arrow(self, a, b, kind=2):
        self.arrowg(self.fig(a), self.fig(b), kind)

    def text(self, s, p, anchor=1, rot=0.0, size=70, under=False, offx=0.0):
        q = self.fig(p)
        self.textg(s, (q[0] + offx, q[1]), anchor, rot, size, under)

    def circle(self, c, radius, w=1):
        q = self.fig(c)
        r = radius * math.sqrt(abs(self.sx * self.sy))
        self.out.append(f"A {field(q[0], 4)} {field(q[1], 4)} {field(r, 4)} {w:02d}")

    def arc(self, a, c, b, w):
        pa, pc, pb = self.fig(a), self.fig(c), self.fig(b)
        self.out.append("P " + " ".join(field(v, 4) for v in (*pa, *pc, *pb)) + f" {w:02d}")

    def height(self, p1, p2, len1, label, pos, posx=NONE, size=70):
        a, b = self.fig(p1), self.fig(p2)
        g = -20 if len1 < 0 else 20
        base = (min(a[0], b[0]) if len1 < 0 else max(a[0], b[0])) if posx == NONE else posx
        x = base + len1
        self.dim = True
        self.lineg((a[0] + g, a[1]), (x + g, a[1]), 0, 1)
        self.lineg((b[0] + g, b[1]), (x + g, b[1]), 0, 1)
        e1, e2 = (x, min(a[1], b[1])), (x, max(a[1], b[1]))
        self.arrowg(e1, e2, 2 if e2[1] - e1[1] > 70 else 3)
        self.dim = False
        m = (x, (a[1] + b[1]) / 2)
        self.places().append((x, e1[1], x, e2[1], None))
        place = {1: (e1, 7), 2: (m, 8), 3: (e2, 1), 5: (e2, 3), 6: (m, 4), 7: (e1, 5)}.get(pos)
        if place:
            self.measure_text(trim(label), place, e2, e1, 90.0, size)
        return base

    def width(self, p1, p2, len1, label, pos, posy=NONE, size=70):
        a, b = self.fig(p1), self.fig(p2)
        g = -20 if len1 > 0 else 20
        base = (min(a[1], b[1]) if len1 > 0 else max(a[1], b[1])) if posy == NONE else posy
        y = base - len1
        self.dim = True
        self.lineg((a[0], a[1] + g), (a[0], y + g), 0, 1)
        self.lineg((b[0], b[1] + g), (b[0], y + g), 0, 1)
        e1, e2 = (min(a[0], b[0]), y), (max(a[0], b[0]), y)
        self.arrowg(e1, e2, 2 if e2[0] - e1[0] > 70 else 3)
        self.dim = False
        m = ((a[0] + b[0]) / 2, y)
        self.places().append((e1[0], y, e2[0], y, None))
        place = {1: (e1, 5), 3: (e1, 7), 4: (m, 8), 7: (e2, 3), 8: (m, 4)}.get(pos)
        if place:
            self.measure_text(trim(label), place, e1, e2, 0.0, size)
        return base

    def oblique(self, p1, p2, len1, label, pos):
        ang = 90.0 if p1[0] == p2[0] else math.atan((p2[1] - p1[1]) / (p2[0] - p1[0])) * 180 / PI
        ends = []
        for p in (p1, p2):
            q = self.fig(p)
            ends.append((turn((q[0], q[1] - 20), q, ang), turn((q[0], q[1] - 20 - len1), q, ang),
                         turn((q[0], q[1] - len1), q, ang)))
        self.dim = True
        self.lineg(ends[0][0], ends[0][1], 0, 1)
        self.lineg(ends[1][0], ends[1][1], 0, 1)
        d1, d2 = ends[0][2], ends[1][2]
        s1, s2 = ends[0][0], ends[1][0]
        self.arrowg(d1, d2, 2 if math.hypot(s2[0] - s1[0], s2[1] - s1[1]) > 70 else 3)
        self.dim = False
        m = ((d1[0] + d2[0]) / 2, (d1[1] + d2[1]) / 2)
        place = {1: (d1, 5), 3: (d1, 7), 4: (m, 8), 7: (d2, 3), 8: (m, 4)}.get(pos)
        if place:
            a = PI * ang / 180
            forwards = (d2[0] - d1[0]) * math.cos(a) - (d2[1] - d1[1]) * math.sin(a) >= 0
            self.measure_text(trim(label), place, d1 if forwards else d2, d2 if forwards else d1, ang, 70)


# The places taken on each figure file (by the identity of its record list).
PLACES = {}
# The letters of the texts written on each figure file, in the same way.
LETTERS = {}
# The line and arrow records of each figure file, cut when it is finished.
RECORDS = {}
# The dimensions' texts of each figure file, which may move when it is
# finished.
MOVABLE = {}


def vanishes(pieces, length):
    """Whether a line length long keeping only these parts of itself would
    be as good as gone: less than a third left, of a line 90 units long or
    more."""
    return length >= 90 and sum(t1 - t0 for t0, t1 in pieces) < 1.0 / 3


def between(a, b, t):
    """The point a fraction t of the way from a to b (a and b themselves at
    0 and 1)."""
    if t <= 0:
        return a
    if t >= 1:
        return b
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def clip(p, q, x1, x2, y1, y2):
    """The part (t0, t1) of the segment p-q inside the rectangle x1..x2,
    y1..y2, or None."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    lo, hi = 0.0, 1.0
    for pp, qq in ((-dx, p[0] - x1), (dx, x2 - p[0]), (-dy, p[1] - y1), (dy, y2 - p[1])):
        if pp == 0:
            if qq < 0:
                return None
            continue
        r = qq / pp
        if pp < 0:
            lo = max(lo, r)
        else:
            hi = min(hi, r)
        if lo > hi:
            return None
    return (lo, hi)


def ink_cells(s):
    """The half-width cells before a text's first inked character and the
    cells it inks (a superscript 0.6 of a cell, its markup none)."""
    plain, raised, up, i = "", "", False, 0
    while i < len(s):
        if s[i] == "$" and i + 1 < len(s) and s[i + 1] in "UZ":
            up = s[i + 1] == "U"
            i += 2
            continue
        if up:
            raised += s[i]
        else:
            plain += s[i]
        i += 1
    inked = plain.strip(" ")
    lead = len(plain) - len(plain.lstrip(" ")) if inked else 0
    return lead, (bytes932(inked) if inked else 0) + 0.6 * bytes932(raised)


def segment_meets(t, b):
    """Whether the line from (t[0], t[1]) to (t[2], t[3]) runs into the box
    (left, top, right, bottom) by more than half a unit."""
    return clip((t[0], t[1]), (t[2], t[3]), b[0] + 0.5, b[2] - 0.5, b[1] + 0.5, b[3] - 0.5) is not None


def ink_box(s, p, anchor, rot, size, stretch=0.15, trim_by=0.1):
    """What a reader takes for a text's place: its box less a tenth of its
    size at the top and the bottom, 0.15 of its size longer at both ends of
    its line, as the bounding box after the turn; None for blanks only."""
    lead, cells = ink_cells(s)
    if cells <= 0 or size <= 0:
        return None
    w = bytes932(s) * size / 2
    h = size
    x, y = p
    corner = {0: (x - w / 2, y + h / 2), 2: (x, y + h / 2), 3: (x, y + h), 4: (x - w / 2, y + h),
              5: (x - w, y + h), 6: (x - w, y + h / 2), 7: (x - w, y), 8: (x - w / 2, y)}.get(anchor, (x, y))
    x1, x2 = corner[0] + lead * h / 2 - stretch * h, corner[0] + (lead + cells) * h / 2 + stretch * h
    y1, y2 = corner[1] - trim_by * h, corner[1] - h + trim_by * h
    pts = [turn(q, p, rot) for q in ((x1, y1), (x2, y1), (x2, y2), (x1, y2))]
    return (min(q[0] for q in pts), min(q[1] for q in pts), max(q[0] for q in pts), max(q[1] for q in pts), s)


def turn(p, c, deg):
    """p turned about c by deg degrees, counterclockwise on a page with y down."""
    a = PI * deg / 180
    dx, dy = p[0] - c[0], p[1] - c[1]
    return (c[0] + dx * math.cos(a) + dy * math.sin(a), c[1] - dx * math.sin(a) + dy * math.cos(a))


def mean(*pts):
    return (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))


def water_mark(out, p):
    x, y = p
    segs = [((x, y), (x + 15, y - 20)), ((x + 15, y - 20), (x - 15, y - 20)), ((x - 15, y - 20), (x, y)),
            ((x - 45, y), (x + 45, y)), ((x - 35, y + 10), (x + 35, y + 10)), ((x - 25, y + 20), (x + 25, y + 20)),
            ((x - 15, y + 30), (x + 15, y + 30)), ((x - 5, y + 40), (x + 5, y + 40))]
    for a, b in segs:
        out.append(f"L {field(a[0], 4)} {field(a[1], 4)} {field(b[0], 4)} {field(b[1], 4)} 0 1")


# ---------------------------------------------------------------- the block

class Case:
    def __init__(self, name, **kw):
        self.name = name
        d = dict(shape=0, nfhk=0, B=4.0, H=3.0, Tt=0.5, L=3.0, Tz=0.4, Lf=1.0, Tfo=0.3, Sfo=0.2, Lz=0.5, Ha=1.5,
                 Tf=0.4, Sh=0.2, Fk=0.5, Fh=0.5, Bb=2.0, Ba=1.0, crown=2.0, fill=1.5, base=-3.0, rwl=0.4,
                 b1=-0.5, b2=-1.5, layers=1, checks=(0.5, 1.5, NONE, NONE), l=0.5, b=2.0, h1=1.0, h2=2.0,
                 bars=0, hole=0, teist=0, positions=0)
        d.update(kw)
        self.__dict__.update(d)
        if self.shape >= 2:
            self.Lf = self.Tfo = self.Sfo = 0.0

    # 寸法
    def dim(self, i):
        if i == 3:
            return self.L if self.shape == 2 else self.L + self.Lf
        if i == 18:
            if self.shape != 2:
                return self.Tz / 2 + self.Lf
            return 0.0 if self.Lz == 0 else self.q(2) / 2
        if i == 19:
            if self.teist != 0:
                return self.L / 2
            if self.shape != 2:
                return (self.Lf + self.L - self.dim(18)) / 2
            return (self.L - self.dim(18)) / 2
        if i == 20:
            phi = math.atan(self.Lz / (self.H - self.Ha)) if self.shape == 2 and self.H - self.Ha > 0 else 0.0
            return self.H - (self.Tz + self.Sh) * math.sin(phi)
        return {0: self.B, 1: self.H, 2: self.Tt, 5: self.Tz, 6: self.Tz, 7: self.Lf, 8: self.Tfo, 9: self.Sfo,
                10: self.Lz, 11: self.Ha, 12: self.Tf, 13: self.Sh, 14: self.Fk, 15: self.Fh, 16: self.Bb,
                17: self.Ba}[i]

    # 傾斜前壁外形: the outline of the inclined front wall (items as numbered in 傾斜前壁外形項目)
    def q(self, i):
        H, Ha, Lz, Tz, Sh, Tt, B, Tf = self.H, self.Ha, self.Lz, self.Tz, self.Sh, self.Tt, self.B, self.Tf
        L = self.dim(3)
        phi = PI / 2 if Lz == 0 else math.atan((H - Ha) / Lz)
        s, c, t = math.sin(phi), math.cos(phi), math.tan(phi)
        if s == 0:
            return 0.0
        cot = math.tan(PI / 2 - phi)
        v = {}
        v[0] = phi
        v[2] = Tz / s
        v[3] = Tz * s
        v[4] = Tz / s - Tz * s
        v[5] = Sh / s
        v[13] = H - (Tz + Sh) * c - Tt
        v[14] = (H - Ha) / s - Tz / t
        v[17] = Tz / t
        v[19] = B - Tf - 2 * Sh
        v[20] = Sh / t
        v[21] = Lz
        v[22] = Lz + Tz * s
        v[23] = Lz + (Tz + Sh) * s
        v[28] = H - Tz * c
        v[29] = H - (Tz + Sh) * c
        v[24] = v[22] - (v[28] - Tt) * cot
        v[25] = Tz + Sh if Tt + Sh < Ha else v[23] - (v[29] - Tt) * cot
        v[26] = v[23] - Sh / s
        v[27] = Tz / s if Tt + Sh < Ha else v[22] - (v[28] - Sh - Tt) * cot
        v[6] = L - v[26]
        v[7] = v[26] - v[24]
        v[16] = L - v[25] - Sh / t
        qx, qy = mean((0, Ha), (Lz, H), (Lz, H))
        psi = PI / 2 - phi
        v[30], v[33] = qx, qy
        v[31], v[34] = qx + Tz * math.cos(psi), qy - Tz * math.sin(psi)
        v[32], v[35] = qx + (Tz + Sh) * math.cos(psi), qy - (Tz + Sh) * math.sin(psi)
        return v[i]

    def offset_x(self):
        a = self.dim(3) - self.dim(7) - self.dim(5) - self.dim(14)
        b = self.dim(1) - self.dim(2) - self.dim(15)
        c = self.dim(13) - self.dim(15)
        if c > 0.00001 and b != 0:
            return a / b * c, 1
        return 0.0, 0

    # 吊筋
    def bar(self, i):
        if i == 4:
            return round_unit(self.xg())
        if i <= 3:
            return round_unit([self.l, self.b, self.h1, self.h2][i])
        if self.shape == 2:
            if i == 5:
                t = math.tan(self.q(0))
                v = 0.0 if t == 0 else (self.h2 - self.Ha) / t
            elif i == 6:
                v = self.dim(3) - self.l
            elif i == 7:
                v = self.q(29) + self.h1
            elif i == 8:
                v = self.h2
            else:
                v = self.q(29)
            return round_unit(v)
        by_height = (self.nfhk == 0 and self.bars == 0) or (self.nfhk == 1 and self.bars in (1, 2))
        if i == 5:
            v = self.Tz / 2 + self.Lf
        elif i == 6:
            if not by_height or self.hole == 1:
                v = self.dim(3) - self.l
            else:
                x1, y1 = self.Lf + self.Tz + self.Fk, self.H
                x2, y2 = self.dim(3), self.Tt + self.Fh
                v = (x2 - x1) * (self.h2 - y1) / (y2 - y1) + x1
        elif i == 7:
            v = self.H + self.h1
        elif i == 8:
            v = self.H
        else:
            v = self.h2 if by_height else self.Tt
        return round_unit(v)

    # The weight pieces: (volume, arm) rounded as the weight table has them.
    def parts(self):
        B, H, Tt, Tz, Lf, Tfo, Sfo, Tf, Sh, Fk, Fh, Bb = (self.B, self.H, self.Tt, self.Tz, self.Lf, self.Tfo,
                                                          self.Sfo, self.Tf, self.Sh, self.Fk, self.Fh, self.Bb)
        Ltot = self.dim(3)
        out = []
        if self.shape != 2:
            n = self.nfhk + 1
            flush = self.nfhk == 1 and abs(B - Bb - Tf) < 0.001
            L = Ltot - Lf
            c = L - Tz - Fk
            a = L - Tz - Sh
            p = 2 if flush else 2 * n
            qn = n if flush else 2 * n
            w = B - (Tf + Sh) * n if flush else B - (2 * Sh + Tf) * n
            Hw = H - Tt
            ox, on = self.offset_x()
            if on == 0:
                part7 = (0.5 * Sh * Sh * a * p, Lf + Tz + Sh + a / 2)
            else:
                a2 = a - ox
                e = ((a + a2) ** 2 + 2 * a * a) / (4 * (2 * a + a2))
                part7 = (Sh * Sh / 6 * (2 * a + a2) * p, Lf + Tz + Sh + e)
            out = [(L * Tt * B, Lf + L / 2), (Tz * B * Hw, Lf + Tz / 2), (Fk * Tf * Hw * n, Lf + Tz + Fk / 2),
                   (0.5 * (Hw - Fh) * c * Tf * n, Lf + Tz + Fk + c / 3), (Fh * Tf * c * n, Lf + Tz + Fk + c / 2),
                   (0.5 * Sh * Sh * Hw * p, Lf + Tz + Sh / 3), part7, (0.5 * Sh * Sh * w, Lf + Tz + Sh / 3),
                   (Sh ** 3 / 3 * qn, Lf + Tz + 5 / 8 * Sh)]
            if self.shape in (0, 1):
                out.append((Lf * Tfo * B, Lf / 2))
                out.append((0.5 * Lf * Sfo * B, 2 / 3 * Lf) if self.shape == 0 else
                           (0.5 * Sfo * Sfo * B, Lf - Sfo + 2 / 3 * Sfo))
        else:
            q = self.q
            th1 = PI / 2 - q(0)
            Lh, Hv = self.Lz, self.Ha
            out = [(Tz * q(14) * B, (Lh + q(3)) / 2), (0.5 * Tz * q(17) * B, (3 * Lh + q(3) - q(4)) / 3),
                   (Ltot * Tt * B, Ltot / 2), (0.5 * Sh * q(20) * Tf, (2 * q(23) + q(22) - q(5)) / 3),
                   (0.5 * q(7) * q(13) * Tf, (2 * q(26) + q(24)) / 3), (q(6) * q(13) * Tf, (q(26) + Ltot) / 2),
                   (2 * (0.5 * q(5) * Sh * q(13)), q(5) / 3 + q(24) + 0.5 * q(13) * math.tan(th1)),
                   (2 * (Sh * Sh * q(20) / 3),
                    q(23) - 3 / 4 * Sh * math.cos(th1) - 3 / 8 * q(20) * math.sin(th1)),
                   (2 * (0.5 * Sh * Sh * q(16)), q(25) + q(20) + q(16) / 2),
                   (2 * (Sh * Sh * q(20) / 3), q(25) + 5 / 8 * q(20)),
                   (0.5 * q(5) * q(19) * Sh, q(24) + (q(20) + q(5)) / 3),
                   (2 * (Sh * Sh * q(5) / 3), q(24) + 5 / 8 * q(5) + 3 / 8 * Sh * math.tan(th1))]
            if Hv > Tt:
                tzh = Tz / math.cos(th1)
                out.append((0.5 * q(24) * (Hv - Tt) * B, q(24) / 3))
                out.append((0.5 * tzh * (Hv - Tt) * B, (tzh + q(24)) / 3))
        return [(round_unit(v), round_unit(x)) for v, x in out]

    def xg(self):
        vol = mom = 0.0
        for v, x in self.parts():
            if v > 0:
                vol += v
                mom += round_unit(v * x)
        return mom / vol

    # The backfill on the slab at its back end, as the load computation
    # leaves it: [layer][part], part 1 above the water, 0 below it.
    def layer_heights(self):
        slab = self.base + self.Tt
        tops = [self.fill, self.b1, self.b2]
        h = [[0.0, 0.0] for _ in range(3)]
        for i in range(self.layers):
            bottom = slab if i + 1 == self.layers or i == 2 else tops[i + 1]
            top = tops[i]
            above = self.soil_above(top, i + 1)
            below = max(0.0, min(top, self.rwl) - bottom) if bottom < self.rwl else 0.0
            h[i] = [below if below >= 0.0001 else 0.0, above]
        return h

    def soil_above(self, top, layer):
        slab = self.base + self.Tt
        bottom = slab if layer == self.layers or layer == 3 else (self.b1 if layer == 1 else self.b2)
        v = 0.0
        if top >= self.rwl:
            v = top - bottom if bottom > self.rwl else top - self.rwl
        return 0.0 if v < 0.0001 else v

    def tilt(self):
        rise = self.H - self.Ha
        return 0.0 if rise == 0 else math.atan(self.Lz / rise)


# ---------------------------------------------------------------- level overlays

def slot(g, edge_x, side, clear):
    ex = g.fig((edge_x, 0))[0]
    L = 4 * g.font
    if side == 9:
        return ex - clear - 50 - L, ex - clear - 50
    return ex + clear + 50, ex + clear + 50 + L


def level(g, sl, edge_x, h, text):
    y = g.fig((edge_x, h))[1]
    g.lineg((sl[0], y), (sl[1], y), 0, 2)
    g.text_clear(text, level_places(sl[0], y, g.font), 0.0, g.font)


def level_marks(g, c, edge_x, side, clear):
    sl = slot(g, edge_x, side, clear)
    level(g, sl, edge_x, 0, fixed(c.base, "+##0.000"))
    level(g, sl, edge_x, c.H, fixed(c.base + c.H, "+##0.000"))


def level_text(g, c, edge_x, side, clear):
    sl = slot(g, edge_x, side, clear)
    for i in range(4):
        level(g, sl, edge_x, c.Tt + c.checks[i], fixed(c.checks[i] + c.base + c.Tt, "+##0.000"))


def level_places(x, y, size):
    return [((x, y), 1), ((x, y), 3), ((x, y - size), 1), ((x, y + size), 3)]


def ground_text(g, text, at, left):
    point = g.fig(at)
    x, y = point
    x += -50 if left else 50
    on, under = (7, 5) if left else (1, 3)
    places = [((x, y), on), ((x, y), under), ((x, y - g.font), on), ((x, y + g.font), under)]
    taken = g.text_clear(text, places, 0.0, g.font)
    # the level's line: under the text standing on it; moved off it, from
    # the text's outer end on to the point, with a leader at the text's
    # near end where it stands a line higher or lower
    w = bytes932(text) * g.font / 2
    start = x - w if left else x
    if taken == 0:
        g.lineg((start, y), (start + w, y), 0, 1)
        return
    g.lineg((start if left else start + w, y), (point[0], y), 0, 1)
    if taken >= 2:
        g.lineg((x, places[taken][0][1]), (x, y), 0, 1)


def water_level(g, c, edge_x, side, clear):
    left, right = slot(g, edge_x, side, clear)
    y = g.fig((edge_x, c.rwl - c.base))[1]
    left -= 1.5 * g.font
    g.lineg((left, y), (right, y), 0, 2)
    text = fixed(c.rwl, "+##0.000") + "RWL"
    # underlined only where it stands on its line
    if g.text_clear(text, level_places(left, y, g.font), 0.0, g.font) == 0:
        g.lineg((left, y), (left + bytes932(text) * g.font / 2, y), 0, 1)
    water_mark(g.out, (left - g.font / 2, y))


def surcharge(g, p1, p2):
    a, b = g.fig(p1), g.fig(p2)
    band = [a, b, (b[0], b[1] - 100), (a[0], a[1] - 100)]
    for i in range(4):
        g.lineg(band[i], band[(i + 1) % 4], 0, 3)
    x = round(a[0] + 25)  # Python rounds halves to even
    last = round(b[0] - 25)
    while x <= last:
        fy = (b[1] - a[1]) * (x - a[0]) / ((b[0] - a[0]) or 1) + a[1]
        g.arrowg((x, fy - 70), (x, fy), 1)
        x += 50


# ---------------------------------------------------------------- vertical front wall

def section_vertical(g, c, rect, adjust, flags, scales):
    g.keep = True
    g.window(*rect, adjust, scales, "v")
    d = c.dim
    endX, frontX, backX, topY, slabY = d(3), d(7), d(7) + d(5), d(1), d(2)
    toeTopY, wallFootY = d(8), d(8) + d(9)
    Sh = d(13)
    ox, _ = c.offset_x()
    wallFoot, wallTopFront, wallTopBack = (frontX, wallFootY), (frontX, topY), (backX, topY)
    haunchTop, cfTopEnd, cfBackTop = (backX + Sh, topY), (backX + d(14), topY), (endX, slabY + d(15))
    heelTop, heelBottom, toeBottom, toeTop = (endX, slabY), (endX, 0), (0, 0), (0, toeTopY)
    innerTop, innerFoot = (backX, slabY + Sh), (backX + Sh, slabY)
    g.poly([wallFoot, wallTopFront, haunchTop, cfTopEnd, cfBackTop, heelTop, heelBottom, toeBottom, toeTop],
           False, 0, 5)
    if c.shape == 0:
        g.line(toeTop, wallFoot, 0, 5)
    elif c.shape == 1:
        g.line(toeTop, (frontX - Sh, toeTopY), 0, 5)
        g.line((frontX - Sh, toeTopY), wallFoot, 0, 5)
    g.poly([wallTopBack, innerTop, innerFoot, heelTop], False, 0, 4)
    g.line(haunchTop, innerFoot, 0, 3)
    g.line(innerTop, (endX - ox, slabY + Sh), 0, 3)

    F = lambda v: fixed(v, "###0.000")
    clear = 0
    if flags & (0x2 | 0x2000 | 0x4000) or flags & ~0x7FFF:
        frontBottom, backBottom = (frontX, 0), (backX, 0)
        g.height(toeBottom, wallTopFront, -100 if c.shape == 3 else -200, F(d(1)), 2)
        g.width(wallTopFront, cfBackTop, 200, F(d(3) - d(7)), 4)
        g.width(wallTopFront, wallTopBack, 100, F(d(5)), 4)
        g.width(wallTopBack, cfTopEnd, 100, F(d(14)), 8)
        g.width(cfBackTop, cfTopEnd, 100, F(d(3) - d(7) - d(5) - d(14)), 4)
        if c.shape == 3:
            g.width(toeBottom, heelBottom, -200, F(d(3)), 4)
        else:
            g.width(toeBottom, heelBottom, -300, F(d(3)), 4)
            g.width(toeBottom, frontBottom, -200, F(d(7)), 4)
            g.width(frontBottom, heelBottom, -200, F(d(3) - d(7)), 4)
        g.width(frontBottom, backBottom, -100, F(d(5)), 4)
        g.width(backBottom, heelBottom, -100, F(d(3) - d(7) - d(5)), 4)
        g.height(heelBottom, heelTop, 100, F(d(2)), 2)
        if d(15) > 0.0001:
            g.height(heelTop, cfBackTop, 100, F(d(15)), 6)
        clear += 250
    if flags & 0x2:
        if c.shape != 3:
            g.height(toeBottom, toeTop, -100, F(d(8)), 2)
            base = g.height(wallFoot, toeTop, -100, F(d(9)), 6)
            g.height(wallFoot, wallTopFront, -100, F(d(1) - d(8) - d(9)), 6, base)
        g.width((backX, d(1) / 3), (backX + d(13), d(1) / 3), 0, F(d(13)), 4)
        g.height((2 * d(3) / 3, d(2)), (2 * d(3) / 3, d(2) + d(13)), 0, F(d(13)), 2)
    if flags & 0x1000:
        water_level(g, c, 0, 9, clear)
    if flags & 0x4:
        level_marks(g, c, 0, 9, clear)
    if flags & 0x8:
        level_text(g, c, endX, 10, 0)
    if flags & 0x100:
        crownH, fillH, waterH = c.crown - c.base, c.fill - c.base, c.rwl - c.base
        x1 = d(7) if c.teist != 0 else d(18)
        x2 = x1 + d(19)
        crownFront = (frontX, crownH)
        fillEnd, waterEnd, crownEnd = (endX, fillH), (endX, waterH), (endX, crownH)
        g.poly([wallTopFront, crownFront, (frontX + 0.5, crownH),
                (frontX + 0.5 + (crownH - topY + 0.2) * 0.3, topY - 0.2), (frontX + d(5), topY - 0.2)], False, 0, 5)
        surcharge(g, crownFront, fillEnd)
        ground_text(g, fixed(c.crown, "+##0.000"), (0, crownH), True)
        ground_text(g, fixed(c.fill, "+##0.000"), fillEnd, False)
        g.line((0, waterH), waterEnd, 0, 1)
        if c.layers >= 2:
            T = c.layer_heights()
            g.height((endX, fillH - T[0][1]), (endX, fillH), 400, F(T[0][1]), 2)
            y = fillH - c.soil_above(c.fill, 1)
            t = 2
            for lay, part in [(0, 0), (1, 1), (1, 0), (2, 1), (2, 0)][: 5 if c.layers == 3 else 3]:
                h = T[lay][part]
                if h > 0:
                    t = 6 if t == 2 else 2
                    g.height((endX, y - h), (endX, y), 400, F(h), t)
                    y -= h
        g.height(heelBottom, fillEnd, 300, F(c.fill - c.base), 2)
        g.height(heelBottom, heelTop, 200, F(d(2)), 6)
        g.height(heelTop, waterEnd, 200, F(c.rwl - c.base - d(2)), 2)
        g.height(waterEnd, fillEnd, 200, F(c.fill - c.rwl), 2)
        g.height(waterEnd, crownEnd, 100, F(c.crown - c.rwl), 2)
        g.width(toeBottom, heelBottom, -200, F(d(3)), 4)
        g.width(toeBottom, (x1, 0), -100, F(x1), 8)
        if c.positions == 1:
            g.width((x1, 0), (x2, 0), -100, F(d(19)), 4)
            g.width((x2, 0), heelBottom, -100, F(d(19)), 4)
        else:
            g.width((x1, 0), heelBottom, -100, F(endX - x1), 4)
    if flags & 0x200:
        g.height(toeBottom, toeTop, -100, F(d(8)), 2)
        g.height(wallFoot, toeTop, -100, F(d(9)), 6)
        g.width(toeBottom, heelBottom, -200, F(d(3)), 4)
        g.width(toeBottom, (d(7), 0), -100, F(d(7)), 8)
        g.width((d(7), 0), heelBottom, -100, F(d(3) - d(7)), 4)
    if flags & 0x400:
        cg_vertical(g, c)
    if flags & 0x800:
        hanging_vertical(g, c)
    return d(3) * g.sx


def numbers(g, c, pieces):
    # only texts move a number, not the pieces' outlines
    keep, g.keep = g.keep, False
    n = 1
    for (volume, _), (pt, anchor) in zip(c.parts(), pieces):
        if volume > 0:
            # A text in the way moves the number 60 units to a free side.
            q = g.fig(pt)
            unit = [(0, -1), (0, 1), (-1, 0), (1, 0), (-1, -1), (1, -1), (-1, 1), (1, 1)]
            steps = [(k * 60 * dx, k * 60 * dy) for k in (1, 2) for dx, dy in unit]
            places = [(q, anchor)] + [((q[0] + dx, q[1] + dy), anchor) for dx, dy in steps]
            g.text_clear("①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭"[n - 1], places, 0.0, 50)
            n += 1
    g.keep = keep


def cg_vertical(g, c):
    d = c.dim
    xF, xW, xE, yT, yS, yF, yW = d(7), d(7) + d(5), d(3), d(1), d(2), d(8), d(8) + d(9)
    t, k = d(13), d(15)
    xC, yK = xW + d(14), yS + k
    for a, b in [((0, yF), (xF, yF)), ((xF, yS), (xW + t, yS)), ((xF, 0), (xF, yW)), ((xW, yS + t), (xW, yS)),
                 ((xC, yT), (xC, yS)), ((xC, yK), (xE, yK))]:
        g.line(a, b, 1, 1)
    foot = mean((0, yF), (xF, yF), (xF, yW)) if c.shape == 0 else mean((xF - t, yF), (xF, yF), (xF, yW))
    numbers(g, c, [(mean((xF, 0), (xE, yS)), 0), (mean((xF, 0), (xW, yT)), 0), (((xW + xC) / 2, (yS + yT) / 2), 0),
                   (mean((xC, yT), (xC, yS), (xE, yS)), 0), (((xC + xE) / 2, yS + k / 2), 0),
                   (mean((xW, yS), (xW + t, yT), (xW + t, yT)), 0),
                   (mean((xW, yS), (xE, yS + t), (xE, yS + t), (xE, yS)), 0),
                   (mean((xW, yS), (xW, yS + t), (xW + t, yS)), 5), ((xW + t, yS + t), 1),
                   (mean((0, yS), (xF, yS), (xF, 0), (0, 0)), 0), (foot, 0)])


def hanging_vertical(g, c):
    d, j = c.dim, c.bar
    F = lambda v: fixed(v, "###0.000")
    front, hook, rear = (j(5), j(8)), (j(4), j(7)), (j(6), j(9))
    if c.hole == 1:
        g.circle(rear, d(13) / 2, 1)
    g.poly([front, hook, rear], False, 0, 5)
    cfBackTop = (d(3), d(2) + d(15))
    r1 = g.height((0, 0), (d(7), d(1)), -200, F(d(1)), 2)
    g.height((d(7), d(1)), hook, -200, F(j(2)), 2, r1)
    r2 = g.height((d(3), 0), rear, 200, F(j(9)), 2)
    g.height(rear, hook, 200, F(j(7) - j(9)), 2, r2)
    g.width((0, d(8)), hook, 200, F(j(4)), 4)
    g.width(hook, cfBackTop, 200, F(d(3) - j(4)), 4)
    r3 = g.width((j(5), d(1)), hook, 100, F(j(4) - j(5)), 4)
    g.width((0, d(8)), (j(5), j(7)), 100, F(j(5)), 8, r3)
    g.width(hook, rear, 100, F(j(6) - j(4)), 8, r3)
    g.width(rear, cfBackTop, 100, F(d(3) - j(6)), 4, r3)
    angles(g, c, hook, front, rear, d(1), True)


def by_length(p, q, length):
    dist = math.hypot(q[0] - p[0], q[1] - p[1])
    if dist == 0:
        return p
    return (p[0] + (q[0] - p[0]) * length / dist, p[1] + (q[1] - p[1]) * length / dist)


def angles(g, c, hook, front, rear, top, fourth):
    j = c.bar
    below = (j(4), top)
    g.line((hook[0] + (below[0] - hook[0]) * 0.1, hook[1] + (below[1] - hook[1]) * 0.1),
           (hook[0] + (below[0] - hook[0]) * 0.8, hook[1] + (below[1] - hook[1]) * 0.8), 0, 1)
    r = 0.7 * j(2)
    v, f, b = by_length(hook, (j(4), 0), r), by_length(hook, front, r), by_length(hook, rear, r)
    g.arrow(v, f, 2)
    g.arrow(v, b, 2)
    g.text("θ1", v, 5, offx=-25)
    g.text("θ2", v, 3, offx=25)
    g.text("θ3", f, 7)
    if fourth and c.bars != 0:
        g.text("θ4", b, 1)


def front_vertical(g, c, adjust, flags, scales):
    g.keep = True
    d = c.dim
    B, H = d(0), d(1)
    g.window(0, H, B, 0, adjust, scales, "v")
    g.poly([(0, 0), (0, H), (B, H), (B, 0)], True, 0, 5)
    yF, yFH = d(8), d(8) + d(9)
    g.line((0, yF), (B, yF), 0, 3)
    g.line((0, yFH), (B, yFH), 0, 3)
    Tf, Sh, yT = d(12), d(13), d(2)
    yS = yT + Sh
    hid = lambda a, b: g.line(a, b, 2, 1)
    if c.nfhk == 0:
        m = B / 2
        hid((m - Tf / 2, H), (m - Tf / 2, yS))
        hid((m - Tf / 2, yS), (m - Tf / 2 - Sh, yT))
        hid((m - Tf / 2 - Sh, yT), (m - Tf / 2 - Sh, H))
        hid((0, yS), (m - Tf / 2, yS))
        hid((0, yT), (m - Tf / 2 - Sh, yT))
        hid((m + Tf / 2, H), (m + Tf / 2, yS))
        hid((m + Tf / 2, yS), (m + Tf / 2 + Sh, yT))
        hid((m + Tf / 2 + Sh, yT), (m + Tf / 2 + Sh, H))
        hid((B, yS), (m + Tf / 2, yS))
        hid((B, yT), (m + Tf / 2 + Sh, yT))
    else:
        Ba, Bb = d(17), d(16)
        for k in (0, 1):
            m = Ba + k * Bb
            hid((m - Tf / 2, H), (m - Tf / 2, yS))
            hid((m - Tf / 2, yS), (m - Tf / 2 - Sh, yT))
            hid((m - Tf / 2 - Sh, yT), (m - Tf / 2 - Sh, H))
            hid((m + Tf / 2, H), (m + Tf / 2, yS))
            hid((m + Tf / 2, yS), (m + Tf / 2 + Sh, yT))
            hid((m + Tf / 2 + Sh, yT), (m + Tf / 2 + Sh, H))
        hid((0, yS), (Ba - Tf / 2, yS))
        hid((0, yT), (Ba - Tf / 2 - Sh, yT))
        hid((Ba + Tf / 2, yS), (Ba + Bb - Tf / 2, yS))
        hid((Ba + Tf / 2 + Sh, yT), (Ba + Bb - Tf / 2 - Sh, yT))
        hid((Ba + Bb + Tf / 2, yS), (B, yS))
        hid((Ba + Bb + Tf / 2 + Sh, yT), (B, yT))
    if not flags & 2:
        return
    g.line((B / 2, -0.1 * H), (B / 2, 1.1 * H), 3, 1)
    F = lambda v: fixed(v, "###0.000")
    if c.shape == 3:
        g.height((0, 0), (0, H), -100, F(H), 2)
    else:
        g.height((0, 0), (0, H), -200, F(H), 2)
        g.height((0, 0), (0, yF), -100, F(d(8)), 2)
        g.height((0, yFH), (0, yF), -100, F(d(9)), 6)
        g.height((0, yFH), (0, H), -100, F(H - d(8) - d(9)), 2)
    g.width((0, H), (B, H), 200, F(B), 4)
    if c.nfhk == 0:
        a = (B - 2 * Sh - Tf) / 2
        for x1, x2, v, pos in [(0, a, a, 4), (B, B - a, a, 4), (a + Sh, B - a - Sh, Tf, 4), (a, a + Sh, Sh, 8),
                               (B - a, B - a - Sh, Sh, 8)]:
            g.width((x1, H), (x2, H), 100, F(v), pos, NONE, 60)
    else:
        cc, dd = d(17) - Tf / 2 - Sh, d(16) - 2 * Sh - Tf
        x = 0.0
        for v, pos in zip([cc, Sh, Tf, Sh, dd, Sh, Tf, Sh, cc], [4, 8, 4, 8, 4, 8, 4, 8, 4]):
            g.width((x, H), (x + v, H), 100, F(v), pos, NONE, 60)
            x += v


def plan_vertical(g, c, adjust, flags, scales):
    g.keep = True
    d, j = c.dim, c.bar
    B, xL = d(0), d(3)
    g.window(0, B, xL, 0, adjust, scales, "v")
    xF = d(7)
    xW = xF + d(5)
    yC = B / 2
    Tf, Sh = d(12), d(13)
    yU, yD = yC + Tf / 2, yC - Tf / 2
    xH, xT = xW + Sh, xW + d(14)
    e, _ = c.offset_x()
    g.poly([(0, 0), (0, B), (xL, B), (xL, 0)], True, 0, 5)
    g.line((xF, B), (xF, 0), 0, 4)
    if c.nfhk == 0:
        g.poly([(xW, B), (xW, yU + Sh), (xW + Sh, yU), (xL - e, yU), (xL, yU + Sh)], False, 0, 4)
        g.line((xH, B), (xH, yU), 0, 3)
        g.line((xW, yU + Sh), (xL, yU + Sh), 0, 3)
        g.poly([(xW, 0), (xW, yD - Sh), (xW + Sh, yD), (xL - e, yD), (xL, yD - Sh)], False, 0, 4)
        g.line((xH, 0), (xH, yD), 0, 3)
        g.line((xW, yD - Sh), (xL, yD - Sh), 0, 3)
        if Sh < d(14):
            g.line((xT, yU), (xT, yD), 0, 3)
    else:
        Ba, Bb = d(17), d(16)
        for i in (0, 1):
            u, w = B - (i * Bb + Ba) + Tf / 2, B - (i * Bb + Ba) - Tf / 2
            for y, s in ((u, 1), (w, -1)):
                pts = [(xL, y + s * Sh), (xL - e, y), (xW + Sh, y), (xW, y + s * Sh), (xL, y + s * Sh)]
                for k in range(4):
                    g.line(pts[k], pts[k + 1], 0, 3 if k == 3 else 4)
            if Sh < d(14):
                g.line((xT, u), (xT, w), 0, 4)
        g1, g2, g3, g4 = Ba - Tf / 2, Ba + Tf / 2, Ba + Bb - Tf / 2, Ba + Bb + Tf / 2
        g.line((xH, B), (xH, B - g1), 0, 3)
        g.line((xW, B), (xW, B - g1 + Sh), 0, 4)
        g.line((xH, B - g2), (xH, B - g3), 0, 3)
        g.line((xW, B - g2 - Sh), (xW, B - g3 + Sh), 0, 4)
        g.line((xH, B - g4), (xH, 0), 0, 3)
        g.line((xW, B - g4 - Sh), (xW, 0), 0, 4)
    F = lambda v: fixed(v, "###0.000")
    if flags & 2:
        g.line((xL + 0.1 * xL, yC), (-0.1 * xL, yC), 3, 1)
        g.height((0, 0), (0, B), -200, F(B), 2)
        if c.nfhk == 0:
            a = (B - 2 * Sh - Tf) / 2
            for y1, y2, v, pos in [(0, a, a, 2), (B, B - a, a, 2), (a + Sh, B - a - Sh, Tf, 2), (a, a + Sh, Sh, 6),
                                   (B - a, B - a - Sh, Sh, 6)]:
                g.height((xL, y1), (xL, y2), 100, F(v), pos, NONE, 60)
        else:
            cc, dd = d(17) - Tf / 2 - Sh, d(16) - Tf - 2 * Sh
            y = 0.0
            for v, pos in zip([cc, Sh, Tf, Sh, dd, Sh, Tf, Sh, cc], [2, 6, 2, 6, 2, 6, 2, 6, 2]):
                g.height((xL, y), (xL, y + v), 100, F(v), pos, NONE, 60)
                y += v
        if c.shape == 3:
            g.width((0, 0), (xL, 0), -200, F(xL), 4)
        else:
            g.width((0, 0), (xL, 0), -300, F(xL), 4)
            g.width((0, 0), (xF, 0), -200, F(xF), 4)
            g.width((xF, 0), (xL, 0), -200, F(xL - xF), 4)
        g.width((xF, 0), (xW, 0), -100, F(d(5)), 4)
        g.width((xW, 0), (xL, 0), -100, F(xL - xF - d(5)), 4)
    if flags & 0x2000:
        g.height((0, 0), (0, B), -200, F(B), 2)
        g.width((xF, B), (xW, B), 100, "t'=" + trim(F(d(6))), 4)
        if c.nfhk == 0:
            g.height((xL, yU), (xL, yD), 150, F(Tf), 2)
        else:
            for y in (B - d(17) + Tf / 2, d(17) + Tf / 2):
                g.height((xL, y), (xL, y - Tf), 150, F(Tf), 2)
    if flags & 0x800:
        cg = (j(4), yC)
        p0, p1 = (j(5), yC - j(1) / 2), (j(5), yC + j(1) / 2)
        if c.bars == 0:
            for a, b in [(p0, cg), (p1, cg), (cg, (j(6), yC))]:
                g.line(a, b, 0, 5)
        else:
            half = j(1) / 2 if c.nfhk == 0 else d(16) / 2
            pts = [p0, p1, (j(6), yC - half), (j(6), yC + half)]
            if c.bars != 1:
                pts += [(j(5), yC - j(0) / 2), (j(5), yC + j(0) / 2)]
            for p in pts:
                g.line(p, cg, 0, 5)
        g.height((0, 0), (0, B), -300, F(B), 2)
        g.height((0, 0), (0, yC - j(1) / 2), -200, F((B - j(1)) / 2), 2)
        g.height((0, yC + j(1) / 2), (0, yC - j(1) / 2), -200, F(j(1)), 6)
        g.height((0, B), (0, yC + j(1) / 2), -200, F((B - j(1)) / 2), 2)
        g.height((0, yC), (0, yC - j(1) / 2), -100, F(j(1) / 2), 6)
        if c.nfhk == 1 and c.bars == 2:
            g.height((0, yC), (0, yC + j(0) / 2), -100, F(j(0) / 2), 6)
        if c.nfhk == 1 and d(16) != j(1):
            g.height((xL, yC), (xL, yC - d(16) / 2), 100, F(d(16) / 2), 6)
        g.width((0, B), (xL, B), 200, F(xL), 4)
        g.width((0, B), (j(5), B), 100, F(j(5)), 4)
        g.width((j(5), B), (j(6), B), 100, F(j(6) - j(5)), 4)
        g.width((j(6), B), (xL, B), 100, F(xL - j(6)), 4)
        g.width((j(5), 0), (j(4), 0), -100, F(j(4) - j(5)), 4)
        g.width((j(4), 0), (j(6), 0), -100, F(j(6) - j(4)), 4)


# ---------------------------------------------------------------- inclined front wall

def front_inclined(g, c, adjust, flags, scales):
    g.keep = True
    B, H, Tt, Tz, Tf, Sh = c.B, c.H, c.Tt, c.Tz, c.Tf, c.Sh
    g.window(0, H, B, 0, adjust, scales, "i")
    th = c.tilt()
    yB, yA = H - (Tz + Sh) * math.sin(th), H - Tz * math.sin(th)
    X1 = (B - 2 * Sh - Tf) / 2
    g.poly([(0, 0), (0, H), (B, H), (B, 0)], True, 0, 5)
    g.poly([(0, yA), (X1, yA), (X1 + Sh, yB), (X1 + Sh, Tt + Sh), (X1, Tt), (0, Tt)], False, 0, 5)
    g.poly([(B, yA), (B - X1, yA), (B - X1 - Sh, yB), (B - X1 - Sh, Tt + Sh), (B - X1, Tt), (B, Tt)], False, 0, 5)
    g.line((X1, yA), (X1, Tt), 0, 3)
    g.line((B - X1, yA), (B - X1, Tt), 0, 3)
    g.line((0, Tt + Sh), (X1 + Sh, Tt + Sh), 0, 3)
    g.line((B, Tt + Sh), (B - X1 - Sh, Tt + Sh), 0, 3)
    if not flags & 2:
        return
    g.line((B / 2, -0.1 * H), (B / 2, 1.1 * H), 3, 1)
    F = lambda v: fixed(v, "###0.000")
    g.height((0, 0), (0, H), -200, F(H), 2)
    g.height((0, H), (0, yA), -100, F(H - yA), 2)
    g.height((0, yA), (0, Tt + Sh), -100, F(yA - Tt - Sh), 2)
    g.height((0, Tt + Sh), (0, Tt), -100, F(Sh), 6)
    g.height((0, Tt), (0, 0), -100, F(Tt), 2)
    g.width((0, H), (B, H), 200, F(B), 4)
    g.width((0, H), (X1, H), 100, F(X1), 4)
    g.width((B, H), (B - X1, H), 100, F(X1), 4)
    g.width((X1 + Sh, H), (B - X1 - Sh, H), 100, F(Tf), 4)
    g.width((X1, H), (X1 + Sh, H), 100, F(Sh), 8)
    g.width((B - X1, H), (B - X1 - Sh, H), 100, F(Sh), 8)


def section_inclined(g, c, rect, adjust, flags, scales):
    g.keep = True
    g.window(*rect, adjust, scales, "i")
    q = c.q
    H, Tt, L, Tz, Lz, Ha, Sh = c.H, c.Tt, c.dim(3), c.Tz, c.Lz, c.Ha, c.Sh
    g.poly([(0, 0), (0, Ha), (Lz, H), (q(23), q(29)), (L, q(29)), (L, 0), (0, 0)], True, 0, 5)
    if Tt + Sh < Ha:
        g.poly([(q(22), q(28)), (q(27), Ha), (q(27), Tt + Sh), (q(25), Tt), (L, Tt)], False, 0, 5)
        g.poly([(q(23), q(29)), (q(25), Ha), (q(25), Tt + Sh)], False, 0, 3)
    else:
        g.poly([(q(22), q(28)), (q(27), Tt + Sh), (q(25), Tt), (L, Tt)], False, 0, 5)
        g.line((q(23), q(29)), (q(25), Tt), 0, 3)
    g.line((q(27), Tt + Sh), (L, Tt + Sh), 0, 3)
    F = lambda v: fixed(v, "###0.000")
    off = 0
    if flags & 2:
        g.height((0, 0), (Lz, H), -200, F(H), 2)
        g.height((0, 0), (0, Ha), -100, F(Ha), 2)
        g.height((0, Ha), (Lz, H), -100, F(H - Ha), 2)
        g.width((0, 0), (L, 0), -200, F(L), 4)
        g.width((0, Ha), (Lz, H), 200, F(Lz), 4)
        g.width((Lz, H), (L, q(29)), 200, F(L - Lz), 4)
        g.width((Lz, H), (q(23), H), 100, F(q(23) - q(21)), 4)
        g.width((q(23), H), (L, H), 100, F((L - Lz) - (q(23) - q(21))), 4)
        g.height((L, Tt), (L, 0), 200, F(Tt), 6)
        g.height((L / 2, Tt), (L / 2, Tt + Sh), 0, F(Sh), 2)
        g.oblique((q(30), q(33)), (q(31), q(34)), 0, "", 4)
        g.text(trim(F(Tz)), (q(30), q(33)), 1)
        g.oblique((q(31), q(34)), (q(32), q(35)), 0, "", 4)
        g.text(trim(F(Sh)), (q(32), q(35)), 3)
        off = 250
    if flags & 0x1000:
        water_level(g, c, 0, 9, off)
    if flags & 0x4:
        level_marks(g, c, 0, 9, off)
    if flags & 0x8:
        level_text(g, c, L, 10, 0)
    if flags & 0x100:
        Hc, Hw = c.crown - c.base, c.rwl - c.base
        Xm, S = c.dim(18), c.dim(19)
        g.poly([(L, c.dim(20)), (L, Hc), (Lz + 3 * Tz, Hc), (Lz + Tz, Hc + Tz), (Lz, Hc + Tz), (Lz, Hc)], False, 0, 5)
        g.arc((Lz, H), (0, (H + Hc) / 2), (Lz, Hc), 5)
        surcharge(g, ((L + q(23)) / 2, Hc), (L, Hc))
        ground_text(g, fixed(c.crown, "+##0.000"), (0, Hc), True)
        g.line((0, Hw), (L, Hw), 0, 1)
        if c.layers >= 2:
            T = c.layer_heights()
            P = 2
            top = c.fill - c.base  # soil A above the water hangs from the fill level
            g.height((L, top - T[0][1]), (L, top), 400, F(T[0][1]), P)
            y = Hc - c.soil_above(c.crown, 1)
            for lay, part in [(0, 0), (1, 1), (1, 0), (2, 1), (2, 0)][: 5 if c.layers == 3 else 3]:
                t = T[lay][part]
                if t > 0:
                    P = 6 if P == 2 else 2
                    g.height((L, y - t), (L, y), 400, F(t), P)
                    y -= t
        g.height((L, 0), (L, Hc), 300, F(Hc), 2)
        g.height((L, 0), (L, Tt), 200, F(Tt), 6)
        g.height((L, Tt), (L, Hw), 200, F(Hw - Tt), 2)
        g.height((L, Hw), (L, Hc), 200, F(c.crown - c.rwl), 2)
        if c.teist == 0:
            g.width((0, 0), (L, 0), -200, F(L), 4)
            g.width((0, 0), (Xm, 0), -100, F(Xm), 8)
            if c.positions == 1:
                g.width((Xm, 0), (Xm + S, 0), -100, F(S), 4)
                g.width((Xm + S, 0), (L, 0), -100, F(S), 4)
            else:
                g.width((Xm, 0), (L, 0), -100, F(2 * S), 4)
        elif c.positions == 1:
            g.width((0, 0), (L, 0), -200, F(L), 4)
            g.width((0, 0), (S, 0), -100, F(S), 4)
            g.width((S, 0), (L, 0), -100, F(S), 4)
        else:
            g.width((0, 0), (L, 0), -100, F(L), 4)
    if flags & 0x400:
        cg_inclined(g, c)
    if flags & 0x800:
        j = c.bar
        Fp, K, R = (j(5), j(8)), (j(4), j(7)), (j(6), j(9))
        g.poly([Fp, K, R], False, 0, 5)
        x1 = g.height((0, 0), Fp, -200, F(j(3)), 2)
        g.height(Fp, K, -200, F(q(29) + j(2) - j(3)), 2, x1)
        x2 = g.height((L, 0), R, 200, F(q(29)), 2)
        g.height(R, K, 200, F(j(2)), 2, x2)
        g.width((0, Ha), K, 200, F(j(4)), 4)
        g.width(K, (L, q(29)), 200, F(L - j(4)), 4)
        y1 = g.width(Fp, K, 100, F(j(4) - j(5)), 4)
        g.width((0, Ha), Fp, 100, F(j(5)), 8, y1)
        g.width(K, R, 100, F(j(6) - j(4)), 8, y1)
        if j(0) > NONE:
            g.width(R, (L, q(29)), 100, F(L - j(6)), 4, y1)
        angles(g, c, K, Fp, R, H, False)
    return L * g.sx


def cg_inclined(g, c):
    q = c.q
    H, Tt, L, Tz, Lz, Ha, Sh = c.H, c.Tt, c.dim(3), c.Tz, c.Lz, c.Ha, c.Sh
    th = c.tilt()
    lines = [((q(26), q(29)), (q(26), Tt)), ((q(22), q(28)), (q(22) - q(2), q(28))),
             ((q(23), q(29)), (q(23) - q(5), q(29))), ((q(25), Tt), (q(24), Tt)), ((q(24), Tt), (q(27), Tt + Sh)),
             ((0, Tt), (q(24), Tt))]
    if Ha > Tt:
        lines += [((0, Ha), (Tz / math.cos(th), Ha)), ((0, Ha), (q(24), Tt))]
    for a, b in lines:
        g.line(a, b, 1, 1)
    F = lambda v: fixed(v, "###0.000")
    g.height((q(21), H), (L, q(28)), 200, F(H - q(28)), 2)
    g.height((q(22), q(28)), (L, q(29)), 200, F(q(28) - q(29)), 6)
    g.height((L, q(29)), (L, Tt), 200, F(q(29) - Tt), 6)
    g.oblique((0, Ha), (q(21) - q(4), q(28)), 100, F(q(14)), 4)
    g.oblique((q(21) - q(4), q(28)), (q(21), H), 100, F(q(17)), 4)
    # The wall's back face up to the counterfort's top is set off on the
    # counterfort's side, clear of the wall's own texts and pieces.
    g.oblique((q(24), Tt), (q(26), q(29)), -200, F(q(13) / math.cos(th)), 4)
    g.oblique((q(26), q(29)), (q(22), q(28)), 100, F(q(20)), 4)
    g.width((0, 0), (q(24), 0), -100, F(q(24)), 4)
    g.width((q(24), 0), (q(25), 0), -100, F(q(25) - q(24)), 8)
    g.width((q(25), 0), (q(25) + q(20), 0), -100, F(q(20)), 4)
    g.width((q(25) + q(20), 0), (L, 0), -100, F(q(16)), 4)
    numbers(g, c, [(mean((0, Ha), (q(22), q(28))), 0), ((Lz, (H + q(28)) / 2), 3),
                   (mean((0, 0), (0, Tt), (L, 0), (L, Tt)), 0), ((q(23), q(29)), 1),
                   (mean((q(24), Tt), (q(26), Tt), (q(26), q(29))), 0), (mean((q(26), Tt), (L, q(29))), 0),
                   (mean((q(24), Tt), (q(23), q(29))), 0), ((q(22), q(28)), 1),
                   (mean((q(24), Tt), (L, Tt + Sh)), 0), ((q(25), Tt), 1), ((q(24), Tt), 1),
                   ((q(27), Tt + Sh), 3), (mean((0, Ha), (q(24), Tt), (0, Tt)), 0),
                   (mean((0, Ha), (Tz / math.cos(th), Ha), (q(24), Tt)), 0)])


def plan_inclined(g, c, adjust, flags, scales):
    g.keep = True
    B, L, Tz, Lz, Tf, Sh = c.B, c.dim(3), c.Tz, c.Lz, c.Tf, c.Sh
    g.window(0, B, L, 0, adjust, scales, "i")
    th = c.tilt()
    xi, xh = Lz + Tz * math.cos(th), Lz + (Tz + Sh) * math.cos(th)
    yc = B / 2
    yu, yl = yc + Tf / 2, yc - Tf / 2
    a = (B - 2 * Sh - Tf) / 2
    g.poly([(0, 0), (0, B), (L, B), (L, 0)], True, 0, 5)
    g.line((Lz, B), (Lz, 0), 0, 3)
    g.poly([(xi, B), (xi, yu + Sh), (xh, yu), (L, yu)], False, 0, 3)
    g.line((xi, yu + Sh), (L, yu + Sh), 0, 3)
    g.poly([(xi, 0), (xi, yl - Sh), (xh, yl), (L, yl)], False, 0, 3)
    g.line((xi, yl - Sh), (L, yl - Sh), 0, 3)
    F = lambda v: fixed(v, "###0.000")
    if flags & 2:
        g.line((L + 0.1 * L, yc), (-0.1 * L, yc), 3, 1)
        g.width((0, 0), (L, 0), -200, F(L), 4)
        g.width((0, 0), (Lz, 0), -100, F(Lz), 4)
        g.width((Lz, 0), (L, 0), -100, F(L - Lz), 4)
        g.height((0, 0), (0, B), -200, F(B), 2)
        g.height((L, 0), (L, a), 100, F(a), 2)
        g.height((L, B), (L, B - a), 100, F(a), 2)
        g.height((L, a + Sh), (L, B - a - Sh), 100, F(Tf), 2)
        g.height((L, a), (L, a + Sh), 100, F(Sh), 6)
        g.height((L, B - a), (L, B - a - Sh), 100, F(Sh), 6)
    if flags & 0x800:
        j = c.bar
        b = j(1)
        g.line((j(5), yc - b / 2), (j(4), yc), 0, 5)
        g.line((j(5), b / 2 + yc), (j(4), yc), 0, 5)
        g.line((j(4), yc), (j(6), yc), 0, 5)
        g.height((0, 0), (0, B), -300, F(B), 2)
        g.height((0, 0), (0, yc - b / 2), -200, F((B - b) / 2), 2)
        g.height((0, b / 2 + yc), (0, yc - b / 2), -200, F(b), 6)
        g.height((0, B), (0, b / 2 + yc), -200, F((B - b) / 2), 2)
        g.height((0, yc), (0, yc - b / 2), -100, F(b / 2), 6)
        g.width((0, B), (L, B), 200, F(L), 4)
        g.width((0, B), (j(5), B), 100, F(j(5)), 4)
        g.width((j(5), B), (j(6), B), 100, F(j(6) - j(5)), 4)
        if j(0) > NONE:
            g.width((j(6), B), (L, B), 100, F(L - j(6)), 4)
        g.width((j(5), 0), (j(4), 0), -100, F(j(4) - j(5)), 4)


# ---------------------------------------------------------------- the fixture cases

CASES = [
    Case("shape0", shape=0, nfhk=1, layers=2, bars=1, hole=0, teist=0, positions=0),
    Case("shape1", shape=1, nfhk=0, Fh=0.1, layers=1, bars=0, hole=1, teist=1, positions=1),
    Case("shape3", shape=3, nfhk=0, layers=3, bars=2, hole=0, teist=0, positions=1),
    Case("shape2", shape=2, nfhk=0, L=3.5, layers=2, bars=1, hole=0, teist=1, positions=0),
]


def views(c):
    """(file name, caption, width, height, [(view, origin, frame w, frame h, rect, adjust, flags)])"""
    H, L = c.H, c.dim(3)
    inclined = c.shape == 2
    sec = section_inclined if inclined else section_vertical
    front = front_inclined if inclined else front_vertical
    plan = plan_inclined if inclined else plan_vertical
    figs = [
        ("VT_108.PZK", "一般形状図", 40, 58,
         [(sec, (2500, 600), 1500, 1800, (0, H, max(c.B, L), 0), 1, 7),
          (front, (300, 600), 1500, 1800, None, 12, 7), (plan, (2500, 3300), 1500, 1800, None, 10, 7)]),
        ("VT_702.PZK", "重心位置", 40, 20, [(sec, (1000, 600), 1500, 1500, (0, H, L, 0), 1, 0x403)]),
        ("VT_720.pzk" if c.bars == 0 else "VT_720.PZK", "吊筋の設計 重心位置", 40, 15,
         [(sec, (500, 500), 1200, 2500, (0, H + c.bar(2), L, 0), 2, 0x801),
          (plan, (500, 3500), 1200, 1200, None, 10, 0x801)]),
        ("CH2.PZK", "試験", 40, 58, [(sec, (200, 300), 1400, 1400, (0, H + 1.0, L, -0.5), 4, 0x100D)]),
        ("CH3.PZK", "試験", 40, 58, [(sec, (200, 500), 1000, 1000, (0, c.fill - c.base, L, 0), 4, 0x1105)]),
    ]
    if c.shape in (0, 1):
        figs.append(("CH4.PZK", "試験", 40, 58, [(sec, (200, 500), 1000, 1000, (0, H, L, 0), 4, 0x201)]))
    return figs


def main():
    scales = {"v": 0.0, "i": 0.0}
    summary = []
    for c in CASES:
        summary.append(f"{c.name} xG {fixed(c.bar(4), '###0.000').strip()}")
        for name, caption, w, h, drawn in views(c):
            out = [caption, f"{w:02d} {h:02d}"]
            for view, origin, fw, fh, rect, adjust, flags in drawn:
                g = Graph(out, origin, fw, fh)
                if rect is None:
                    view(g, c, adjust, flags, scales)
                else:
                    width = view(g, c, rect, adjust, flags, scales)
                    summary.append(f"{c.name} {name} width {width!r}")
            Graph(out, (0, 0), 1, 1).finish()
            stem = name.split(".")[0]
            with open(os.path.join(HERE, f"{c.name}_{stem}.txt"), "w", encoding="utf-8", newline="\n") as f:
                f.write("\n".join(out) + "\n")
    with open(os.path.join(HERE, "summary.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(summary) + "\n")


if __name__ == "__main__":
    main()
