// Building blocks of the input pages: frames, labels, fields, option
// buttons and check boxes placed in twips in their container and named as
// the pages name them ("txt形状標高(0)" for member 0 of a control array), and
// the display forms a field rewrites its text in when it is left.
#pragma once

#include <QString>
#include <functional>
#include <string>

class CheckBox;
class OptionButton;
class OptionGroup;
class PictureBox;
class QFrame;
class QGroupBox;
class QLabel;
class QWidget;
class TextBox;

namespace PageBuild {

// "name(i)": the name of member i of a control array.
QString Indexed(const QString& name, int i);

// A frame with a caption; a borderless container without one.
QGroupBox* Frame(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                 const QString& name = {});
QFrame* Panel(QWidget* parent, int left, int top, int width, int height, const QString& name = {});
// A borderless container that fills a tab page and scrolls up and down when
// its controls reach below the page (ui/controls/ScrollPanel.h).
QFrame* ScrolledPanel(QWidget* page, const QString& name);
QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width, int height = 240,
              const QString& name = {});
// A number field (text right-aligned), which takes a number or nothing, or
// a text field, which takes a text the data file can hold (TypedInput.h).
TextBox* Field(QWidget* parent, int left, int top, int width, const QString& name, int height = 285);
TextBox* TextField(QWidget* parent, int left, int top, int width, const QString& name, int height = 285);
PictureBox* Picture(QWidget* parent, int left, int top, int width, int height, const QString& name);
CheckBox* Check(QWidget* parent, const QString& caption, int left, int top, int width,
                const QString& name, int height = 255);
// The next member of the group, named after the group's object name.
OptionButton* Option(OptionGroup* group, QWidget* parent, const QString& caption, int left, int top,
                     int width, int height = 255);
// A group named name, owned by owner.
OptionGroup* Group(QWidget* owner, const QString& name);

// Enter on the control moves the focus on to the next control, as in a
// field (option buttons and check boxes of the pages that ask for it).
void EnterMovesOn(QWidget* w);
void EnterMovesOn(OptionGroup* group);

// Leaving the field rewrites its text: in the fixed-width form of the mask
// (as wide as the mask, right-aligned, blanks for an empty text), or in the
// pattern form (the number formatted with the mask, no width; an empty
// text or one that is no number stays as it is). The mask is read when the
// field is left.
void FixedOnLeave(TextBox* box, std::function<std::string()> mask);
void PatternOnLeave(TextBox* box, std::string mask);

// Text conversions between the fields and the design data.
std::string Str(const QString& s);
QString Q(const std::string& s);

}  // namespace PageBuild
