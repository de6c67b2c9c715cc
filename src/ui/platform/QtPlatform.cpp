#include "ui/platform/QtPlatform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QSettings>
#include <QTreeView>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QDateTime>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Cp932.h"
#include "base/FileCauses.h"
#include "base/FileRead.h"
#include "base/FileWalk.h"
#include "base/TextChars.h"
#include "ui/platform/CupsPrinters.h"
#include "ui/platform/HangingBarDialogs.h"
#include "ui/platform/InstanceLock.h"

extern char** environ;

namespace QtPlatform {
namespace {

QWidget* g_parent = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The text of a message box, laid out to any width: broken at blanks and
// between Japanese characters where it can, and anywhere in a word too
// long for the width (a path without a blank). Each line of the text
// starts a line. At most as wide as Qt lays out a message box's text
// before it wraps it (half the screen, 500 pixels at most), otherwise as
// wide as its longest line.
//
// A text too tall for the screen (a refusal quoting a pasted column of 60
// cells or 3 000 digits) is shortened where it quotes: Shorten() cuts the
// longest quoted text 「…」 to its beginning and says its length,
// "「1234…（3000文字）」", one step at a time, until the box fits.
class WrappedText : public QWidget {
 public:
  WrappedText(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setObjectName(QStringLiteral("messageText"));
    Show(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }

  // One step shorter: the longest quoted text that its excerpt (at most
  // kKeep characters on kKeepLines lines) would shorten is cut to it; once
  // none is left, the excerpts halve (to one line). False when nothing can
  // be cut any more.
  bool Shorten() {
    for (;;) {
      const Cut level{keep_, keepLines_};
      const std::vector<Quote> quotes = Quotes();
      const Quote* longest = nullptr;
      for (const Quote& q : quotes) {
        if (Excerpt(q, level).size() >= Excerpt(q, CutOf(q)).size()) continue;
        if (!longest || q.text.size() > longest->text.size()) longest = &q;
      }
      if (longest) {
        cut_[longest->start] = level;
        Show(Shortened());
        return true;
      }
      if (keep_ <= 1) return false;
      keep_ /= 2;
      keepLines_ = 1;
    }
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return Draw(nullptr, width); }
  QSize minimumSizeHint() const override {
    // The advance to the fraction of a pixel, rounded up: a width a pixel
    // short of the line's own breaks its last character onto a line of its
    // own.
    const QFontMetricsF metrics(font());
    int widest = 1;
    for (const QString& line : lines_)
      widest = std::max(widest, static_cast<int>(std::ceil(metrics.horizontalAdvance(line))) + 1);
    const QScreen* shown = screen();
    const int half = shown ? shown->availableGeometry().width() / 2 : 500;
    const int width = std::min(widest, std::max(1, std::min(half, 500)));
    return {width, heightForWidth(width)};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    Draw(&painter, width());
  }

 private:
  // Lays the lines out to width, drawing them when a painter is given; the
  // height they take.
  int Draw(QPainter* painter, int width) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QFontMetricsF metrics(font());
    qreal y = 0;
    for (const QString& text : lines_) {
      QTextLayout layout(text, font());
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
      }
      layout.endLayout();
      if (text.isEmpty()) y += metrics.height();
      if (painter) layout.draw(painter, QPointF(0, 0));
    }
    return static_cast<int>(std::ceil(y));
  }

  // A quoted text of the message: where it starts (after 「) and what it
  // holds, in characters (code points).
  struct Quote {
    qsizetype start;
    QList<uint> text;
  };
  static constexpr int kKeep = 40;
  static constexpr int kKeepLines = 3;

  void Show(const QString& text) {
    lines_ = text.split(QLatin1Char('\n'));
    setAccessibleName(text);
    updateGeometry();
    update();
  }

  // The outermost 「…」 pairs of the whole text (a quote inside a quote
  // belongs to it), by their place in the code points of the text.
  std::vector<Quote> Quotes() const {
    static const uint open = 0x300C, close = 0x300D;
    const QList<uint> all = text_.toUcs4();
    std::vector<Quote> quotes;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
      if (all[i] == open && depth++ == 0) start = i + 1;
      if (all[i] == close && depth > 0 && --depth == 0) quotes.push_back({start, all.mid(start, i - start)});
    }
    return quotes;
  }

