// Page 5, reinforcement. Under the allowable stress method (tab set
// sstRoot[5]) each member tab holds a frame fra7000(k) with the member's
// result grid grd鉄筋計算(k) and the bar boxes laid over its bar rows
// (kinds, pitches and counts of the design case). The boxes are created
// hidden with the page, as every input is; the grids, which only show
// results, are built with their first layout, when the page is first shown
// under this method. The grid set-up places the boxes and the grids'
// fillers show the boxes of the sections in use. A pitch or count box takes
// a whole number within its range or nothing (AmountInput); a kind box a
// bar of the table, which its tooltip lists. Leaving a box stores the whole
// form, refreshes the page (the member is checked again) and rewrites the
// box in its display form, a kind box with the kind the case holds; the
// command state then follows the case (PageHost.h). The
// limit-state method has a tab set of its own, sstRoot[7]
// (PageReinforcementLimitState.h).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class DesignCase;

#include "ui/results/ShowResultGrid.h"

class FlexGrid;
class QFrame;
class QLabel;
class TextBox;
class PageHost;

class PageReinforcement {
 public:
  PageReinforcement(PageHost& form, DesignCase& designCase);
  void Build();
  // Builds the result grids (below the boxes) unless they are built.
  void BuildGrids();

  void RebarToData();
  void RebarToForm();

  // The refresh of page 5 under the allowable stress method: the footing
  // tab open for the shapes with a footing, the frame of the tab shown,
  // the counterfort forces computed when the counterfort tab is shown, and
  // the result grid of that tab filled (a check that meets a number it
  // cannot use says which member).
  void Refresh();
  // The bar kinds the kind boxes take, their tooltip under both methods.
  static QString BarHint();
  // The allowable-stress grids with their box arrays, by member.
  std::array<MemberGrid, 5> Grids() const;

  std::array<QFrame*, 5> fra7000{};
  // Null until BuildGrids.
  std::array<FlexGrid*, 5> grd鉄筋計算{};
  // The footing grid's note on the shear position's values.
  QLabel* lblFchS = nullptr;
  std::array<TextBox*, 16> txt前壁鉄筋種別{};
  std::array<TextBox*, 8> txt前壁鉄筋ピッチ{};
  std::array<TextBox*, 12> txt底盤鉄筋種別{};
  std::array<TextBox*, 6> txt底盤鉄筋ピッチ{};
  std::array<TextBox*, 4> txtフーチング鉄筋種別{};
  std::array<TextBox*, 2> txtフーチング鉄筋ピッチ{};
  std::array<TextBox*, 9> txt扶壁鉄筋種別{};
  std::array<TextBox*, 9> txt扶壁鉄筋本数{};
  std::array<TextBox*, 4> txt抜出鉄筋種別{};
  std::array<TextBox*, 2> txt抜出鉄筋ピッチ{};

 private:
  void WireEditors();
  // Leaving a box (its typed text checked already, AmountInput for the
  // pitches and counts): the store, the refresh and the box rewritten in
  // its display form.
  bool KindLeft(TextBox* box, bool fixedWidth);
  void StoreAndRefresh(TextBox* box, const char* mask, bool fixedWidth);
  // The kind the case holds for a kind box; empty for any other box.
  std::optional<std::int16_t> StoredKind(const TextBox* box) const;

  // An array of kind boxes and the case field it feeds: box k stands for
  // face k / (sections · layers), section k / layers of that face and layer
  // k % layers; the boxes past faces · sections · layers feed nothing.
  struct KindBoxes {
    TextBox* const* boxes = nullptr;
    int faces = 1, sections = 1, layers = 1;
    std::int16_t (*get)(const DesignCase&, int face, int section, int layer) = nullptr;
    void (*set)(DesignCase&, int face, int section, int layer, std::int16_t kind) = nullptr;
    int Count() const { return faces * sections * layers; }
    // The kind of box k (faces, then sections, then layers) in the case.
    std::int16_t KindAt(const DesignCase& b, int k) const {
      const int per = sections * layers;
      return get(b, k / per, k % per / layers, k % layers);
    }
    void SetKindAt(DesignCase& b, int k, std::int16_t kind) const {
      const int per = sections * layers;
      set(b, k / per, k % per / layers, k % layers, kind);
    }
  };
  // Every kind box of the tabs and its field, said once for the transfer,
  // the leave and the stored kind a box shows.
  std::array<KindBoxes, 5> KindFields() const;

  PageHost& f_;
  DesignCase& case_;
};
