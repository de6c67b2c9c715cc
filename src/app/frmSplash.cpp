/*
 * A frameless splash window with the title above the version label, closed by any key press that
 * reaches it.
 */
#include "app/frmSplash.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#include "app/GetSysVer.h"
#include "design/Typedef.h"

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  // Closing only hides the window; its creator still has to delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(40, 30, 40, 30);
  lblProductName = new QLabel(QString::fromStdString(Typedef::AppTitle), this);
  QFont f = lblProductName->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  lblProductName->setFont(f);
  lblVersion = new QLabel(QString::fromStdString(GetSysVer::VersionLabel()), this);
  l->addWidget(lblProductName);
  l->addWidget(lblVersion);
  // Lets the window take the focus by Tab or click, for keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
}

void frmSplash::keyPressEvent(QKeyEvent*) { close(); }
