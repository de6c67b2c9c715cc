#include "ui/pages/InputPages.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTabBar>

#include "design/DesignCase.h"
#include "design/InputFindings.h"
#include "design/Session.h"
#include "printfile/ReportFiles.h"
#include "ui/controls/FocusOrder.h"
#include "ui/controls/Guard.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/Toolbar.h"
#include "ui/controls/ToolbarIcon.h"
#include "ui/controls/Twips.h"
#include "ui/pages/PageState.h"
#include "ui/pages/InputPlaces.h"
#include "ui/pages/PageHelpers.h"
#include "ui/pages/CheckMessages.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/ReinforcementGridSetup.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageHangingBars.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagePositions.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PageReinforcementLimitState.h"
#include "ui/pages/PageSchematic.h"
#include "ui/pages/PageShape.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ScrollPanel.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/TypedInput.h"
#include <QAbstractButton>

namespace {

// Height of a page of the tab sets, twips: what the pages' controls need.
constexpr int kPageHeight = 6100;
// The gap between the pages and the panel below them, and around its parts,
// pixels.
constexpr int kPanelGap = 6;

// The tabs of the eight tab sets as the window is created.
const QStringList kTabCaptions[InputPages::kTabSets] = {
    {"設計条件①", "設計条件②", "設計条件③"},
    {"形状寸法"},
    {"土\u3000\u3000圧", " 残留水圧", "引き波波圧", "地盤反力", "負の揚圧力", "動水圧", "前壁摩擦力他"},
    {"検討位置"},
    {"吊筋"},
    {"前壁の設計", "底版の設計", "フーチングの設計", "扶壁の設計", "抜け出しの検討"},
    {"荷重模式図（常時)", "荷重模式図（引き波時）"},
    {"前 壁(陸側)", "前 壁(海側)", "底 版(上側)", "底 版(下側)", "フーチング", "扶  壁", "抜け出し"},
};

struct PageEntry {
  const char* caption;  // page toolbar
  const char* tooltip;
  const char* menu;     // data-input menu
  QStyle::StandardPixmap icon;
};

const PageEntry kPageEntries[InputPages::kPages] = {
    {"設計条件", "設計条件設定", "設計条件(&A)", QStyle::SP_FileDialogDetailedView},
    {"形状", "Ｌ型形状入力", "形  状(&B)", QStyle::SP_DirIcon},
    {"荷重", "各荷重設定", "荷  重(&C)", QStyle::SP_ArrowDown},
    {"検討位置", "検討条件設定", "検討位置(&D)", QStyle::SP_FileDialogContentsView},
    {"吊筋", "吊筋条件設定", "吊  筋(&E)", QStyle::SP_ArrowUp},
    {"鉄筋設計", "鉄筋種別及びピッチ設定", "鉄筋設計(&F)", QStyle::SP_FileDialogListView},
    {"模式図", "模式図表示", "模式図(&G)", QStyle::SP_FileDialogInfoView},
};

}  // namespace

