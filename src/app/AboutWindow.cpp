/*
 * Builds a small modal-style dialog whose address label acts as a link. A QLabel has no click
 * signal, so the dialog filters the label's events and turns a mouse release into Text5_Click.
 */
#include "app/AboutWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/VersionFile.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "ui/controls/Guard.h"

const char* const AboutWindow::kWebAddress = "https://vantor2.example.org/";

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutWindow");
  setWindowTitle(QString::fromStdString(Session::AppTitle + "のﾊﾞｰｼﾞｮﾝ情報"));
  auto* l = new QVBoxLayout(this);
  // Each widget gets the dialog as its parent, which deletes it, so the raw pointers are never
  // deleted here.
  lblTitle = new QLabel(QString::fromStdString(Session::AppTitle), this);
  lblVersion = new QLabel(QString::fromStdString(VersionFile::VersionLabel()), this);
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

bool AboutWindow::eventFilter(QObject* watched, QEvent* e) {
  // The release of any mouse button counts, and returning true keeps the event from the label
  // itself.
  if (watched == Text5 && e->type() == QEvent::MouseButtonRelease) {
    Guard::Run([this] { Text5_Click(); });
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

void AboutWindow::Text5_Click() {
  // The colour changes before the address is opened, so it stays purple even when opening fails.
  Text5->setStyleSheet("color: rgb(128, 0, 128);");
  Platform::Current().documents->Open(kWebAddress);
}