  // How much of a quote is kept: characters and lines.
  struct Cut {
    int keep;
    int lines;
  };
  // The cut of a quote; the whole of it while it is not cut.
  Cut CutOf(const Quote& q) const {
    const auto cut = cut_.find(q.start);
    return cut == cut_.end() ? Cut{static_cast<int>(q.text.size()), static_cast<int>(q.text.size()) + 1} : cut->second;
  }
  static QList<uint> Excerpt(const Quote& q, Cut cut) {
    QList<uint> kept;
    int ends = 0;
    for (uint c : q.text) {
      if (kept.size() >= cut.keep || (c == '\n' && ++ends >= cut.lines)) break;
      kept << c;
    }
    return kept;
  }

  // The text with every cut quote shortened to its excerpt and its length.
  QString Shortened() const {
    const QList<uint> all = text_.toUcs4();
    QString out;
    qsizetype from = 0;
    for (const Quote& q : Quotes()) {
      if (!cut_.count(q.start)) continue;
      out += QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData() + from), q.start - from);
      const QList<uint> kept = Excerpt(q, cut_.at(q.start));
      out += QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
      out += QStringLiteral("…（%1文字）").arg(q.text.size());
      from = q.start + q.text.size();
    }
    out += QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData() + from), all.size() - from);
    return out;
  }

  QString text_;
  QStringList lines_;
  // The quotes cut, by their start.
  std::map<qsizetype, Cut> cut_;
  int keep_ = kKeep;
  int keepLines_ = kKeepLines;
};

// A message box that fits the screen: its text laid out by WrappedText in
// place of Qt's label (which never breaks a word, so a long path was cut),
// the text itself kept as the box's (what a copy of the box takes); its
// frame, which the window system adds, taken off the screen's width when
// it is shown, and the box placed on the screen.
class MessageBoxThatFits : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

  // Lays the box's text out to fit; after everything else of the box is
  // set (setting the icon or the buttons lays the box out anew).
  void WrapText() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!label || !grid) return;
    const int index = grid->indexOf(label);
    if (index < 0) return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    label->hide();
    shown_ = new WrappedText(text(), this);
    grid->addWidget(shown_, row, column, rows, columns);
    label_ = label;
  }

 protected:
  // Qt's label, hidden, keeps the text (the box's text, what a copy
  // takes); Qt sets it not to wrap whenever it sizes the box, and it is set
  // back to wrap as the text shown does.
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (label_ && !label_->wordWrap()) label_->setWordWrap(true);
    return handled;
  }
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* shown = screen();
    if (!shown) return;
    const QRect available = shown->availableGeometry();
    const int frame = frameGeometry().width() - width();
    const int most = available.width() - frame;
    if (width() > most && layout() && layout()->hasHeightForWidth())
      setFixedSize(most, std::min(layout()->totalHeightForWidth(most), available.height()));
    // No taller than the screen, its title bar included (not known yet
    // before the window system has framed the box): the quoted text is
    // shortened until the box fits.
    const int titleBar = std::max(frameGeometry().height() - height(), 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int mostHeight = available.height() - titleBar;
    bool shortened = false;
    while (shown_ && layout() && height() > mostHeight && shown_->Shorten()) {
      shortened = true;
      layout()->activate();
      setFixedSize(width(), layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                         : layout()->totalMinimumSize().height());
    }
    QRect placed = frameGeometry();
    // Placed for its height before it was shortened: centred again over the
    // window it belongs to (or the screen).
    if (shortened)
      placed.moveCenter(parentWidget() ? parentWidget()->window()->frameGeometry().center() : available.center());
    placed.moveLeft(std::clamp(placed.left(), available.left(),
                               std::max(available.left(), available.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), available.top(),
                              std::max(available.top(), available.bottom() - placed.height() + 1)));
    if (placed.topLeft() != frameGeometry().topLeft()) move(placed.topLeft());
  }

 private:
  QLabel* label_ = nullptr;
  WrappedText* shown_ = nullptr;
};