InputPages::InputPages(QMainWindow* window, DesignCase& designCase, LastRun& lastRun, ReportRun::State& report)
    : QWidget(window), PageHost(designCase), window_(window) {
  // The pages and the panel below them in a frame that scrolls when the
  // window is lower (or narrower) than they are: on a laptop's screen the
  // panel is reached by scrolling, never cut off.
  scroll_ = new QScrollArea(window);
  scroll_->setObjectName("scrPages");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(this);
  // The frame is no stop of Tab, and the keys its controls leave unused
  // do not scroll it: the control with the cursor never leaves the view.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->installEventFilter(this);
  window->setCentralWidget(scroll_);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < kTabSets; ++i) {
    auto* t = new TabSet(kTabCaptions[i], this);
    t->setObjectName(QString("sstRoot%1").arg(i));
    layout->addWidget(t, 0, 0);
    t->hide();
    Guard::On(t, &TabSet::Click, this, [this, i](int) { sstRoot_Click(i); });
    sstRoot[i] = t;
  }

  window->addToolBarBreak();
  tlbItem = new Toolbar("tlbItem", true, window);
  tlbItem->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  for (const PageEntry& e : kPageEntries)
    tlbItem->AddButton("", e.caption, e.tooltip, ToolbarIcon(style(), e.icon));
  window->addToolBar(Qt::TopToolBarArea, tlbItem);
  Guard::On(tlbItem, &Toolbar::ButtonClick, this, [this](int index, const QString&) {
    PageAsked(index - 1);
  });

  mnuDataInput = new QMenu("データ入力(&I)", window);
  for (int p = 0; p < kPages; ++p) {
    mnuInput[p] = mnuDataInput->addAction(kPageEntries[p].menu);
    Guard::On(mnuInput[p], &QAction::triggered, this, [this, p](bool) {
      tlbItem->SetPressed(p + 1);
      PageAsked(p);
    });
  }

  stbMain = new StatusPanels(1, window);
  window->setStatusBar(stbMain);

  // The tab sets take the height the window gives them, down to the panel
  // below them (PlacePanelBelowPages); lower than their pages, the pages'
  // frame scrolls.
  for (TabSet* t : sstRoot) t->WhenFirstShown([t] { t->setMinimumHeight(MadeHeight(t)); });
  layout->setRowStretch(0, 1);
  client = this;
  dialogParent = window;
  // What the pages ask of the window.
  layOutResultGrids = [this] { LayOutResultGrids(); };
  valueChanged = [this] { CaseChanged(); };
  nameCell = [this](const CheckInput& input) { return InputPlaces::CellName(*this, input); };
  barBoxLeft = [this] {
    FormToData(*this);
    RefreshInputPage(PageState::CurrentPage);
  };
  controlsBuilt = [this](QWidget* root) {
    FollowValueChanges(root);
    FollowScrollPanels(root);
  };
  // Every page exists before any handler runs: the handlers of one page
  // reach the controls of others. Page 0 is built now (its second and
  // third tabs when they are first reached); the others when anything
  // first reaches them (PageOnFirstUse), each then showing what the case
  // holds for it (the loads page also what page 0 chose; the shape,
  // check-position and hanging-bar pages what their transfers and the
  // other pages kept meanwhile).
  PageHost& form = *this;
  conditions_ = std::make_unique<PageConditions>(form, designCase);
  shape_ = std::make_unique<PageShape>(form, designCase);
  loads_ = std::make_unique<PageLoads>(form, designCase);
  positions_ = std::make_unique<PagePositions>(form, designCase);
  hanging_ = std::make_unique<PageHangingBars>(form, designCase);
  rebar_ = std::make_unique<PageReinforcement>(form, designCase);
  rebarLimitState_ = std::make_unique<PageReinforcementLimitState>(form, designCase, lastRun, report);
  schematic_ = std::make_unique<PageSchematic>(form);
  conditions = conditions_.get();
  shape.Set(shape_.get(), BuildShowingKept(*shape_, InputPage::Shape));
  loads.Set(loads_.get(), [this] {
    loads_->Build();
    PageBuilt(sstRoot[InputPage::Loads]);
    loads_->LoadsToForm();
    EnableSecondCaseLoads(*this);
  });
  positions.Set(positions_.get(), BuildShowingKept(*positions_, InputPage::Positions));
  hanging.Set(hanging_.get(), BuildShowingKept(*hanging_, InputPage::HangingBars));
  rebar.Set(rebar_.get(), [this] {
    rebar_->Build();
    PageBuilt(sstRoot[InputPage::Reinforcement]);
    rebar_->RebarToForm();
  });
  rebarLimitState.Set(rebarLimitState_.get(), [this] {
    rebarLimitState_->Build();
    PageBuilt(sstRoot[kLimitStateReinforcementTabs]);
    rebarLimitState_->ChoicesToForm();
  });
  schematic.Set(schematic_.get(), [this] {
    schematic_->Build();
    PageBuilt(sstRoot[InputPage::Schematic]);
  });
  conditions->Build();
  // The panel's room below the tab sets.
  checkLeft_ = conditions->chk扶壁二枚単純ばりSw->x();
  panelRoom_ = new QSpacerItem(0, PanelHeight(), QSizePolicy::Minimum, QSizePolicy::Fixed);
  static_cast<QGridLayout*>(this->layout())->addItem(panelRoom_, 1, 0);
  PlacePanelBelowPages();
  FollowValueChanges(this);
  // A control that takes the focus is scrolled into view whole, however it
  // gets it (Tab, Enter, a refusal's cursor): nothing typed lands where the
  // engineer cannot see it.
  // A control that moves while it has the cursor (a grid's cell editor
  // going to the next cell) is followed too.
  Guard::On(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (old) old->removeEventFilter(this);
    if (now && isAncestorOf(now)) {
      now->installEventFilter(this);
      ScrollIntoView(now);
    }
  });
  // The frame's scroll bar or the tab's, never both.
  scroll_->viewport()->installEventFilter(this);
  for (TabSet* t : sstRoot) Guard::On(t, &QTabWidget::currentChanged, this, [this](int) { FitTabSetToWindow(); });
  FollowScrollPanels(this);
  // Tab walks the tabs, the tab shown and the panel below the pages, each
  // in reading order.
  FocusOrder::SetChain(this, [this] { return TabChain(); });
}

