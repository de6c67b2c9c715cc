// The real main window with its input pages, shown and active, and the
// engineer's ways into it: typing into a field and leaving it, clicking an
// option, switching pages with the page toolbar.
#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <filesystem>
#include <stdexcept>

#include "app/MainWindowFixture.h"
#include "ui/GuiSupport.h"
#include "design/Session.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageConditions.h"

class PagesFixture : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    GuiSupport::ShowActive(W());
  }

  // A control by its name. One of a page or tab built on first use (the
  // shape, check-position and hanging-bar pages, the loads page, the reinforcement
  // pages, the schematic page, tabs 2 and 3 of the design-conditions page)
  // that was not reached yet is reached so: its page or tab is built, as
  // code reaching it builds it. No
  // such control stops the test there, failed with its name (an exception
  // the test runner reports), before anything uses the control.
  template <class T = QWidget>
  T* Find(const QString& name) {
    T* w = W().findChild<T*>(name);
    if (!w) {
      Pages().conditions->tab2.BuildNow();
      Pages().conditions->tab3.BuildNow();
      Pages().shape.BuildNow();
      Pages().positions.BuildNow();
      Pages().hanging.BuildNow();
      Pages().loads.BuildNow();
      Pages().rebar.BuildNow();
      Pages().rebarLimitState.BuildNow();
      Pages().schematic.BuildNow();
      w = W().findChild<T*>(name);
    }
    if (!w) throw std::runtime_error("no control named " + name.toStdString());
    return w;
  }
  TextBox* Box(const QString& name) { return Find<TextBox>(name); }

  // The page shown through the page toolbar, and one of its tabs.
  void ShowPage(int page, int tab = -1) {
    Pages().tlbItem->Button(page + 1)->trigger();
    if (tab >= 0) Pages().sstRoot[page]->SetTab(tab);
    GuiSupport::ProcessEvents();
  }

  // Clicks into the field, types text over its selected text (nothing:
  // deletes it).
  void TypeInto(TextBox* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    box->selectAll();
    if (text.isEmpty())
      GuiSupport::Key(box, Qt::Key_Delete);
    else
      GuiSupport::Type(box, text);
  }
  // Types and leaves the field with Tab.
  void Enter(TextBox* box, const QString& text) {
    TypeInto(box, text);
    GuiSupport::Key(box, Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
  }
  void Enter(const QString& name, const QString& text) { Enter(Box(name), text); }
  void PressEnter(QWidget* w) {
    GuiSupport::Key(w, Qt::Key_Return, "\r");
    GuiSupport::ProcessEvents();
  }
  void Click(QAbstractButton* b) {
    b->click();
    GuiSupport::ProcessEvents();
  }
  void ClickOption(const QString& group, int index) {
    Click(Find<QAbstractButton>(group + "(" + QString::number(index) + ")"));
  }
  QString Text(const QString& name) { return Box(name)->text(); }

  // Every text, option, check mark and grid cell of the pages, by name (the
  // load grids' cell editors left out: they show a copy of a cell).
  QMap<QString, QString> Shown() {
    QMap<QString, QString> s;
    for (TextBox* b : W().findChildren<TextBox*>())
      if (!b->objectName().contains("cell")) s[b->objectName()] = b->text();
    for (OptionButton* b : W().findChildren<OptionButton*>()) s[b->objectName()] = b->isChecked() ? "x" : "";
    for (CheckBox* b : W().findChildren<CheckBox*>()) s[b->objectName()] = QString::number(b->Value());
    for (FlexGrid* g : W().findChildren<FlexGrid*>())
      for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c)
          s[QString("%1[%2,%3]").arg(g->objectName()).arg(r).arg(c)] = g->TextMatrix(r, c);
    return s;
  }

  // A bitmap in the image folder as wide as width, so that the picture a
  // box shows tells which file it loaded (PictureWidth, 0 for none).
  void Bitmap(const std::string& name, int width) {
    std::filesystem::create_directories(Session::ImageFolder);
    QImage img(width, 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.save(QString::fromStdString((Session::ImageFolder / name).string()), "BMP");
  }
  int PictureWidth(const char* box) {
    auto* p = Find<PictureBox>(box);
    return p->HasPicture() ? p->Picture().width() : 0;
  }
};
