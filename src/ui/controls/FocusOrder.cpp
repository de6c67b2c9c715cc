// Beyond the header: the cutting of a frame's blocks into bands and
// columns, and the registry of the parts that order Tab themselves.
#include "ui/controls/FocusOrder.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QPointer>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace FocusOrder {

namespace {

// Blocks that overlap by no more than this many pixels still have a gap
// between them (a frame's border drawn over its neighbour's).
constexpr int kTolerance = 2;

struct Block {
  QWidget* child;  // a direct child of the frame being cut
  QRect rect;      // its place in the frame
};

// Kept for the program's life (widgets may outlive the statics at exit).
std::map<QWidget*, QPointer<QWidget>>& Places() {
  static auto* places = new std::map<QWidget*, QPointer<QWidget>>;
  return *places;
}

struct Part {
  QPointer<QWidget> part;
  std::function<std::vector<QWidget*>()> chain;
};

std::vector<Part>& Parts() {
  static auto* parts = new std::vector<Part>;
  return *parts;
}

QWidget* PlaceOf(QWidget* control) {
  const auto it = Places().find(control);
  return it != Places().end() && it->second ? it->second.data() : control;
}


// Cuts the blocks into bands (axis 0, across a horizontal gap) or columns
// (axis 1); fewer than two when no gap runs across.
std::vector<std::vector<Block>> CutAlong(std::vector<Block> blocks, int axis) {
  auto start = [axis](const Block& b) { return axis == 0 ? b.rect.top() : b.rect.left(); };
  auto end = [axis](const Block& b) { return axis == 0 ? b.rect.top() + b.rect.height() : b.rect.left() + b.rect.width(); };
  std::stable_sort(blocks.begin(), blocks.end(), [&](const Block& a, const Block& b) { return start(a) < start(b); });
  std::vector<std::vector<Block>> cuts;
  int reach = 0;
  for (const Block& b : blocks) {
    if (cuts.empty() || start(b) > reach - kTolerance - 1) {
      cuts.push_back({b});
      reach = end(b);
    } else {
      cuts.back().push_back(b);
      reach = std::max(reach, end(b));
    }
  }
  return cuts;
}

std::set<const QWidget*>& ColumnFrames() {
  static auto* frames = new std::set<const QWidget*>;
  return *frames;
}

void Cut(std::vector<Block> blocks, std::vector<Block>& ordered, bool columnsFirst) {
  if (blocks.size() <= 1) {
    ordered.insert(ordered.end(), blocks.begin(), blocks.end());
    return;
  }
  for (int axis : {columnsFirst ? 1 : 0, columnsFirst ? 0 : 1}) {
    auto cuts = CutAlong(blocks, axis);
    if (cuts.size() > 1) {
      for (auto& c : cuts) Cut(std::move(c), ordered, columnsFirst);
      return;
    }
  }
  // Overlapping every way: top to bottom, then left to right.
  std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
    return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
  });
  ordered.insert(ordered.end(), blocks.begin(), blocks.end());
}

// The direct child of frame that is place or holds it.
QWidget* ChildHolding(QWidget* frame, QWidget* place) {
  QWidget* w = place;
  while (w && w->parentWidget() != frame) w = w->parentWidget();
  return w;
}

void Walk(QWidget* frame, const std::vector<QWidget*>& stops, std::vector<QWidget*>& out) {
  std::vector<Block> blocks;
  std::map<QWidget*, std::vector<QWidget*>> under;  // by child: the stops it is or holds
  for (QWidget* s : stops) {
    QWidget* child = ChildHolding(frame, PlaceOf(s));
    if (!child) continue;
    if (!under.count(child)) blocks.push_back({child, child->geometry()});
    under[child].push_back(s);
  }
  // A frame with a caption shown without a stop in it (all its controls
  // disabled) still stands where it stands: the page is cut around it as
  // the eye sees it.
  for (QObject* o : frame->children()) {
    auto* box = qobject_cast<QGroupBox*>(o);
    if (box && !under.count(box) && box->isVisibleTo(box->window())) blocks.push_back({box, box->geometry()});
  }
  std::vector<Block> ordered;
  Cut(std::move(blocks), ordered, ColumnFrames().count(frame) > 0);
  for (const Block& b : ordered) {
    std::vector<QWidget*> inside;
    const auto stopsHere = under.find(b.child);
    if (stopsHere == under.end()) continue;
    for (QWidget* s : stopsHere->second) {
      if (PlaceOf(s) == b.child)
        out.push_back(s);
      else
        inside.push_back(s);
    }
    if (!inside.empty()) Walk(b.child, inside, out);
  }
}

}  // namespace

bool TakesTab(QWidget* w) {
  return w->isEnabled() && w->isVisibleTo(w->window()) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
         !qobject_cast<QAbstractScrollArea*>(w);
}

std::vector<QWidget*> ReadingOrder(QWidget* root) {
  std::vector<QWidget*> stops;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (TakesTab(w) && root->isAncestorOf(PlaceOf(w))) stops.push_back(w);
  std::vector<QWidget*> out;
  Walk(root, stops, out);
  return out;
}

void StandsAt(QWidget* control, QWidget* place) {
  Places()[control] = place;
  QObject::connect(control, &QObject::destroyed, [control] { Places().erase(control); });
}

void ColumnsFirst(QWidget* frame) {
  ColumnFrames().insert(frame);
  QObject::connect(frame, &QObject::destroyed, [frame] { ColumnFrames().erase(frame); });
}

void SetChain(QWidget* part, std::function<std::vector<QWidget*>()> chain) {
  auto& parts = Parts();
  parts.erase(std::remove_if(parts.begin(), parts.end(), [](const Part& p) { return !p.part; }), parts.end());
  parts.push_back({part, std::move(chain)});
}

QWidget* Next(QWidget* from, bool forward) {
  if (!from) return nullptr;
  for (const Part& p : Parts()) {
    if (!p.part || !(p.part == from || p.part->isAncestorOf(from))) continue;
    const std::vector<QWidget*> chain = p.chain();
    if (chain.empty()) return nullptr;
    // A place some stop stands at (a grid clicked) is that stop.
    QWidget* at = from;
    if (std::find(chain.begin(), chain.end(), at) == chain.end())
      for (QWidget* s : chain)
        if (PlaceOf(s) != s && (PlaceOf(s) == from || PlaceOf(s)->isAncestorOf(from))) at = s;
    // A control Tab does not stop at (an option of a group, clicked) goes
    // on from the nearest stop beside it in its frame.
    if (std::find(chain.begin(), chain.end(), at) == chain.end()) {
      int best = -1;
      for (QWidget* s : chain) {
        if (s->parentWidget() != from->parentWidget()) continue;
        const int d = (s->geometry().center() - from->geometry().center()).manhattanLength();
        if (best < 0 || d < best) best = d, at = s;
      }
    }
    const auto it = std::find(chain.begin(), chain.end(), at);
    if (it == chain.end()) return forward ? chain.front() : chain.back();
    const auto n = static_cast<std::ptrdiff_t>(chain.size());
    const std::ptrdiff_t i = it - chain.begin();
    QWidget* to = chain[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
    return to == from ? nullptr : to;
  }
  return nullptr;
}

}  // namespace FocusOrder