std::vector<QWidget*> InputPages::TabChain() const {
  std::vector<QWidget*> chain;
  const int page = PageState::CurrentPage >= 0 ? PageState::CurrentPage : 0;
  TabSet* tabs = TabSetOf(page);
  if (!tabs->isVisibleTo(window_)) return chain;
  if (FocusOrder::TakesTab(tabs->tabBar())) chain.push_back(tabs->tabBar());
  if (QWidget* shown = tabs->currentWidget()) {
    const auto onPage = FocusOrder::ReadingOrder(shown);
    chain.insert(chain.end(), onPage.begin(), onPage.end());
  }
  QWidget* frame = conditions->frmWakugai;
  if (frame->isVisibleTo(window_) && frame->isEnabled()) {
    const auto inFrame = FocusOrder::ReadingOrder(frame);
    chain.insert(chain.end(), inFrame.begin(), inFrame.end());
  }
  if (FocusOrder::TakesTab(conditions->chk扶壁二枚単純ばりSw)) chain.push_back(conditions->chk扶壁二枚単純ばりSw);
  return chain;
}

bool InputPages::focusNextPrevChild(bool next) {
  if (QWidget* to = FocusOrder::Next(QApplication::focusWidget(), next)) {
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

void InputPages::keyPressEvent(QKeyEvent* e) {
  // Ctrl+Tab, Ctrl+Shift+Tab and Ctrl+PgUp/PgDn turn the tabs of the page
  // shown from wherever the cursor is: the panel below the pages included.
  const int k = e->key();
  const bool turns = (e->modifiers() & Qt::ControlModifier) &&
                     (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp || k == Qt::Key_PageDown);
  TabSet* tabs = TabSetOf(PageState::CurrentPage >= 0 ? PageState::CurrentPage : 0);
  QWidget* focus = QApplication::focusWidget();
  if (turns && tabs->isVisible() && !(focus && tabs->isAncestorOf(focus))) {
    QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
    QCoreApplication::sendEvent(tabs, &copy);
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

bool InputPages::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_->viewport()) {
    if (event->type() == QEvent::Resize) FitTabSetToWindow();
    return false;
  }
  if (watched == scroll_) {
    // Keys reach the frame only from its controls, which left them unused.
    if (event->type() == QEvent::KeyPress) {
      event->ignore();
      return true;
    }
    return false;
  }
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched == QApplication::focusWidget())
    ScrollIntoView(static_cast<QWidget*>(watched));
  return false;
}

bool InputPages::CheckBesideFrame() const {
  // Decided by the pages' frame's own width, which its scroll bar does not
  // change.
  const QWidget* frame = conditions->frmWakugai;
  return scroll_->width() >= frame->x() + frame->width() + 2 * kPanelGap + conditions->chk扶壁二枚単純ばりSw->width() +
                                 scroll_->verticalScrollBar()->sizeHint().width();
}

int InputPages::PanelHeight() const {
  // Beside, the frame ends the window with a hair's margin: a window
  // maximised on a laptop's screen shows the pages and the panel whole.
  const int frame = conditions->frmWakugai->height() + kPanelGap;
  return CheckBesideFrame() ? frame + 2 : frame + kPanelGap + conditions->chk扶壁二枚単純ばりSw->height() + kPanelGap;
}

void InputPages::PlacePanelBelowPages() {
  // Right under the tab sets, which end where the panel's room begins: the
  // frame, and the check box beside it where the window is wide enough
  // (a window lower by its height shows the pages whole), else below it at
  // the frame's left edge.
  if (!conditions || !panelRoom_) return;  // the pages are still being built
  const int room = PanelHeight();
  if (panelRoom_->sizeHint().height() != room) {
    panelRoom_->changeSize(0, room, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout()->invalidate();
  }
  const int pagesBottom = height() - room;
  QWidget* frame = conditions->frmWakugai;
  QWidget* check = conditions->chk扶壁二枚単純ばりSw;
  frame->move(frame->x(), pagesBottom + kPanelGap);
  if (CheckBesideFrame())
    check->move(frame->geometry().right() + 1 + 2 * kPanelGap, frame->y() + kPanelGap);
  else
    check->move(checkLeft_, frame->geometry().bottom() + 1 + kPanelGap);
}

void InputPages::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlacePanelBelowPages();
}

int InputPages::MadeHeight(TabSet* tabs) {
  tabs->GiveCaptions();
  return Twips::ToPixelsY(kPageHeight) + tabs->tabBar()->sizeHint().height() + 4;
}

void InputPages::FitTabSetToWindow() {
  if (!panelRoom_) return;  // the pages are still being built
  TabSet* tabs = TabSetOf(PageState::CurrentPage >= 0 ? PageState::CurrentPage : 0);
  const int made = MadeHeight(tabs);
  int height = made;
  // The room the frame's view leaves the tab set above the panel.
  const int room = scroll_->viewport()->height() - (layout()->minimumSize().height() - tabs->minimumHeight());
  const QWidget* page = tabs->currentWidget();
  const auto* panel = page ? page->findChild<const ScrollPanel*>() : nullptr;
  if (room < made && panel) {
    // The tab's controls below its page's height, as the tab set frames
    // its pages.
    const int chrome = tabs->isVisible() && page->height() > 0 ? tabs->height() - page->height() : made - Twips::ToPixelsY(kPageHeight);
    height = std::max(made, chrome + panel->ContentBottom());
  }
  if (tabs->minimumHeight() != height) tabs->setMinimumHeight(height);
}

void InputPages::ScrollIntoView(QWidget* w) {
  const QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
  const int margin = 4;
  scroll_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + margin, r.height() / 2 + margin);
}

