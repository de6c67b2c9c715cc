#include "app/ReportPdf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QPdfWriter>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "app/ReportPainter.h"
#include "base/FileCauses.h"
#include "base/FileWrite.h"

namespace ReportPdf {

std::filesystem::path TemplateFolder() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "templates";
}

const TextFile::Folder& ProgramFolderOpen() {
  static const TextFile::Folder folder = [] {
    TextFile::WalkFailure failure;
    return TextFile::OpenFolder(TemplateFolder().parent_path(), failure);
  }();
  return folder;
}

namespace {

// Each sheet on a page of its own, with the painter as set up.
void PaintEach(QPagedPaintDevice& device, QPainter& painter, const std::vector<ReportLayout::Sheet>& sheets) {
  bool first = true;
  for (const ReportLayout::Sheet& sheet : sheets) {
    if (!first) device.newPage();
    first = false;
    ReportPainter::PaintSheet(painter, sheet);
  }
  painter.end();
}

}  // namespace

void PaintSheets(QPagedPaintDevice& device, const std::vector<ReportLayout::Sheet>& sheets) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter(&device);
  painter.setTransform(ReportPainter::SheetTransform(device));
  PaintEach(device, painter, sheets);
}

QRectF SheetOnPaper(const QPageLayout& layout) {
  const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  // The room the margins leave, from the painter's origin.
  const QRectF room = layout.mode() == QPageLayout::FullPageMode
                          ? QRectF(QPointF(0, 0), paper.size()).marginsRemoved(margins)
                          : QRectF(QPointF(0, 0), paper.marginsRemoved(margins).size());
  if (room.width() <= 0 || room.height() <= 0) return QRectF(room.topLeft(), QSizeF(0, 0));
  const double scale =
      std::min(room.width() / ReportLayout::kSheetWidthMm, room.height() / ReportLayout::kSheetHeightMm);
  const QSizeF size(ReportLayout::kSheetWidthMm * scale, ReportLayout::kSheetHeightMm * scale);
  return QRectF(room.left() + (room.width() - size.width()) / 2, room.top() + (room.height() - size.height()) / 2,
                size.width(), size.height());
}

void PaintSheetsOnPaper(QPagedPaintDevice& device, const std::vector<ReportLayout::Sheet>& sheets) {
  const QRectF at = SheetOnPaper(device.pageLayout());
  QPainter painter(&device);
  QTransform t = ReportPainter::SheetTransform(device);
  t.translate(at.left(), at.top());
  t.scale(at.width() / ReportLayout::kSheetWidthMm, at.height() / ReportLayout::kSheetHeightMm);
  painter.setTransform(t);
  PaintEach(device, painter, sheets);
}

std::string Title(const std::vector<ReportLayout::Sheet>& sheets) {
  for (const ReportLayout::Sheet& sheet : sheets)
    if (!sheet.caseName.empty()) return "計算書 " + sheet.caseName;
  return "計算書";
}

namespace {

// Every character the sheets put on paper.
std::set<char32_t> CharactersOf(const std::vector<ReportLayout::Sheet>& sheets) {
  std::set<char32_t> used;
  const auto add = [&](const std::string& text) {
    for (const char32_t c : QString::fromStdString(ReportPainter::PaperText(text)).toUcs4()) used.insert(c);
  };
  for (const ReportLayout::Sheet& sheet : sheets) {
    add(sheet.chapterTitle);
    add(sheet.caseName);
    add(sheet.date);
    add(ReportPainter::PageNumberText(sheet.number));
    for (const ReportLayout::Text& t : sheet.texts) add(t.text);
    for (const ReportLayout::FigureBox& box : sheet.figures) {
      add(box.figure.fault);
      for (const ReportLayout::FigureRecord& r : box.figure.records) add(r.text);
    }
  }
  return used;
}

// For each glyph of the report's font, the lowest character of the basic
// plane the font draws with it: the character Qt's PDF writer names for
// that glyph in the text map a reader reads.
const std::vector<char16_t>& LowestCharacterOfGlyph(const QRawFont& font) {
  static std::vector<char16_t> lowest;
  if (!lowest.empty()) return lowest;
  std::vector<QChar> all;
  std::vector<char16_t> codes;
  for (char32_t c = 1; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    all.push_back(QChar(static_cast<char16_t>(c)));
    codes.push_back(static_cast<char16_t>(c));
  }
  std::vector<quint32> glyphs(all.size());
  int count = static_cast<int>(glyphs.size());
  font.glyphIndexesForChars(all.data(), static_cast<int>(all.size()), glyphs.data(), &count);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i] == 0) continue;
    if (glyphs[i] >= lowest.size()) lowest.resize(glyphs[i] + 1, 0);
    if (lowest[glyphs[i]] == 0) lowest[glyphs[i]] = codes[i];
  }
  return lowest;
}

QByteArray Hex4(char32_t c) { return QByteArray::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, '0'); }

// The font draws some characters with the glyph of another of lower code
// (目 with that of the radical ⽬, 長 with ⻑, 寸 with ⼨): Qt's PDF
// writer then names the lower one for the glyph, and a reader copying or
// searching the report would find the radical. The text maps of the PDF
// are mended to name the character the report wrote. Each name keeps its
// length (four hex digits), so nothing else of the file moves.
void MendTextMaps(QByteArray& pdf, const std::vector<ReportLayout::Sheet>& sheets) {
  const QRawFont raw = QRawFont::fromFont(ReportPainter::Font(100));
  if (!raw.isValid()) return;
  const std::vector<char16_t>& lowest = LowestCharacterOfGlyph(raw);
  std::vector<std::pair<QByteArray, QByteArray>> names;  // "<2F6C>" -> "<76EE>"
  for (const char32_t c : CharactersOf(sheets)) {
    if (c >= 0x10000) continue;
    const QChar ch(static_cast<char16_t>(c));
    quint32 glyph = 0;
    int n = 1;
    if (!raw.glyphIndexesForChars(&ch, 1, &glyph, &n) || glyph == 0 || glyph >= lowest.size()) continue;
    const char16_t low = lowest[glyph];
    if (low != 0 && low != c) names.emplace_back("<" + Hex4(low) + ">", "<" + Hex4(c) + ">");
  }
  if (names.empty()) return;
  // The character names are the targets of the maps: inside the brackets
  // of a range, the last name of a range line, the second of a character
  // line. Glyph numbers (the sources) are left alone.
  qsizetype at = 0;
  while ((at = pdf.indexOf("/Adobe-Identity-UCS def", at)) >= 0) {
    const qsizetype end = pdf.indexOf("endcmap", at);
    if (end < 0) break;
    bool ranges = false, chars = false;
    qsizetype line = at;
    while (line < end) {
      qsizetype stop = pdf.indexOf('\n', line);
      if (stop < 0 || stop > end) stop = end;
      const QByteArray text = pdf.mid(line, stop - line);
      if (text.endsWith("beginbfrange")) ranges = true;
      else if (text.endsWith("endbfrange")) ranges = false;
      else if (text.endsWith("beginbfchar")) chars = true;
      else if (text.endsWith("endbfchar")) chars = false;
      else if (ranges || chars) {
        // The first target name of the line.
        qsizetype from = text.indexOf('[');
        if (from < 0) {
          from = 0;
          for (int skip = ranges ? 2 : 1; skip > 0 && from >= 0; --skip) {
            from = text.indexOf('>', from);
            if (from >= 0) ++from;
          }
        }
        if (from >= 0) {
          for (const auto& [was, is] : names) {
            qsizetype hit = from;
            while ((hit = text.indexOf(was, hit)) >= 0) {
              pdf.replace(line + hit, is.size(), is);
              hit += was.size();
            }
          }
        }
      }
      line = stop + 1;
    }
    at = end;
  }
}

}  // namespace

namespace {

// The PDF paint makes of the sheets, its text maps mended.
QByteArray PdfOf(const std::vector<ReportLayout::Sheet>& sheets, const std::function<void(QPdfWriter&)>& paint) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setTitle(QString::fromStdString(Title(sheets)));
    pdf.setCreator(QStringLiteral("Vantor2"));
    paint(pdf);
  }
  MendTextMaps(bytes, sheets);
  return bytes;
}

}  // namespace

QByteArray Make(const std::vector<ReportLayout::Sheet>& sheets) {
  return PdfOf(sheets, [&](QPdfWriter& pdf) { PaintSheets(pdf, sheets); });
}

QByteArray MakeOnPaper(const std::vector<ReportLayout::Sheet>& sheets, const QPageLayout& layout) {
  return PdfOf(sheets, [&](QPdfWriter& pdf) {
    pdf.setPageLayout(layout);
    PaintSheetsOnPaper(pdf, sheets);
  });
}

bool Save(const std::filesystem::path& path, const QByteArray& pdf, const Rights& rights) {
  const mode_t limit = rights.bits & TextFile::NewFileRights();
  // Taken as the file last saved under the name, which no file there is:
  // the PDF takes its rights and group, never those of the file it
  // replaces.
  const TextFile::FileLook like{0, 0, limit, rights.group == static_cast<gid_t>(-1) ? ::getegid() : rights.group};
  TextFile::Writer out(path, TextFile::WriteMode::Atomic, {nullptr, limit, &like});
  out.WriteBytes(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  out.Close();
  return out.FolderSharedWithoutSticky();
}

std::string CannotSave(const std::filesystem::path& path, const std::exception& error) {
  const auto* fileError = dynamic_cast<const TextFile::Error*>(&error);
  const std::string cause = fileError ? TextFile::CauseText(*fileError) : std::string(error.what());
  return TextFile::ShownName(path.string()) + " ﾌｧｲﾙに保存できません。\n原因: " + cause;
}

}  // namespace ReportPdf
