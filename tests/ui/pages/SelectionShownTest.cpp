// Only the field that has the focus shows a selection, as on the desktop
// the pages were designed for: on the load page, leaving a layer count puts
// the grid's cell editor on its first cell, and the editor shows no
// selection beside the field the focus went to; the editor selects its
// text when it takes the focus, and again on every cell Enter moves it to.
#include <gtest/gtest.h>

#include "ui/controls/FlexGrid.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagesFixture.h"

namespace {

class SelectionShown : public PagesFixture {
 protected:
  // The fields of the tab page shown that show a selection.
  std::vector<TextBox*> Selecting(QWidget* page) {
    std::vector<TextBox*> boxes;
    for (TextBox* b : page->findChildren<TextBox*>())
      if (b->isVisible() && b->hasSelectedText()) boxes.push_back(b);
    return boxes;
  }
};

TEST_F(SelectionShown, OnlyTheFieldWithTheFocusOnTheLoadPage) {
  ShowPage(2, 0);
  PageLoads& loads = *Pages().loads;
  QWidget* page = Pages().sstRoot[2]->currentWidget();
  for (int i = 0; i < 2; ++i) {
    TextBox* count = loads.txt荷重土圧層数[i];
    TextBox* editor = loads.txt荷重土圧cell[i];
    Enter(count, "3");
    ASSERT_FALSE(count->hasFocus()) << i;
    for (TextBox* b : Selecting(page)) EXPECT_TRUE(b->hasFocus()) << i << " " << b->objectName().toStdString();
    // Into the editor, and on with Enter: its whole text selected each time.
    editor->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    EXPECT_EQ(editor->selectedText(), editor->text()) << i;
    GuiSupport::Key(editor, Qt::Key_Return, "\r");
    GuiSupport::ProcessEvents();
    ASSERT_TRUE(editor->hasFocus()) << i;
    EXPECT_EQ(editor->selectedText(), editor->text()) << i;
    for (TextBox* b : Selecting(page)) EXPECT_EQ(b, editor) << i << " " << b->objectName().toStdString();
  }
}

}  // namespace
