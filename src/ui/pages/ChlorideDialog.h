// The chloride-detail dialog: the inputs of the check of the chloride-ion
// concentration in service under the 2002 standard, read from the design
// case when it opens and stored back by OK. Cancel, Esc and the close box
// store nothing.
#pragma once

#include <QDialog>
#include <array>

class DesignCase;
class QPushButton;
class TextBox;

class ChlorideDialog : public QDialog {
  Q_OBJECT
 public:
  ChlorideDialog(QWidget* owner, DesignCase& designCase);

  // Opens the dialog for designCase modally over owner, centred on owner's
  // screen.
  static void Show(QWidget* owner, DesignCase& designCase);

  // txt_I: 0 Clim, 1 γcl, 3 t, 4 Dk, 5 D0 (there is no box 2).
  std::array<TextBox*, 6> txt_I{};
  std::array<TextBox*, 6> txtC0{};
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  void Load();
  void Store();
  DesignCase& case_;
};