class QtUi : public Platform::UserInterface {
 public:
  Platform::Answer MessageBox(const std::string& text, Platform::Buttons buttons, Platform::Icon icon,
                              const std::string& title) override {
    return Show(text, buttons, icon, title, std::nullopt);
  }

  Platform::Answer Question(const std::string& text, Platform::Buttons buttons, Platform::Icon icon,
                            const std::string& title, Platform::Answer enterGives) override {
    return Show(text, buttons, icon, title, enterGives);
  }

  Platform::Answer Show(const std::string& text, Platform::Buttons buttons, Platform::Icon icon,
                        const std::string& title, std::optional<Platform::Answer> enterGives) {
    MessageBoxThatFits box(g_parent);
    box.setWindowTitle(Q(title));
    box.setText(Q(text));
    switch (icon) {
      case Platform::Icon::None: box.setIcon(QMessageBox::NoIcon); break;
      case Platform::Icon::Information: box.setIcon(QMessageBox::Information); break;
      case Platform::Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
      case Platform::Icon::Critical: box.setIcon(QMessageBox::Critical); break;
      case Platform::Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons b;
    switch (buttons) {
      case Platform::Buttons::OK: b = QMessageBox::Ok; break;
      case Platform::Buttons::OKCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
      case Platform::Buttons::YesNo: b = QMessageBox::Yes | QMessageBox::No; break;
      case Platform::Buttons::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    box.setStandardButtons(b);
    if (enterGives) {
      const QMessageBox::StandardButton d = *enterGives == Platform::Answer::OK    ? QMessageBox::Ok
                                            : *enterGives == Platform::Answer::Yes ? QMessageBox::Yes
                                            : *enterGives == Platform::Answer::No  ? QMessageBox::No
                                                                                   : QMessageBox::Cancel;
      if (b.testFlag(d)) box.setDefaultButton(d);
    }
    box.WrapText();
    switch (box.exec()) {
      case QMessageBox::Ok: return Platform::Answer::OK;
      case QMessageBox::Yes: return Platform::Answer::Yes;
      case QMessageBox::No: return Platform::Answer::No;
      default: return Platform::Answer::Cancel;
    }
  }

  std::optional<Platform::FileDialogResult> FileDialog(const Platform::FileDialogRequest& r) override {
    const auto dlg = MakeFileDialog(g_parent, r);
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    QString f = dlg->selectedFiles().first();
    return Platform::FileDialogResult{f.toStdString(), QFileInfo(f).fileName().toStdString()};
  }

  std::optional<Platform::HangingBarDiameters> HangingBarDialog(const Platform::HangingBarRequest& r) override {
    return HangingBarDialogs::Show(g_parent, r);
  }

  void PushBusy() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
  void PopBusy() override { QApplication::restoreOverrideCursor(); }
  void PumpEvents() override { QApplication::processEvents(); }
};

class QtFatal : public Platform::FatalStop {
 public:
  void ShowFatal(const std::string& text, const std::string& title) override {
    QMessageBox box(QMessageBox::NoIcon, Q(title), Q(text), QMessageBox::Ok, g_parent);
    box.exec();
  }
};

// The settings folder of an application: the folder "<app>" of the user's
// configuration folder. It is walked to (FileWalk.h: a symbolic link on
// the way only where the user or the superuser owns it), made when make
// says so and it is missing, and named through its handle
// ("/proc/self/fd/N"), so that what Qt reads and writes there is in the
// folder looked at, whatever is renamed or put in place of a folder on the
// way. A handle once opened for a folder stays open for as long as the
// program runs, so that one name always means one folder to Qt, which
// keeps settings files by name. Qt writes a settings file through a
// symbolic link it finds under its name (into the file the link leads
// to), so the folder must be the user's own, where nobody else puts a
// link: another user's folder (one he made where the configuration folder
// is his, in a home the group may write) is not used, the user's own that
// the group or others may write is closed to them first, and one where
// another user's link has the file's name already is not used. The file
// name in it is made the user's alone first (KeepPrivate). Empty when the
// folder cannot be had.
bool KeepPrivate(int dir, const std::string& name, bool make);
QString HeldSettingsFolder(const std::string& app, bool make, const QString& file) {
  // The handles of the settings folders opened, by device and inode.
  static std::map<std::pair<dev_t, ino_t>, int> held;
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (config.isEmpty()) return {};
  TextFile::WalkFailure failure;
  TextFile::Folder folder = TextFile::OpenFolder(
      std::filesystem::path(QFile::encodeName(config).toStdString()) / app, failure, make);
  struct stat st {};
  if (!folder.IsOpen() || ::fstat(folder.Fd(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    return {};
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    // Through a handle that may change it (the walk's may not).
    const int dir = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool closed = dir >= 0 && ::fchmod(dir, st.st_mode & 07755) == 0;
    if (dir >= 0) ::close(dir);
    if (!closed) return {};
  }
  if (!KeepPrivate(folder.Fd(), QFile::encodeName(file).toStdString(), make)) return {};
  auto at = held.find({st.st_dev, st.st_ino});
  if (at == held.end()) at = held.emplace(std::make_pair(st.st_dev, st.st_ino), folder.Release()).first;
  return QStringLiteral("/proc/self/fd/") + QString::number(at->second);
}

// The settings file name in the folder dir made the user's alone (mode
// 0600): made so when it is missing and a value is to be saved (O_CREAT
// | O_EXCL, never through a link), and one of the user's that the group
// or others may read closed to them (fchmod of the file opened without
// following a link, O_NOFOLLOW, and looked at, fstat). Qt then writes
// the settings through a temporary file that takes the permission bits
// of the file it replaces, so the settings (the recent case paths among
// them) stay the user's. False when another user's link has the name.
bool KeepPrivate(int dir, const std::string& name, bool make) {
  // A link of another user under the name: Qt would read and write the
  // file it leads to.
  struct stat link {};
  if (::fstatat(dir, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(link.st_mode) &&
      !TextFile::FollowsLinkOf(link.st_uid))
    return false;
  int fd;
  do fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0 && errno == ENOENT && make) {
    do fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
  }
  if (fd < 0) return true;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
    ::fchmod(fd, st.st_mode & 0700);
  ::close(fd);
  return true;
}

// The settings file of an application: "<app>.ini" in its settings folder
// (HeldSettingsFolder), the file Qt's per-user settings of that name take,
// the user's alone.
class QtSettings : public Platform::SettingsStore {
 public:
  std::unique_ptr<QSettings> Open(const std::string& app, bool make) {
    const QString file = Q(app) + QStringLiteral(".ini");
    const QString folder = HeldSettingsFolder(app, make, file);
    if (folder.isEmpty()) return nullptr;
    return std::make_unique<QSettings>(folder + QLatin1Char('/') + file, QSettings::IniFormat);
  }
  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& fallback) override {
    auto s = Open(app, false);
    if (!s) return fallback;
    return s->value(Q(section + "/" + key), Q(fallback)).toString().toStdString();
  }
  void Save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override {
    auto s = Open(app, true);
    if (!s) return;
    s->setValue(Q(section + "/" + key), Q(value));
  }
};

class QtProcesses : public Platform::ProcessRunner {
 public:
  int Start(const std::string& program, const std::vector<std::string>& args,
            const std::string& folder) override {
    auto p = std::make_unique<QProcess>();
    QStringList a;
    for (const auto& s : args) a << Q(s);
    p->setWorkingDirectory(Q(folder));
    p->start(Q(program), a);
    if (!p->waitForStarted(5000)) return -1;
    int h = ++last_;
    procs_[h] = std::move(p);
    return h;
  }
  // The opened program is run from its handle (execveat), in the folder of
  // its handle (fchdir): nothing is looked up by name again. The child
  // reports a failure to start through a pipe that the start closes.
  int StartOpened(const Platform::OpenedProgram& program, const std::vector<std::string>& args,
                  std::error_code& why) override {
    // Everything the child needs is made before the fork: between the fork
    // and the new program the child calls only what is safe in a copy of a
    // process with threads.
    std::vector<std::string> strings{program.path};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : strings) argv.push_back(a.data());
    argv.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
      why = std::error_code(errno, std::generic_category());
      return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(report[0]);
      int error = 0;
      if (::fchdir(program.folder) != 0) {
        error = errno;
      } else {
        // A script's interpreter opens the script by its handle's name
        // (/dev/fd/N): the handle stays open into the new program.
        const int flags = ::fcntl(program.file, F_GETFD);
        if (flags >= 0) ::fcntl(program.file, F_SETFD, flags & ~FD_CLOEXEC);
        ::syscall(SYS_execveat, program.file, "", argv.data(), environ, AT_EMPTY_PATH);
        error = errno;
      }
      while (::write(report[1], &error, sizeof error) < 0 && errno == EINTR) {
      }
      ::_exit(127);
    }
    const int forkError = errno;
    ::close(report[1]);
    if (child < 0) {
      ::close(report[0]);
      why = std::error_code(forkError, std::generic_category());
      return -1;
    }
    int error = 0;
    ssize_t n;
    do n = ::read(report[0], &error, sizeof error);
    while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n == static_cast<ssize_t>(sizeof error)) {
      int status = 0;
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      why = std::error_code(error, std::generic_category());
      return -1;
    }
    const int h = ++last_;
    children_[h] = {child, std::nullopt};
    return h;
  }
  int ExitCode(int handle) override {
    if (auto child = children_.find(handle); child != children_.end()) {
      Child& c = child->second;
      if (!c.exitCode) {
        int status = 0;
        pid_t ended;
        do ended = ::waitpid(c.pid, &status, WNOHANG);
        while (ended < 0 && errno == EINTR);
        if (ended == 0) return kStillActive;
        c.exitCode = ended == c.pid && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
      }
      return *c.exitCode;
    }
    auto it = procs_.find(handle);
    if (it == procs_.end()) return 0;
    QProcess& p = *it->second;
    if (p.state() != QProcess::NotRunning) {
      p.waitForFinished(0);
      if (p.state() != QProcess::NotRunning) return kStillActive;
    }
    return p.exitCode();
  }

