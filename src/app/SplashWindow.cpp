#include "app/SplashWindow.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#include "app/VersionFile.h"
#include "design/Session.h"

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("SplashWindow");
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(40, 30, 40, 30);
  lblProductName = new QLabel(QString::fromStdString(Session::AppTitle), this);
  QFont f = lblProductName->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  lblProductName->setFont(f);
  lblVersion = new QLabel(QString::fromStdString(VersionFile::VersionLabel()), this);
  l->addWidget(lblProductName);
  l->addWidget(lblVersion);
  setFocusPolicy(Qt::StrongFocus);
}

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }
