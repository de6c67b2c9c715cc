#include "app/ReportPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "app/ReportPainter.h"
#include "base/FileCauses.h"
#include "base/FileWrite.h"

namespace ReportPdf {

std::filesystem::path TemplateFolder() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "templates";
}

void PaintSheets(QPagedPaintDevice& device, const std::vector<ReportLayout::Sheet>& sheets) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter(&device);
  painter.setTransform(ReportPainter::SheetTransform(device));
  bool first = true;
  for (const ReportLayout::Sheet& sheet : sheets) {
    if (!first) device.newPage();
    first = false;
    ReportPainter::PaintSheet(painter, sheet);
  }
  painter.end();
}

std::string Title(const std::vector<ReportLayout::Sheet>& sheets) {
  for (const ReportLayout::Sheet& sheet : sheets)
    if (!sheet.caseName.empty()) return "計算書 " + sheet.caseName;
  return "計算書";
}

QByteArray Make(const std::vector<ReportLayout::Sheet>& sheets) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setTitle(QString::fromStdString(Title(sheets)));
    pdf.setCreator(QStringLiteral("Vantor2"));
    PaintSheets(pdf, sheets);
  }
  return bytes;
}

void Save(const std::filesystem::path& path, const QByteArray& pdf) {
  TextFile::Writer out(path, TextFile::WriteMode::Atomic);
  out.WriteBytes(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  out.Close();
}

std::string CannotSave(const std::filesystem::path& path, const std::exception& error) {
  const auto* fileError = dynamic_cast<const TextFile::Error*>(&error);
  const std::string cause = fileError ? TextFile::CauseText(*fileError) : std::string(error.what());
  return TextFile::ShownName(path.string()) + " ﾌｧｲﾙに保存できません。\n原因: " + cause;
}

}  // namespace ReportPdf