 private:
  struct Child {
    pid_t pid;
    std::optional<int> exitCode;
  };
  std::map<int, std::unique_ptr<QProcess>> procs_;
  std::map<int, Child> children_;
  int last_ = 0;
};

class QtDocuments : public Platform::DocumentOpener {
 public:
  bool Open(const std::string& pathOrUrl) override {
    QUrl url = QUrl::fromUserInput(Q(pathOrUrl), QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
  }
};

class QtClock : public Platform::Clock {
 public:
  Platform::LocalTime Now() override {
    QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
            t.time().second()};
  }
};

}  // namespace

void Install(const QString& lockRoot) {
  static QtUi ui;
  static QtFatal fatal;
  static QtSettings settings;
  static QtProcesses processes;
  static QtDocuments documents;
  // Made anew only for another machine's lock (a lock held stays held).
  static std::optional<LockInstance> instance;
  if (!instance || instance->MachineRoot() != lockRoot) instance.emplace(lockRoot);
  static QtClock clock;
  static CupsPrinters printers;
  Platform::Install({&ui, &fatal, &settings, &processes, &documents, &*instance, &clock, &printers});
}

void SetDialogParent(QWidget* parent) { g_parent = parent; }

void UseUserHome() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return;
  const std::string user = Platform::UserHome();
  if (!user.empty()) setenv("HOME", user.c_str(), 1);
}

namespace {

// The folder a dialog starts in: the one asked for while it is there, else
// the user's documents folder, else the home folder (never the working
// folder the program happened to be started from).
QString ExistingFolder(const QString& folder) {
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QString::fromStdString(Platform::UserHome());
}

// The existing file that path names on a file system that ignores letter
// case: the path itself when it is a file, else the path whose folders and
// name each differ from it in letter case only (the first such entry by
// name). Empty when there is none.
QString ExistingFileIgnoringCase(const QString& path) {
  if (QFileInfo(path).isFile()) return path;
  const QStringList parts = path.split('/', Qt::SkipEmptyParts);
  QString at = QStringLiteral("/");
  for (const QString& part : parts) {
    QString next = QDir(at).filePath(part);
    if (!QFileInfo::exists(next)) {
      const QStringList entries =
          QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
      const auto same = std::find_if(entries.begin(), entries.end(), [&part](const QString& e) {
        return e.compare(part, Qt::CaseInsensitive) == 0;
      });
      if (same == entries.end()) return {};
      next = QDir(at).filePath(*same);
    }
    at = next;
  }
  return QFileInfo(at).isFile() ? at : QString();
}

// The extensions of the patterns "*.ext" of a filter "label (patterns)".
QStringList ExtensionsOf(const QString& nameFilter) {
  const qsizetype open = nameFilter.lastIndexOf('(');
  const qsizetype close = nameFilter.lastIndexOf(')');
  QStringList extensions;
  if (open < 0 || close < open) return extensions;
  for (const QString& pattern : nameFilter.mid(open + 1, close - open - 1).split(' ', Qt::SkipEmptyParts))
    if (pattern.startsWith(QStringLiteral("*.")) && pattern.indexOf('*', 1) < 0 && !pattern.contains('?'))
      extensions << pattern.mid(1);
  return extensions;
}

// The kinds of the files a file dialog lists, in Japanese as the program's
// other texts, whatever the system's language and whatever names the
// system's list of file types has: a folder, a file by its extension
// ("VT2 ファイル"), a file without one. Asked from the dialog's background
// reader too: it reads nothing but the file's name and kind.
class JapaneseFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QStringLiteral("ドライブ");
    if (info.isDir()) return QStringLiteral("フォルダー");
    if (!info.exists() && info.isSymLink()) return QStringLiteral("ショートカット");
    const QString extension = info.suffix();
    if (extension.isEmpty()) return QStringLiteral("ファイル");
    return extension.toUpper() + QStringLiteral(" ファイル");
  }
};

