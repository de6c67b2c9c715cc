// The hanging-bar diameter dialogs "吊筋径設定" of the calculate command:
// FrontWallHangingBarDialog for the bars of the front-wall pattern, CounterfortHangingBarDialog for the
// front-wall and counterfort bars of the counterfort pattern. Both are laid
// out in twips (15 to a pixel) and open centred on the screen.
//
// Until OK stores the diameters typed into the boxes, Result() holds the
// preselected ones. キャンセル, Escape and the close button reject the
// dialog: the calculation stops. OK takes a preselection of none (0, where
// no plain bar of the table fits) as it stands. A diameter typed below the
// required one is stored only once the engineer, asked, keeps it (Enter
// and Escape on the question answer No).
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "platform/Platform.h"

class QLabel;
class QLineEdit;
class QPushButton;

// One adopted diameter. OK is the default button: Enter anywhere presses it.
class FrontWallHangingBarDialog : public QDialog {
  Q_OBJECT

 public:
  FrontWallHangingBarDialog(QWidget* parent, const Platform::HangingBarRequest& request);

  Platform::HangingBarDiameters Result() const { return result_; }

  // lblTuri(0) "必要鉄筋径", (1) "採用値", (2) the required diameter,
  // (3) its unit "(mm)", (4) "φ", (5) the adopted diameter's unit "(mm)".
  QLabel* lblTuri[6] = {};
  QLineEdit* txtTuri = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;  // キャンセル

 private:
  void Command1_Click();

  Platform::HangingBarDiameters result_;
  // The required diameter as its label shows it: a diameter typed below
  // it is asked about before OK stores it.
  std::string required_;
};

// The diameters of the front-wall bars (box 0) and of the counterfort bars
// (box 1). OK is the default button: Enter in a box presses it, Tab moves
// on to the next control; leaving a box
// shows a diameter typed in it as the whole number OK stores, read as
// FrontWallHangingBarDialog reads it (a half to the even neighbour); any other text stays.
class CounterfortHangingBarDialog : public QDialog {
  Q_OBJECT

 public:
  CounterfortHangingBarDialog(QWidget* parent, const Platform::HangingBarRequest& request);

  Platform::HangingBarDiameters Result() const { return result_; }

  // lblTuri2(1) and (5) carry the required diameters of the two kinds,
  // (2) and (6) their unit "(mm)"; (8) and (9) the unit "(mm)" of the
  // adopted diameters.
  QLabel* lblTuri2[10] = {};
  QLineEdit* txtTuri2[2] = {};
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;  // キャンセル

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Command1_Click();

  Platform::HangingBarDiameters result_;
  std::string required_[2];
};

namespace HangingBarDialogs {

// Shows the dialog of the request's form modally over parent with the
// default mouse pointer and returns its result; nothing when it was
// cancelled.
std::optional<Platform::HangingBarDiameters> Show(QWidget* parent, const Platform::HangingBarRequest& request);

}  // namespace HangingBarDialogs
