/*
 * A dialog that shows the title, the version label and a web address; a click on the address opens
 * it, and OK ends the dialog with accept. The address is a plain label, so its clicks arrive
 * through the event filter that the constructor installs.
 */
#include "app/frmAbout.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/GetSysVer.h"
#include "design/Typedef.h"
#include "platform/Platform.h"
#include "ui/controls/Guard.h"

const char* const frmAbout::kWebAddress = "https://vantor2.example.org/";

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle(QString::fromStdString(Typedef::AppTitle + "のﾊﾞｰｼﾞｮﾝ情報"));
  auto* l = new QVBoxLayout(this);
  lblTitle = new QLabel(QString::fromStdString(Typedef::AppTitle), this);
  lblVersion = new QLabel(QString::fromStdString(GetSysVer::VersionLabel()), this);
  Text5 = new QLabel(kWebAddress, this);
  Text5->setCursor(Qt::PointingHandCursor);
  Text5->setStyleSheet("color: rgb(0, 0, 255);");
  Text5->installEventFilter(this);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setDefault(true);
  for (QWidget* w : {static_cast<QWidget*>(lblTitle), static_cast<QWidget*>(lblVersion),
                     static_cast<QWidget*>(Text5), static_cast<QWidget*>(cmdOK)})
    l->addWidget(w);
  Guard::On(cmdOK, &QPushButton::clicked, this, [this](bool) { accept(); });
}

bool frmAbout::eventFilter(QObject* watched, QEvent* e) {
  // The release of any mouse button counts. Returning true keeps the event from the label; every
  // other event goes on to QDialog.
  if (watched == Text5 && e->type() == QEvent::MouseButtonRelease) {
    Guard::Run([this] { Text5_Click(); });
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

void frmAbout::Text5_Click() {
  // Set before the address is opened, so the colour changes whatever becomes of the opening.
  Text5->setStyleSheet("color: rgb(128, 0, 128);");
  Platform::Current().documents->Open(kWebAddress);
}