// The file types of one dialog, for as long as the dialog lives (it is
// destroyed after the dialog's own parts, which read it).
class FileTypesOfDialog : public QObject {
 public:
  explicit FileTypesOfDialog(QFileDialog& dialog) : QObject(&dialog) { dialog.setIconProvider(&types_); }

 private:
  JapaneseFileTypes types_;
};

// Widens the columns of the dialog's detail list to the sizes, kinds and
// dates they show, and to their headings, and the dialog with them, as far
// as the screen allows, so that every column is seen.
void FitColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view || !view->model()) return;
  int total = 0;
  for (int c = 0; c < view->model()->columnCount(view->rootIndex()); ++c) {
    if (view->isColumnHidden(c)) continue;
    if (c > 0) {
      // As wide as its texts, or wider when it was already.
      const int width = view->columnWidth(c);
      view->resizeColumnToContents(c);
      if (view->columnWidth(c) < width) view->setColumnWidth(c, width);
    }
    total += view->columnWidth(c);
  }
  const int missing = total - view->viewport()->width();
  if (missing <= 0) return;
  int width = dialog.width() + missing;
  if (const QScreen* screen = dialog.screen()) width = std::min(width, screen->availableGeometry().width());
  if (width > dialog.width()) dialog.resize(width, dialog.height());
}

}  // namespace

