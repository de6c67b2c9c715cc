// The version information window: the application title, the version and
// the project's web address, which a click opens.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  // The address the link opens.
  static const char* const kWebAddress;

  explicit AboutWindow(QWidget* parent = nullptr);
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* Text5 = nullptr;
  QPushButton* cmdOK = nullptr;

  // Colours the link purple and opens the address (its result is not
  // checked).
  void Text5_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};
