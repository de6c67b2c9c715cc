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

  // The check's values: 0 Clim, 1 γcl, 3 t, 4 Dk, 5 D0 (there is no box
  // 2).
  std::array<TextBox*, 6> valueBoxes{};
  // The surface concentrations C0 of the members' faces.
  std::array<TextBox*, 6> surfaceBoxes{};
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;

 private:
  // The dialog is built a group of rows after another, in the order of
  // its fields.
  TextBox* ValueBox(QWidget* parent, int left, int top, const QString& name, const char* mask);
  void BuildLimitRows(QWidget* fr);
  void BuildSurfaceBox(QWidget* fr);
  void SurfaceReferenceTable(QWidget* c0);
  void BuildLifeRows(QWidget* fr);
  void BuildButtons();
  void Load();
  void Store();
  DesignCase& case_;
};
