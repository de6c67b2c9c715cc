#include "ui/pages/TypedInput.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "base/Numerics.h"
#include "base/TextChars.h"
#include "base/TextFile.h"
#include "base/TypedText.h"
#include "base/BarTables.h"
#include "design/GradeNames.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/InputMethod.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/PageValues.h"

namespace TypedInput {

namespace {

// Runs of blanks (the pages space their captions with half- and full-width
// blanks and line breaks) as one blank.
QString Tidy(const QString& caption) {
  return QString::fromStdString(TextChars::SingleBlanks(caption.toStdString()));
}

void Append(QStringList& parts, const QString& caption) {
  const QString t = Tidy(caption);
  if (!t.isEmpty() && !parts.contains(t)) parts << t;
}

// The caption of the tab whose page holds w; empty outside the tab sets.
QString TabCaptionOf(const QWidget* w) {
  for (const QWidget* a = w; a; a = a->parentWidget()) {
    if (const auto* tabs = qobject_cast<const TabSet*>(a)) {
      for (int t = 0; t < tabs->Tabs(); ++t)
        if (tabs->Page(t) && tabs->Page(t)->isAncestorOf(w)) return tabs->TabCaption(t);
      return {};
    }
  }
  return {};
}

QString FrameCaptionOf(const QWidget* w) {
  for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
    if (qobject_cast<const TabSet*>(a)) return {};
    if (const auto* g = qobject_cast<const QGroupBox*>(a)) {
      if (!g->title().isEmpty()) return g->title();
    }
  }
  return {};
}

// The grid beside box (same parent) that the box lies over.
const FlexGrid* GridUnder(const TextBox* box) {
  if (!box->parentWidget()) return nullptr;
  const QPoint centre = box->geometry().center();
  for (const auto* g : box->parentWidget()->findChildren<const FlexGrid*>(Qt::FindDirectChildrenOnly))
    if (g->geometry().contains(centre)) return g;
  return nullptr;
}

// The labels beside w in its parent: the one on w's row to its left
// nearest to it, and the one over w's column nearest above it.
void LabelsBeside(const QWidget* w, QString& row, QString& column) {
  const QRect r = w->geometry();
  int rowRight = -1, columnBottom = -1;
  for (const auto* l : w->parentWidget()->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (l->isHidden() || l->text().isEmpty()) continue;
    const QRect g = l->geometry();
    if (g.right() <= r.left() + 2 && g.top() <= r.center().y() && g.bottom() >= r.center().y() &&
        g.right() > rowRight) {
      rowRight = g.right();
      row = l->text();
    }
    if (g.bottom() <= r.top() + 2 && g.left() <= r.center().x() && g.right() >= r.center().x() &&
        g.bottom() > columnBottom) {
      columnBottom = g.bottom();
      column = l->text();
    }
  }
}

// The cell of g under the point (pixels of g's parent); -1 outside.
void CellAt(const FlexGrid* g, QPoint at, int& row, int& col) {
  const double x = Twips::PerPixelX() * (at.x() - g->x()), y = Twips::PerPixelY() * (at.y() - g->y());
  row = col = -1;
  double edge = 0;
  for (int c = 0; c < g->Cols(); ++c) {
    edge += g->ColWidth(c);
    if (x < edge) {
      col = c;
      break;
    }
  }
  edge = 0;
  for (int r = 0; r < g->Rows(); ++r) {
    edge += g->RowHeight(r);
    if (y < edge) {
      row = r;
      break;
    }
  }
}

QString CellName(const TextBox* box, const FlexGrid* g, int row, int col) {
  QStringList parts;
  Append(parts, TabCaptionOf(box));
  // The grid's caption: the label over its left edge nearest above it.
  QString caption;
  int bottom = -1;
  for (const auto* l : g->parentWidget()->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect lg = l->geometry();
    if (!l->isHidden() && lg.bottom() <= g->y() + 2 && lg.left() <= g->x() && lg.right() >= g->x() &&
        lg.bottom() > bottom) {
      bottom = lg.bottom();
      caption = l->text();
    }
  }
  if (bottom >= 0) Append(parts, caption);
  if (col >= 0)
    for (int r = 0; r < g->FixedRows(); ++r) Append(parts, g->TextMatrix(r, col));
  if (row >= 0)
    for (int c = 0; c < g->FixedCols(); ++c) Append(parts, g->TextMatrix(row, c));
  return parts.join(u' ');
}

QString CellName(const TextBox* box, const FlexGrid* g) {
  int row = -1, col = -1;
  CellAt(g, box->geometry().center(), row, col);
  return CellName(box, g, row, col);
}

// Every label on w's row to its left, left to right.
QString RowLabels(const QWidget* w) {
  const QRect r = w->geometry();
  QList<const QLabel*> row;
  for (const auto* l : w->parentWidget()->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = l->geometry();
    if (!l->isHidden() && !l->text().isEmpty() && g.right() <= r.left() + 2 && g.top() <= r.center().y() &&
        g.bottom() >= r.center().y())
      row << l;
  }
  std::sort(row.begin(), row.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
  QStringList parts;
  for (const QLabel* l : row) Append(parts, l->text());
  return parts.join(u' ');
}

// The boxes whose nearest labels do not say which box they are (a second
// box on a row, a bar name under a heading, a count under its bar's
// title): the name the engineer reads from the whole block.
QString NamedAsABlock(const TextBox* box, const QString& nearest) {
  static const std::pair<const char*, const char*> fixed[] = {
      {"txt鉄筋(0)", "許容応力度 主鉄筋名"},
      {"txt許容鉄筋1引張", "許容応力度 (N/mm2) 主鉄筋 許容引張応力度 σsa"},
      {"txt鉄筋(1)", "許容応力度 吊鉄筋名"},
      {"txt許容鉄筋2引張", "許容応力度 (N/mm2) 吊鉄筋 許容引張応力度 σsa"},
      {"txt許容鉄筋2せん断", "許容応力度 (N/mm2) 吊鉄筋 許容せん断応力度 τa"},
      {"txtTokusei(0)", "材料の特性値 コンクリート 設計基準強度 f'ck"},
      {"txtTokusei(1)", "材料の特性値 コンクリート ヤング係数 Ec"},
      {"txtTokusei(2)", "材料の特性値 主鉄筋名"},
      {"txtTokusei(3)", "材料の特性値 主鉄筋 引張降伏強度 fyk"},
      {"txtTokusei(4)", "材料の特性値 主鉄筋 ヤング係数 Es"},
      {"txtTokusei(5)", "材料の特性値 吊鉄筋名"},
      {"txtTokusei(6)", "材料の特性値 吊鉄筋 引張降伏強度 fyk"},
      {"txtかぶり前壁内", "主鉄筋のかぶり（純かぶり） (cm) 前 壁 内"},
      {"txtかぶり底盤下", "主鉄筋のかぶり（純かぶり） (cm) 底 版 下"},
      {"txtかぶりフーチング下", "主鉄筋のかぶり（純かぶり） (cm) ﾌｰﾁﾝｸﾞ 下"},
      {"txtかぶり扶壁(0)", "主鉄筋のかぶり (cm) 扶 壁（有効かぶり） 1段"},
      {"txtかぶり扶壁(1)", "主鉄筋のかぶり (cm) 扶 壁（有効かぶり） 2段"},
      {"txtかぶり扶壁(3)", "主鉄筋のかぶり (cm) 扶 壁（有効かぶり） 3段"},
  };
  const QString name = box->objectName();
  for (const auto& [object, named] : fixed)
    if (name == QString::fromUtf8(object)) return QString::fromUtf8(named);
  static const QRegularExpression indexed(QStringLiteral("^(.*)\\((\\d+)\\)$"));
  const QRegularExpressionMatch m = indexed.match(name);
  if (!m.hasMatch()) return {};
  const QString array = m.captured(1);
  const int index = m.captured(2).toInt();
  // The earth-pressure point counts: the case's caption at the row's start.
  if (array == QStringLiteral("txt荷重土圧層数")) {
    QStringList parts;
    Append(parts, TabCaptionOf(box));
    Append(parts, RowLabels(box));
    return parts.join(u' ');
  }
  // A counterfort layer's count row is titled "本数" under its kind's row.
  if (array == QStringLiteral("txt扶壁鉄筋本数")) {
    static const char* const layers[3] = {"１段目", "２段目", "３段目"};
    QString n = nearest;
    const qsizetype at = n.lastIndexOf(QStringLiteral("本数"));
    if (at >= 0) n.insert(at, QStringLiteral("鉄筋 %1 ").arg(QString::fromUtf8(layers[index % 3])));
    return n;
  }
  // The two kinds of a joint share one cell, ① on the left.
  if (array == QStringLiteral("txt抜出鉄筋種別")) return nearest + (index % 2 == 0 ? QStringLiteral(" ①") : QStringLiteral(" ②"));
  return {};
}

bool Message(const QString& text) {
  Platform::MsgBox(text.toStdString(), Platform::Buttons::OK, Platform::Icon::Exclamation, Session::AppTitle);
  return false;
}

// The bars of the table, "D6、D10、… D41".
QString BarList() {
  QStringList bars;
  for (std::int16_t k = 1; k <= BarTables::kLastRebarKind; ++k)
    bars << "D" + QString::fromStdString(BarTables::RebarTextFromIndex(k));
  return bars.join(u'、');
}

}  // namespace

QString JoinedName(const QStringList& captions) {
  QStringList parts;
  for (const QString& caption : captions) Append(parts, caption);
  return parts.join(u' ');
}

QString BoxName(const TextBox* box) {
  if (const FlexGrid* g = GridUnder(box)) {
    const QString cell = CellName(box, g);
    const QString block = NamedAsABlock(box, cell);
    return block.isEmpty() ? cell : block;
  }
  if (QString block = NamedAsABlock(box, {}); !block.isEmpty()) return block;
  QStringList parts;
  const QString frame = FrameCaptionOf(box);
  Append(parts, frame.isEmpty() ? TabCaptionOf(box) : frame);
  QString row, column;
  if (box->parentWidget()) LabelsBeside(box, row, column);
  Append(parts, row);
  Append(parts, column);
  return parts.join(u' ');
}

bool Refuse(TextBox* box, const QString& message) {
  Message(message);
  box->setText(box->HeldText());
  box->selectAll();
  return false;
}

bool NumberAccepted(TextBox* box) {
  const std::string typed = box->text().toStdString();
  if (!TypedText::NumberIn(typed))
    return Refuse(box, QString::fromStdString(TypedText::NotANumberMessage(BoxName(box).toStdString(), typed)));
  // What was typed or pasted, as read: in half width, without the blanks
  // around it (a tab or line end from a spreadsheet cell). A text code set
  // is left as it is.
  const QString plain = QString::fromStdString(std::string(TextChars::TrimBlanks(TypedText::HalfWidth(typed))));
  if (box->isModified() && plain != box->text()) box->TidyTyped(plain);
  return true;
}

bool BarKindAccepted(TextBox* box) {
  if (PageValues::BarKindIn(box->text().toStdString())) return true;
  // A text the box was given by code and nobody changed (a kind of a data
  // file that the table has no bar for shows as it is) stays for the
  // input check.
  if (!box->isModified()) return true;
  return Refuse(box, QStringLiteral("「%1」の入力「%2」に当たる鉄筋はありません。\n%3 から入力してください。")
                         .arg(BoxName(box), box->text(), BarList()));
}

bool TextAccepted(TextBox* box) {
  const QString bad = Unwritable(box->text());
  if (bad.isEmpty()) return true;
  return Refuse(box, UnwritableMessage(BoxName(box), bad));
}

bool GradeAccepted(TextBox* box) {
  // A name the box was given by code (a data file's) stands as the file
  // holds it, for the save to judge.
  if (!box->isModified()) return TextAccepted(box);
  const std::optional<std::string> code = GradeNames::Code(box->text().toStdString());
  if (!code)
    return Refuse(box, QStringLiteral("「%1」の入力「%2」は鋼材の記号として読めません。\n半角の英数字で入力してください（例: SD345）。")
                           .arg(BoxName(box), box->text()));
  const QString tidy = QString::fromStdString(*code);
  if (tidy != box->text()) box->TidyTyped(tidy);
  return true;
}

bool WithinDecimals(TextBox* box, const std::string& mask) {
  if (!box->isModified()) return true;
  const std::optional<double> typed = TypedText::NumberIn(box->text().toStdString());
  if (!typed || *typed == Numerics::NoValue) return true;
  double shown = 0;
  if (ReadsAsNumber(FormatNumber(*typed, mask), shown) && shown == *typed) return true;
  // The decimals of the mask: its places after the point.
  const std::size_t point = mask.find('.');
  const auto decimals = point == std::string::npos
                            ? 0
                            : std::count_if(mask.begin() + static_cast<std::ptrdiff_t>(point), mask.end(),
                                            [](char c) { return c == '0' || c == '#'; });
  const QString places = decimals == 0 ? QStringLiteral("整数") : QStringLiteral("小数点以下%1桁").arg(decimals);
  const QString ask = decimals == 0 ? QStringLiteral("整数を入力してください。")
                                    : QStringLiteral("%1までの数値を入力してください。").arg(places);
  return Refuse(box, QStringLiteral("「%1」の入力「%2」はこの欄の桁（%3）より細かい値です。\n%4")
                         .arg(BoxName(box), box->text(), places, ask));
}

void DecimalsRule(TextBox* box, std::function<std::string()> mask) {
  InputMethod::KeepOff(box);
  std::function<bool()> typed = box->onCheckTyped;
  box->onCheckTyped = [box, typed = std::move(typed), mask = std::move(mask)] {
    if (typed && !typed()) return false;
    return WithinDecimals(box, mask());
  };
}

void NumberRule(TextBox* box) {
  InputMethod::KeepOff(box);
  box->onCheckTyped = [box] { return NumberAccepted(box); };
}
void BarKindRule(TextBox* box) {
  InputMethod::KeepOff(box);
  box->onCheckTyped = [box] { return BarKindAccepted(box); };
}
void TextRule(TextBox* box) {
  box->onCheckTyped = [box] { return TextAccepted(box); };
}
void GradeRule(TextBox* box) {
  box->onCheckTyped = [box] { return GradeAccepted(box); };
}

QString Unwritable(const QString& text) {
  QString bad;
  for (const char32_t c : text.toUcs4()) {
    if (c == U'?') continue;
    const QString one = QString::fromUcs4(&c, 1);
    if (TextFile::ToCp932(one.toStdString()) == "?" && !bad.contains(one)) bad += one;
  }
  return bad;
}

QString UnwritableMessage(const QString& name, const QString& characters) {
  return QStringLiteral("「%1」の「%2」はデータファイルに保存できません。\n別の文字で入力してください。")
      .arg(name, characters);
}

bool FocusedInputAccepted() {
  // The box being edited may have lent the focus to the menu bar whose
  // command asks (Alt, then the menu's keys): it is asked all the same.
  TextBox* box = TextBox::Editing();
  // What is being composed there is part of what was typed.
  if (box) box->CommitComposition();
  if (!box || box->CheckTyped()) return true;
  // The cursor back in the box, which the message named.
  if (!box->hasFocus()) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  }
  return false;
}

}  // namespace TypedInput
