// A bare result grid in a frame, with two arrays of bar boxes and the
// footing note, as the reinforcement page holds them, on a fresh program.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <utility>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"
#include "ui/GuiSupport.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/results/ColumnText.h"
#include "ui/results/AllowableGridLayouts.h"

class ResultGridFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    frame = std::make_unique<QWidget>();
    frame->resize(1000, 700);
    grid = new FlexGrid(frame.get());
    AllowableGrids::UseResultGridText(*grid);
    auto make = [this](TextBox*& b) {
      b = new TextBox(frame.get());
      Twips::SetHeight(b, 270);
    };
    for (TextBox*& b : kinds) make(b);
    for (TextBox*& b : seconds) make(b);
    note = new QLabel("（）内はせん断照査位置での数値", frame.get());
    frame->show();
    GuiSupport::ProcessEvents();
  }
  void TearDown() override {
    frame.reset();
    ProgramFixture::TearDown();
  }


 public:
  static DesignCase& B() { return Session::CurrentCase(); }
  BoxArray Kinds(std::size_t n = 16) { return BoxArray(kinds.data(), n); }
  BoxArray Seconds(std::size_t n = 9) { return BoxArray(seconds.data(), n); }

  // The cell (row, column) under the centre of a box, as the grid shows
  // its cells.
  std::pair<int, int> CellUnder(QWidget* box) {
    grid->show();
    GuiSupport::ProcessEvents();
    const QPoint p = grid->viewport()->mapFrom(frame.get(), box->geometry().center());
    const QModelIndex i = grid->indexAt(p);
    return {i.row(), i.column()};
  }
  std::string Cell(int row, int col) { return grid->TextMatrix(row, col).toStdString(); }
  QColor Colour(int row, int col) {
    grid->SetRow(row);
    grid->SetCol(col);
    return grid->CellForeColor();
  }

  std::unique_ptr<QWidget> frame;
  FlexGrid* grid = nullptr;
  std::array<TextBox*, 16> kinds{};
  std::array<TextBox*, 9> seconds{};
  QLabel* note = nullptr;
};
