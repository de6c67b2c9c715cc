// A check box with the three values of the pages: 0 unticked, 1 ticked and
// 2 greyed (set only by code). Click is raised whenever the value changes,
// by the engineer or by code; a click by the engineer ticks an unticked or
// greyed box and unticks a ticked one.
#pragma once

#include <QCheckBox>
#include <QRect>

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);
  int Value() const;
  // Values other than 0, 1 and 2 are taken as 1.
  void SetValue(int value);

 signals:
  void Click();

 protected:
  void nextCheckState() override;
  // The focus drawn plainly (FocusFrame), not as the style's faint dotted
  // frame.
  void paintEvent(QPaintEvent* e) override;
};

// Draws the plain focus frame of a check box or option button over what
// the style painted: a frame two pixels wide in the highlight colour
// around around (its indicator and caption), kept inside w.
void FocusFrame(QWidget* w, QRect around);