void UseJapaneseLocale() {
  // The system locale first: making any locale, the default too, reads it.
  // Qt takes it from these variables (LC_ALL before the variables of each
  // category and LANG; LANGUAGE names the languages of its texts).
  const char* const names[] = {"LC_ALL", "LANGUAGE"};
  std::optional<std::string> saved[2];
  for (int i = 0; i < 2; ++i)
    if (const char* v = std::getenv(names[i])) saved[i] = v;
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  unsetenv("LANGUAGE");
  // Read now, and kept.
  const QLocale system = QLocale::system();
  (void)system.uiLanguages();
  for (int i = 0; i < 2; ++i) {
    if (saved[i])
      setenv(names[i], saved[i]->c_str(), 1);
    else
      unsetenv(names[i]);
  }
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

namespace {

// The Open dialog. The widget dialog looks a typed name up exactly as
// written, where a file system that ignores letter case would find it in
// another case too, and adds no extension. The name box's text is taken as
// the engineer means it: relative to the folder shown or absolute, the
// folders and the name in any letter case, the extension of the chosen
// filter added to a name that does not end in it. A name that finds a
// file is put in the box as that file's full path before the dialog checks
// it. A name the dialog cannot look up for a reason other than its absence
// (a folder on the way that the user may not enter, a loop of links, a name
// too long) goes to the program as typed, whose open says why it cannot be
// read: the dialog would call it a file not found. Anything else (a folder,
// "..", a name that is not there) the dialog handles as ever.
class OpenFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (fileMode() == ExistingFile && edit) {
      QString found = TypedFile(edit->text());
      // A file named in code page 932 bytes (copied from a Windows
      // machine), which the list cannot show: found by its name as it
      // reads, and given to the program by that name, past the dialog's
      // own look, which cannot find it either.
      const bool unreachable = found.isEmpty() && (!(found = Cp932File(edit->text())).isEmpty() ||
                                                   !(found = UnreachableFile(edit->text())).isEmpty());
      if (!found.isEmpty()) {
        // What the typing selected in the list on its way (the folder of
        // "../", say) would be taken before the name.
        if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")))
          list->selectionModel()->clearSelection();
        edit->setText(found);
      }
      if (unreachable) {
        // Past the dialog's own look, which finds no file there.
        QDialog::accept();
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  // The full path of a typed name (empty for a name the dialog cannot
  // take), and the chosen filter's extensions that may be added to it. A
  // case's name may hold dots of its own ("護岸H=2.5"): the extensions are
  // added to any name that does not end in one of them, to none that does.
  std::pair<QString, QStringList> TypedPath(const QString& typed) const {
    if (TextChars::IsBlank(typed.toStdString()) || typed.contains('"')) return {};
    const QString path = QDir::cleanPath(directory().absoluteFilePath(typed));
    const QString name = QFileInfo(path).fileName();
    QStringList extensions = ExtensionsOf(selectedNameFilter());
    const bool hasExtension = std::any_of(extensions.begin(), extensions.end(), [&name](const QString& extension) {
      return name.endsWith(extension, Qt::CaseInsensitive);
    });
    if (hasExtension) extensions.clear();
    return {path, extensions};
  }

  // The full path of a typed name that cannot be looked up for a reason
  // other than that it is not there: with the chosen filter's extension
  // added when the name ends in none of them and that name cannot be
  // looked up either (a folder the user may not enter), else as typed (a
  // loop of links). Empty for any other name.
  QString UnreachableFile(const QString& typed) const {
    const auto [path, extensions] = TypedPath(typed);
    if (path.isEmpty()) return {};
    QStringList candidates;
    if (!extensions.isEmpty()) candidates << path + extensions.first();
    candidates << path;
    for (const QString& candidate : candidates) {
      struct stat st {};
      if (::stat(QFile::encodeName(candidate).constData(), &st) == 0) return {};
      if (errno != ENOENT) return candidate;
    }
    return {};
  }

  // The full path, the name as it reads, of the file in the typed name's
  // folder whose name is in code page 932 bytes and reads as the typed
  // name (in any letter case, with the chosen filter's extension added as
  // for any name). Empty when there is none.
  QString Cp932File(const QString& typed) const {
    const auto [path, extensions] = TypedPath(typed);
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    std::error_code ec;
    const auto entries = TextFile::ReadFolder(QFile::encodeName(info.path()).toStdString(), ec);
    QStringList names{info.fileName()};
    for (const QString& extension : extensions) names << info.fileName() + extension;
    for (const QString& name : names) {
      for (const TextFile::FolderEntry& entry : entries) {
        const std::string read = TextFile::FromCp932(entry.name);
        if (TextFile::Cp932NameOf(read) != entry.name) continue;
        if (TextFile::EqualsNoCase(read, name.toStdString()))
          return QDir(info.path()).filePath(QString::fromStdString(read));
      }
    }
    return {};
  }

  QString TypedFile(const QString& typed) const {
    const auto [path, extensions] = TypedPath(typed);
    if (path.isEmpty()) return {};
    QStringList candidates{path};
    for (const QString& extension : extensions) candidates << path + extension;
    for (const QString& candidate : candidates) {
      const QString found = ExistingFileIgnoringCase(candidate);
      if (!found.isEmpty()) return found;
    }
    return {};
  }
};

}  // namespace

namespace {
std::string g_dialogStateApp;

// Qt's file dialogs read and write their state as Qt's own per-user
// settings ("QtProject.conf" in the folder of the per-user settings, the
// user's configuration folder, with the user's mask): pointed at the
// program's settings folder, reached as the settings store reaches it,
// with the file made the user's alone; where that folder cannot be had (a
// link of another user on the way), at a place nothing can be written.
void PointQtStateAtSettingsFolder() {
  QString folder;
  if (!g_dialogStateApp.empty())
    folder = HeldSettingsFolder(g_dialogStateApp, true, QStringLiteral("QtProject.conf"));
  if (folder.isEmpty()) folder = QStringLiteral("/dev/null");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
}  // namespace

void KeepDialogStateWith(const std::string& app) { g_dialogStateApp = app; }

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const Platform::FileDialogRequest& r) {
  PointQtStateAtSettingsFolder();
  std::unique_ptr<QFileDialog> dlg;
  if (r.save)
    dlg = std::make_unique<QFileDialog>(parent, Q(r.title));
  else
    dlg = std::make_unique<OpenFileDialog>(parent, Q(r.title));
  ConfigureFileDialog(*dlg, r);
  return dlg;
}

void ConfigureFileDialog(QFileDialog& dlg, const Platform::FileDialogRequest& r) {
  // "label|pattern|label|pattern" -> "label (pattern);;label (pattern)"
  QStringList parts = Q(r.filter).split('|');
  QStringList filters;
  bool labelsNamePatterns = true;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    labelsNamePatterns = labelsNamePatterns && parts[i].contains(parts[i + 1], Qt::CaseInsensitive);
  }
  // Qt reads the patterns from the parentheses at the end; a label that
  // names its pattern already is shown alone, so the pattern shows once.
  dlg.setOption(QFileDialog::HideNameFilterDetails, labelsNamePatterns);
  // The desktop's own dialog may match patterns in one letter case only.
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
  dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dlg.setNameFilters(filters);
  if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dlg.selectNameFilter(filters[r.filterIndex - 1]);
  new FileTypesOfDialog(dlg);
  if (auto* model = dlg.findChild<QFileSystemModel*>()) {
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dlg, [&dlg] { FitColumns(dlg); });
    // A folder may be read before it is shown (the name box's completion
    // reads the folder typed into it): on entering it, once the list shows
    // it.
    QObject::connect(
        model, &QFileSystemModel::rootPathChanged, &dlg, [&dlg] { FitColumns(dlg); }, Qt::QueuedConnection);
  }
  dlg.setDirectory(ExistingFolder(Q(r.initialFolder)));
  if (!r.fileName.empty()) dlg.selectFile(Q(r.fileName));
}