void InputPages::PageBuilt(TabSet* tabs) {
  // Controls made on a tab set already shown stay hidden until it is shown
  // again (the switch to a page builds it before it shows it).
  if (tabs->isVisible()) {
    tabs->hide();
    tabs->show();
  }
  FollowValueChanges(tabs);
  FollowScrollPanels(tabs);
}

void InputPages::FollowScrollPanels(QWidget* root) {
  for (ScrollPanel* panel : root->findChildren<ScrollPanel*>())
    Guard::On(panel, &ScrollPanel::ContentChanged, this, [this] { FitTabSetToWindow(); });
}

void InputPages::FollowValueChanges(QWidget* root) {
  auto onBarPage = [this](const QWidget* w) {
    return sstRoot[InputPage::Reinforcement]->isAncestorOf(w) || sstRoot[kLimitStateReinforcementTabs]->isAncestorOf(w);
  };
  for (TextBox* box : root->findChildren<TextBox*>()) {
    // The bar boxes have stored their bars when they are left.
    if (onBarPage(box))
      Guard::On(box, &TextBox::LostFocus, this, [this] { UpdateCommandState(); });
    else
      Guard::On(box, &TextBox::LostFocus, this, [this] { CaseChanged(); });
  }
  // A click by the engineer (clicked is not raised when code selects).
  for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
    if (onBarPage(b) || !(qobject_cast<OptionButton*>(b) || qobject_cast<CheckBox*>(b))) continue;
    Guard::On(b, &QAbstractButton::clicked, this, [this](bool) { CaseChanged(); });
  }
}

void InputPages::CaseChanged() {
  if (changing_) return;
  changing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{changing_};
  FormValuesToData(*this);
  UpdateCommandState();
}

InputPages::~InputPages() = default;

void InputPages::LayOutResultGrids() {
  allowableGridsOwed_ = true;
  limitStateGridsOwed_ = true;
  if (PageState::CurrentPage == InputPage::Reinforcement) LayOutShownGrids();
}

