// A recording double of the result grids and bar boxes the limit-state grid
// steps write to: every cell's text, colour and centring, the boxes' texts
// and visibility, and every breach of the grid rules (a write while the
// grid draws, a row or column outside the grid).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "ui/results/ResultGridSteps.h"

class RecordingView : public ResultGridSteps::View {
 public:
  using Grid = ResultGridSteps::Grid;
  using Boxes = ResultGridSteps::Boxes;

  struct Cell {
    std::string text;
    std::optional<ResultGridSteps::Colour> colour;
    bool centred = false;
  };
  struct Box {
    std::optional<std::string> text;
    std::optional<bool> visible;  // never set: as the layout left it
  };

  RecordingView() {
    for (int g = 0; g < ResultGridSteps::kGridCount; ++g) {
      rows[static_cast<Grid>(g)] = 20;
      cols[static_cast<Grid>(g)] = 9;
    }
  }

  // The rows of the grids as the layouts make them for the shear rows and
  // the chloride and concrete-stress rows.
  void LayOut(bool shear, bool chloride, bool concrete) {
    const int optional = (chloride ? 1 : 0) + (concrete ? 1 : 0);
    for (Grid g : {Grid::GAM_frontWall, Grid::GAM_frontWall2, Grid::GAM_baseSlab, Grid::GAM_baseSlab2}) rows[g] = shear ? 13 : 10;
    for (Grid g : {Grid::GBM_frontWall, Grid::GBM_frontWall2, Grid::GBM_baseSlab, Grid::GBM_baseSlab2, Grid::GBM_counterfort})
      rows[g] = (shear ? 11 : 8) + optional;
    rows[Grid::GAM_footing] = 10;
    rows[Grid::GBM_footing] = 8 + optional;
    rows[Grid::GAS_footing] = 10;
    rows[Grid::GBS_footing] = 11;
    rows[Grid::GAM_counterfort] = shear ? 12 : 13;
    rows[Grid::GAM_pullOut] = 12;
    for (Grid g : {Grid::GAM_frontWall, Grid::GAM_frontWall2}) cols[g] = 9;
    for (Grid g : {Grid::GBM_frontWall, Grid::GBM_frontWall2}) cols[g] = 5;
    for (Grid g : {Grid::GAM_baseSlab, Grid::GAM_baseSlab2, Grid::GAM_counterfort}) cols[g] = 7;
    for (Grid g : {Grid::GBM_baseSlab, Grid::GBM_baseSlab2, Grid::GBM_counterfort}) cols[g] = 4;
    for (Grid g : {Grid::GAM_footing, Grid::GAS_footing}) cols[g] = 3;
    for (Grid g : {Grid::GBM_footing, Grid::GBS_footing}) cols[g] = 2;
    cols[Grid::GAM_pullOut] = 5;
  }

  int Rows(Grid g) const override { return rows.at(g); }
  void SetRedraw(Grid g, bool on) override {
    auto it = drawing.find(g);
    if (!on && it != drawing.end() && !it->second) ++breaches;  // switched off twice
    drawing[g] = on;
    if (!on) ++fills[g];
  }
  void SetTextMatrix(Grid g, int row, int col, const std::string& text) override {
    Touch(g, row, col);
    cells[{g, row, col}].text = text;
  }
  void SetCurrentCell(Grid g, int row, int col) override {
    Touch(g, row, col);
    current[g] = {row, col};
  }
  void SetCellForeColor(Grid g, ResultGridSteps::Colour c) override {
    Touch(g, current[g].first, current[g].second);
    cells[{g, current[g].first, current[g].second}].colour = c;
  }
  void CenterCell(Grid g) override {
    Touch(g, current[g].first, current[g].second);
    cells[{g, current[g].first, current[g].second}].centred = true;
  }
  void SetBoxText(Boxes b, int index, const std::string& text) override { boxes[{b, index}].text = text; }
  void SetBoxVisible(Boxes b, int index, bool visible) override { boxes[{b, index}].visible = visible; }

  // The cell as written; a cell never written reads as an empty Cell with
  // written false.
  bool Written(Grid g, int row, int col) const { return cells.count({g, row, col}) != 0; }
  Cell At(Grid g, int row, int col) const {
    auto it = cells.find({g, row, col});
    return it == cells.end() ? Cell{} : it->second;
  }
  std::string Text(Grid g, int row, int col) const { return At(g, row, col).text; }
  Box BoxAt(Boxes b, int index) const {
    auto it = boxes.find({b, index});
    return it == boxes.end() ? Box{} : it->second;
  }

  std::map<Grid, int> rows;
  std::map<Grid, int> cols;
  std::map<Grid, bool> drawing;
  std::map<Grid, int> fills;
  std::map<Grid, std::pair<int, int>> current;
  std::map<std::tuple<Grid, int, int>, Cell> cells;
  std::map<std::pair<Boxes, int>, Box> boxes;
  int breaches = 0;

 private:
  void Touch(Grid g, int row, int col) {
    auto it = drawing.find(g);
    if (it == drawing.end() || it->second) ++breaches;  // written while the grid draws
    if (row < 2 || row >= rows.at(g) || col < 1 || col >= cols.at(g)) ++breaches;
  }
};