namespace {

// The texts of Qt's print dialog that Qt's Japanese catalogue lacks, by
// the catalogue's context and English text.
struct OwnText {
  const char* context;
  const char* english;
  const char* japanese;
};
constexpr OwnText kOwnTexts[] = {
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "印刷するページと範囲を「,」で区切って指定します。範囲は二つの数を「-」で結びます。例: 3,5-7,9 は 3、5、6、7、9 "
     "ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "しない"},
    {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "両立しない設定があります。設定を直してください。"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "ページ設定の矛盾"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "ページ設定に両立しない設定があります。直しますか？"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "詳細設定の矛盾"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "詳細設定に両立しない設定があります。直しますか？"},
    {"QPrintDialog", "Invalid Pages Definition", "ページ指定の誤り"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
     "make sure ranges do not intersect with each other.",
     "「%1」はページの指定として正しくありません。ページと範囲は「,」で区切り、範囲は二つの数を「-」で結んで、"
     "範囲が重ならないように指定してください。"},
    {"QPrintDialog", "Duplex Settings Conflicts", "両面印刷の設定の矛盾"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "両面印刷に両立しない設定があります。直しますか？"},
};

class OwnTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    (void)disambiguation;
    (void)n;
    for (const OwnText& t : kOwnTexts)
      if (qstrcmp(t.context, context) == 0 && qstrcmp(t.english, sourceText) == 0)
        return QString::fromUtf8(t.japanese);
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

std::unique_ptr<QTranslator> InstallOwnTranslations() {
  auto translator = std::make_unique<OwnTranslator>();
  if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
  return translator;
}

std::unique_ptr<QTranslator> InstallQtTranslations(const QString& folder) {
  const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_ja"), from) || !QCoreApplication::installTranslator(translator.get()))
    return nullptr;
  return translator;
}

}  // namespace QtPlatform
