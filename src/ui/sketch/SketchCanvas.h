// The drawing surface of the on-screen sketches: a picture box with a user
// scale over its pixels. It keeps the state the sketch code sets (scale,
// line style, colours, font, current position) and converts between its
// scale units and its pixels; a derived class draws: CanvasWidget on a
// bitmap, RecordingCanvas into a list for the tests.
//
// Colours are colour values with red in the low byte, then green, then
// blue (RGB below). Positions of the drawing operations are in the scale
// units of the moment, except FloodFill and TextOut, which take pixels as a
// device context does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A colour value from its three components.
constexpr std::int32_t RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The font of the surface: face name, size in points and attributes.
struct CanvasFont {
  std::string Name;
  double Size = 9;
  std::int32_t Weight = 400;  // 400 normal, 700 bold
  bool Italic = false;
  bool UnderLine = false;
  bool Strikethrough = false;
};

// A font as a turned text asks for it: the cell height in pixels, the
// angle in tenths of a degree counter-clockwise, and the attributes. The
// face name holds at most 31 bytes of code page 932.
struct LogFont {
  std::int32_t lfHeight = 0;
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  std::string lfFaceName;
};

class SketchCanvas {
 public:
  // Scale modes: a user scale, twips (15 to a pixel at 96 dots per inch),
  // pixels.
  static constexpr std::int16_t UserScale = 0;
  static constexpr std::int16_t Twips = 1;
  static constexpr std::int16_t Pixels = 3;
  // Line styles.
  static constexpr std::int16_t Solid = 0;
  static constexpr std::int16_t Dash = 1;
  static constexpr std::int16_t Dot = 2;
  static constexpr std::int16_t DashDot = 3;
  static constexpr std::int16_t DashDotDot = 4;
  // Fill styles.
  static constexpr std::int16_t FillSolid = 0;
  static constexpr std::int16_t FillTransparent = 1;

  virtual ~SketchCanvas() = default;

  // Size of the surface in pixels.
  virtual std::int32_t PixelWidth() const = 0;
  virtual std::int32_t PixelHeight() const = 0;
  // Logical pixels per inch, vertically.
  std::int32_t LogPixelsY() const { return 96; }

  // Paints the whole surface in the back colour; the current position goes
  // back to (0, 0).
  void Cls();

  // ---- scale
  std::int16_t ScaleMode() const { return scaleMode_; }
  // Pixels or twips; the user scale keeps the values of the moment. Any
  // other mode: std::invalid_argument.
  void SetScaleMode(std::int16_t mode);
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Each setter turns the scale into a user scale. A width or height of 0
  // has no scale: std::invalid_argument.
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // The user scale whose upper-left corner is (x1, y1) and lower-right
  // corner (x2, y2).
  void Scale(double x1, double y1, double x2, double y2);

  // Pixel position of a position in scale units (not rounded), and back.
  double PixelPosX(double x) const;
  double PixelPosY(double y) const;
  double ScalePosX(double px) const;
  double ScalePosY(double py) const;

  // ---- drawing state
  std::int16_t DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(std::int16_t v) { drawStyle_ = v; }
  std::int32_t ForeColor() const { return foreColor_; }
  void SetForeColor(std::int32_t v) { foreColor_ = v; }
  std::int32_t BackColor() const { return backColor_; }
  void SetBackColor(std::int32_t v) { backColor_ = v; }
  std::int16_t FillStyle() const { return fillStyle_; }
  void SetFillStyle(std::int16_t v) { fillStyle_ = v; }
  std::int32_t FillColor() const { return fillColor_; }
  void SetFillColor(std::int32_t v) { fillColor_ = v; }
  double CurrentX() const { return currentX_; }
  void SetCurrentX(double v) { currentX_ = v; }
  double CurrentY() const { return currentY_; }
  void SetCurrentY(double v) { currentY_ = v; }
  CanvasFont& Font() { return font_; }
  const CanvasFont& Font() const { return font_; }

  // ---- drawing in scale units
  // A line in the colour and the current line style, both ends included.
  virtual void Line(double x1, double y1, double x2, double y2, std::int32_t colour) = 0;
  // The text as one line, its upper-left corner at the current position,
  // in the font and the fore colour.
  virtual void Print(std::string_view text) = 0;
  // Size of the text in the current font, in scale units; the height is
  // the font's cell height.
  double TextWidth(std::string_view text);
  double TextHeight(std::string_view text) const;
  // Cell height in pixels of a font of size points: the size times the
  // pixels per inch, rounded to a whole number, integer-divided by 72.
  std::int32_t CellHeightPixels(double size) const;

  // ---- device context, in pixels
  // Paints the fill colour outwards from the pixel (x, y) over every pixel
  // reached through its four neighbours up to pixels of the boundary
  // colour. Nothing happens with a transparent fill style, a seed outside
  // the surface or a seed of the boundary colour.
  virtual void FloodFill(std::int32_t x, std::int32_t y, std::int32_t boundaryColour) = 0;
  // The text in the fore colour, in the font the record describes, its
  // upper-left point at the pixel (x, y), turned about that point by
  // lfEscapement tenths of a degree counter-clockwise.
  virtual void TextOut(std::int32_t x, std::int32_t y, const LogFont& font, std::string_view text) = 0;

 protected:
  virtual void ClearPixels(std::int32_t colour) = 0;
  // Width of the text in pixels in a font of the given cell height.
  virtual double TextWidthPixels(std::string_view text, std::int32_t cellHeight) = 0;

 private:
  std::int16_t scaleMode_ = Twips;
  double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
  std::int16_t drawStyle_ = Solid;
  std::int32_t foreColor_ = 0;
  std::int32_t backColor_ = 0;
  std::int16_t fillStyle_ = FillTransparent;
  std::int32_t fillColor_ = 0;
  double currentX_ = 0, currentY_ = 0;
  CanvasFont font_;
};

// A pixel index from a pixel position: the nearest whole number, a half to
// the even neighbour; positions beyond the 32-bit range (and NaN) give the
// smallest or largest index, which lies outside every surface.
std::int32_t PixelIndex(double position);