void InputPages::LayOutShownGrids() {
  if (AllowableStressChosen()) {
    if (!allowableGridsOwed_) return;
    allowableGridsOwed_ = false;
    LayOutAllowableGrids(*this);
  } else {
    if (!limitStateGridsOwed_) return;
    limitStateGridsOwed_ = false;
    rebarLimitState->LayOutGrids();
  }
}

bool InputPages::AllowableStressChosen() const {
  // The design-method option of the design-conditions page decides.
  return conditions->opt設計手法->Value(0);
}

TabSet* InputPages::TabSetOf(int page) const {
  if (page == InputPage::Reinforcement && !AllowableStressChosen()) return sstRoot[kLimitStateReinforcementTabs];
  return sstRoot.at(page);
}

void InputPages::ShowInputPage(int page, bool cursorToFirstBox) {
  // A box left with a text it cannot take keeps the page.
  if (!TypedInput::FocusedInputAccepted()) {
    if (PageState::CurrentPage >= 0) tlbItem->SetPressed(PageState::CurrentPage + 1);
    return;
  }
  FormToData(*this);
  DataToForm(*this);
  tlbItem->SetPressed(page + 1);
  if (page != PageState::CurrentPage) {
    // Hidden with its page, the field that has the cursor would hand it
    // to the next field of the window's tab order, which may be one of
    // another page or of the panel below the pages: the pages hold it
    // until the page shown takes it. Its text is what the copy back has
    // just written: nothing typed is left to check.
    if (QWidget* focused = window_->focusWidget(); focused && focused != this && OnTheTabSets(focused))
      TextBox::GiveFocusUnasked(this);
    for (TabSet* t : sstRoot) {
      t->hide();
      t->setEnabled(false);
    }
    // A page shown for the first time is built first, its tab set hidden.
    BuildPage(page);
    TabSet* shown = TabSetOf(page);
    shown->setEnabled(true);
    shown->show();
    FitTabSetToWindow();
    // A page opens at its top, its tabs in view.
    scroll_->verticalScrollBar()->setValue(0);
    for (QScrollArea* inner : shown->findChildren<QScrollArea*>()) inner->verticalScrollBar()->setValue(0);
    // The limit-state reinforcement tab set keeps the tab it showed last.
    ++selectingFirstTab_;
    sstRoot[page]->SetTab(0);
    --selectingFirstTab_;
    // Stored before the refresh: a refresh that switches to another page
    // itself (the schematic page sending the engineer back) leaves that
    // page as the current one.
    PageState::CurrentPage = static_cast<std::int16_t>(page);
    RefreshInputPage(page);
    // A refresh that sent the engineer to another page has put the cursor
    // there.
    if (cursorToFirstBox && PageState::CurrentPage == page) FocusFirstField(page);
    return;
  }
  PageState::CurrentPage = static_cast<std::int16_t>(page);
}

void InputPages::BuildPage(int page) {
  switch (page) {
    case InputPage::Reinforcement:
      if (AllowableStressChosen())
        rebar.BuildNow();
      else
        rebarLimitState.BuildNow();
      break;
    case InputPage::Shape: shape.BuildNow(); break;
    case InputPage::Positions: positions.BuildNow(); break;
    case InputPage::HangingBars: hanging.BuildNow(); break;
    case InputPage::Loads: loads.BuildNow(); break;
    case InputPage::Schematic: schematic.BuildNow(); break;
    default: break;
  }
}

bool InputPages::OnTheTabSets(const QWidget* w) const {
  for (const TabSet* t : sstRoot)
    if (t->isAncestorOf(w)) return true;
  return false;
}

void InputPages::PageAsked(int page) {
  // The field that has the cursor on the page shown is left as a click
  // elsewhere leaves it, with its checks; one that refuses keeps the page.
  QWidget* focused = window_->focusWidget();
  if (page != PageState::CurrentPage && focused && focused != this && OnTheTabSets(focused)) {
    setFocus(Qt::OtherFocusReason);
    if (window_->focusWidget() == focused) {
      if (PageState::CurrentPage >= 0) tlbItem->SetPressed(PageState::CurrentPage + 1);
      return;
    }
  }
  const bool switched = page != PageState::CurrentPage;
  ShowInputPage(page);
  // The page shown asked for again, with the cursor off it (in the panel
  // below the pages): the cursor comes to the page, as a switch brings it.
  if (!switched && PageState::CurrentPage == page) {
    focused = window_->focusWidget();
    if (!focused || !TabSetOf(page)->isAncestorOf(focused)) FocusFirstField(page);
  }
}

