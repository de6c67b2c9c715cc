#include "app/SplashWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/VersionFile.h"
#include "design/Session.h"

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("SplashWindow");
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(40, 30, 40, 30);
  // The window's own font for both lines: a larger or bold face would be
  // loaded and its glyphs drawn for this one label, which costs the start
  // more than the rest of the splash together.
  lblProductName = new QLabel(QString::fromStdString(Session::AppTitle), this);
  lblVersion = new QLabel(QString::fromStdString(VersionFile::VersionLabel()), this);
  l->addWidget(lblProductName);
  l->addWidget(lblVersion);
  setFocusPolicy(Qt::StrongFocus);
}

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }
