#include "ui/controls/ToolbarIcon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/controls/BuiltInPictures.h"

namespace {

// Qt's own pictures of the standard icons the toolbars show: most in 16, 32
// and 128 pixels (a folder closed, and open for the On state), the media
// picture up to 32, the computer's in 16 alone. The style takes the
// desktop's icon theme's picture instead where the theme has one of the
// names given (the first, else the second).
struct OwnPicture {
  QStyle::StandardPixmap picture;
  const char* off;
  const char* on;
  const char* themed;
  const char* themedElse = nullptr;
  int largest = 128;
};
constexpr OwnPicture kOwnPictures[] = {
    {QStyle::SP_FileIcon, "file", nullptr, "text-x-generic"},
    {QStyle::SP_DialogOpenButton, "standardbutton-open", nullptr, "folder-open"},
    {QStyle::SP_DialogSaveButton, "standardbutton-save", nullptr, "document-save"},
    {QStyle::SP_MediaPlay, "media-play", nullptr, "media-playback-start", nullptr, 32},
    {QStyle::SP_ComputerIcon, "computer", nullptr, "computer", "system", 16},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed", nullptr, "view-list-details"},
    {QStyle::SP_DirIcon, "dirclosed", "diropen", "folder"},
    {QStyle::SP_ArrowDown, "down", nullptr, "go-down"},
    {QStyle::SP_ArrowUp, "up", nullptr, "go-up"},
    {QStyle::SP_FileDialogContentsView, "filecontents", nullptr, nullptr},
    {QStyle::SP_FileDialogListView, "viewlist", nullptr, "view-list-icons"},
    {QStyle::SP_FileDialogInfoView, "fileinfo", nullptr, nullptr},
};

// Whether the style shows the desktop's icon theme's picture: where the
// program follows the desktop's settings, a theme is named (on a desktop
// without one Qt names its generic "hicolor") and it has the picture.
bool Themed(const OwnPicture& p) {
  if (!QGuiApplication::desktopSettingsAware() || QIcon::themeName().isEmpty() || !p.themed) return false;
  return !QIcon::fromTheme(QString::fromLatin1(p.themed)).isNull() ||
         (p.themedElse && !QIcon::fromTheme(QString::fromLatin1(p.themedElse)).isNull());
}

}  // namespace

QIcon ToolbarIcon(const QStyle* style, QStyle::StandardPixmap picture) {
  // The style's icon reads its pictures by their names, which loads every
  // image-format plug-in installed (see ReadPicture), and every size of them
  // at once, the 128 pixel one too, which a toolbar button never shows
  // while its icons are at most 32 pixels on a screen of one pixel per
  // pixel: that decoding was a tenth of the start-up. Where the desktop's
  // icon theme has no picture of that name, the style takes Qt's own: the
  // same pictures are read here as ReadPicture reads them; where a button's
  // icon is at most 32 pixels on a screen of one pixel per pixel, without
  // the 128 pixel one (the 16 and 32 pixel pictures alone give the same
  // pixels in every size and state a button shows there). Anywhere else, or
  // for a picture not listed, the style's own icon.
  const auto own = std::find_if(std::begin(kOwnPictures), std::end(kOwnPictures),
                                [picture](const OwnPicture& p) { return p.picture == picture; });
  if (own == std::end(kOwnPictures) || Themed(*own)) return style->standardIcon(picture);
  const bool atMost32 = qApp->devicePixelRatio() <= 1 && style->pixelMetric(QStyle::PM_ToolBarIconSize) <= 32;
  QIcon icon;
  for (int size : {16, 32, 128}) {
    if (size > own->largest || (size == 128 && atMost32)) break;
    for (const auto& [name, state] : {std::pair{own->off, QIcon::Off}, std::pair{own->on, QIcon::On}}) {
      if (!name) continue;
      // A Qt whose pictures are named otherwise: the style's icon.
      const QImage read = ReadQtsPicture(QString("%1-%2.png").arg(name).arg(size));
      if (read.size() != QSize(size, size)) return style->standardIcon(picture);
      icon.addPixmap(QPixmap::fromImage(read), QIcon::Normal, state);
    }
  }
  return icon;
}
