// A status bar of sunken text panels, numbered from 1; the first takes the
// width the others leave. A panel never widens the window: a text longer
// than its panel ends in "…" and shows whole in its tooltip. A panel number
// outside them throws.
#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;

class StatusPanels : public QStatusBar {
  Q_OBJECT
 public:
  StatusPanels(int panels, QWidget* parent = nullptr);
  int Panels() const { return static_cast<int>(labels_.size()); }
  QString PanelText(int panel) const;
  void SetPanelText(int panel, const QString& text);
  // A panel of its own at the right end, which the numbered panels' texts
  // never replace; it asks for its text's width and, as they do, ends a
  // text the window has no room for in "…".
  QLabel* AddNote(const QString& name);

 private:
  QLabel* Label(int panel) const;
  std::vector<QLabel*> labels_;
};
