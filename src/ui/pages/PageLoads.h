// Page 2, loads: the earth pressure, residual water pressure, wave
// pull-back pressure and ground reaction in their grids, each grid with one
// cell editor laid over its current cell; the layer counts of the
// earth-pressure grids; the negative uplift, the dynamic water and the
// friction and back earth pressure on the base slab.
#pragma once

#include <QString>
#include <array>
#include <map>

class QEvent;
class FlexGrid;
class PictureBox;
class QFrame;
class QLabel;
class QWidget;
class TextBox;
class DesignCase;
class PageHost;

class PageLoads {
 public:
  PageLoads(PageHost& form, DesignCase& designCase);
  void Build();

  // Reads the grids' cells by address: the current cells and the editors
  // over them stay where they are.
  void LoadsToData();
  // Puts every grid's editor back on its first cell (column 2 of the
  // reaction grid), as the copy into the case at a page switch or a
  // command ends.
  void EditorsHome();
  void LoadsToForm();
  // The case's loads as this page shows them and gives them back, for a
  // page not built yet: each value is stored as the text its cell or box
  // would show (a value with more places than its cell is stored as shown,
  // rounded), as LoadsToForm and then LoadsToData store it, so that
  // building the page changes nothing. secondCase: the case whose ground
  // reaction the reaction grid's second column shows (PageHelpers
  // SecondLoadCase).
  static void LoadsAsShown(DesignCase& b, int secondCase);
  void Refresh();
  // The captions of the second case's earth-pressure and residual-water
  // grids (地震時 or 引き波時) as the design conditions choose it now.
  void ShowSecondCaseCaptions();

  std::array<QFrame*, 7> fra3000{};
  // fra引波考慮(1) to (3): the second earth-pressure and residual-water grids
  // and the pull-back grid.
  std::array<QFrame*, 4> fra引波考慮{};
  std::array<FlexGrid*, 2> grd荷重土圧{};
  std::array<TextBox*, 2> txt荷重土圧cell{};
  std::array<TextBox*, 2> txt荷重土圧層数{};
  std::array<FlexGrid*, 2> grd荷重残留水圧{};
  std::array<TextBox*, 2> txt荷重残留水圧cell{};
  FlexGrid* grd荷重引波圧 = nullptr;
  TextBox* txt荷重引波圧cell = nullptr;
  FlexGrid* grd荷重地盤反力 = nullptr;
  TextBox* txt荷重地盤反力cell = nullptr;
  QLabel* lbl_3001_12 = nullptr;
  QLabel* lbl_3001_15 = nullptr;
  std::array<PictureBox*, 6> pic荷重{};
  TextBox* txt荷重揚圧力強度 = nullptr;
  TextBox* txt荷重揚圧力距離 = nullptr;
  std::array<TextBox*, 3> txt_dsu{};
  TextBox* txt底版前壁摩擦力常時 = nullptr;
  TextBox* txt底版前壁摩擦力地震 = nullptr;
  TextBox* txt底版背面土圧常時 = nullptr;
  TextBox* txt底版背面土圧地震 = nullptr;

 private:
  void BuildEarthPressure(QWidget* tab);
  void BuildResidualWater(QWidget* tab);
  void WireCountField(int i);
  void WireEditor(TextBox* editor, FlexGrid* grid, int kind, int index);
  // The steps of an editor's wiring: its text written into the current
  // cell, its keys and frame (true when the event is used up), and the
  // grid's clicks moving it.
  void EditorWritesCell(TextBox* editor, FlexGrid* grid, int kind);
  bool EditorEvent(TextBox* editor, int kind, int index, QEvent* e);
  void GridMovesEditor(TextBox* editor, FlexGrid* grid, int kind, int index);
  // The earth-pressure grids laid out again when grid i no longer has the
  // rows of the count its field took (not one being typed); false while
  // that field holds no count.
  bool Check荷重土圧Layout(int i);
  // Grid i laid out for n change points (2 to 5), the rows it drops kept
  // and those it gains shown again, and the sketch of the profile.
  void LayOutCount(int i, int n);
  // A smaller layer count drops rows of an earth-pressure grid: the page
  // keeps what they showed while the case is open, and a larger count
  // shows it again in the rows it brings back (a new case's copy forgets
  // it, PageHost::showingNewCase). Rows of grid p from rows on are kept;
  // the rows gained over rowsBefore are shown again.
  void KeepDroppedRows(int p, int rows);
  void RestoreGainedRows(int p, int rowsBefore);
  // By grid and row: the level and intensity cells.
  std::array<std::map<int, std::array<QString, 2>>, 2> keptRows_;
  void EditorKey(int kind, int index, int& keyAscii);
  // An arrow key in the editor: true when it moved the editor to the cell
  // that way or stopped at the grid's edge (the key is then used up).
  bool EditorArrow(int kind, int index, int key);
  // Shift+Tab in the editor: true when the grid walks it back (the cell
  // before, or out of the grid before the first).
  bool EditorBackTab(int kind, int index);
  // The cell being left takes the editor's text; false when the text is
  // refused (the editor keeps the cursor).
  bool LeaveCell(int kind, int index);
  FlexGrid* GridOf(int kind, int index) const;
  TextBox* EditorOf(int kind, int index) const;
  // The editor of the grid of that kind laid over the cell.
  void PlaceEditor(int kind, int index, int row, int col);
  PageHost& f_;
  DesignCase& case_;
};