void InputPages::FocusFirstField(int page) {
  TabSet* tabs = TabSetOf(page);
  QWidget* shown = tabs->currentWidget();
  if (!shown) return;
  // The tab's page in the order Tab walks it: its first box that takes
  // typing, else its first control that takes the focus (an option, a
  // check box, a button; a grid or a scrolled frame takes no typing),
  // else the tabs.
  QWidget* firstControl = nullptr;
  for (QWidget* w : FocusOrder::ReadingOrder(shown)) {
    if (auto* box = qobject_cast<TextBox*>(w); box && !box->isReadOnly()) {
      box->setFocus(Qt::TabFocusReason);
      return;
    }
    if (!firstControl) firstControl = w;
  }
  if (firstControl)
    firstControl->setFocus(Qt::TabFocusReason);
  else
    tabs->setFocus(Qt::TabFocusReason);
}

void InputPages::ShowNewCase() {
  NewCaseToForm(*this);
  PageState::CurrentPage = InputPage::None;
  ShowInputPage(InputPage::Conditions);
}

void InputPages::RefreshInputPage(int page) {
  // The refusal that keeps the commands closed stays in view, on every
  // page.
  stbMain->SetPanelText(1, RefusalShown());
  switch (page) {
    case InputPage::Conditions: conditions->Refresh(); break;
    case InputPage::Loads: loads->Refresh(); break;
    case InputPage::Positions: positions->Refresh(); break;
    case InputPage::HangingBars: hanging->UpdateControls(); break;
    case InputPage::Reinforcement:
      LayOutShownGrids();
      if (AllowableStressChosen())
        rebar->Refresh();
      else
        rebarLimitState->Refresh();
      break;
    case InputPage::Schematic: RefreshSchematic(); break;
    default: break;
  }
}

void InputPages::ShowCalculatedCase() {
  switch (PageState::CurrentPage) {
    case InputPage::Reinforcement:
      RefreshInputPage(InputPage::Reinforcement);
      break;
    case InputPage::Schematic:
      // The check has spoken already: a case it refused has been sent to
      // the input it named.
      if (InputFindings::Passes(Case())) schematic->Refresh(Case());
      break;
    default:
      break;
  }
}

void InputPages::RefreshSchematic() {
  // The block as 計算 will take it: a counterfort top length or back
  // height shorter than the haunch lengthened to it. The sketch draws that
  // copy; the case keeps its lengths as its file or the engineer gave
  // them, and 計算 makes the adjustment and says so, so that looking at the
  // sketch changes neither the report nor the save question.
  DesignCase drawn = Case();
  InputFindings::LengthenCounterfortToHaunch(drawn);
  // The verdict of the check with messages decides, taken before the copy
  // into the pages: the copy renews the command state with the silent
  // check, the same whole input check without its messages.
  // The check's messages name a grid's cell as the status bar does.
  const InputFindings::CheckVerdict verdict = InputFindings::Check(drawn, PlaceName(), checkOptions);
  ShowCheckMessages(verdict.messages);
  const bool valid = verdict.Passed();
  DataToForm(*this);
  if (!valid) {
    // Back to the input the check refused, its page and tab, the cursor in
    // its box; the first page, which the switch shows in full, for an
    // input without a place.
    if (ShowRefusedInput && ShowRefusedInput(verdict.refusal.input)) return;
    PageState::CurrentPage = InputPage::Schematic;
    ShowInputPage(InputPage::Conditions);
    return;
  }
  schematic->Refresh(drawn);
}

void InputPages::sstRoot_Click(int index) {
  if (selectingFirstTab_ > 0) return;
  RefreshInputPage(index == kLimitStateReinforcementTabs ? InputPage::Reinforcement : index);
}

void InputPages::SetMainCaption(const std::string& pathName) {
  window_->setWindowTitle(QString::fromStdString(Session::AppTitle + " - " + ReportFiles::DataTitleOf(pathName)));
}
