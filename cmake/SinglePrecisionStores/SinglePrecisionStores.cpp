// Does the compiler keep a value rounded to single precision when it is
// stored into a double? GCC 12.2 at -O2 and above merges the two stores
// below into one vector store of the unrounded doubles (its SLP vectoriser
// drops the two conversions). The calling code rounds drawing positions
// this way, so the build needs to know. Exit code 0: the values are
// rounded, as they must be.
struct Surface {
  double x = 0, y = 0;
  void SetX(double v) { x = v; }
  void SetY(double v) { y = v; }
  virtual void Draw() {}
  virtual ~Surface() = default;
};

__attribute__((noinline)) void Place(Surface& s, double a, double b, double c) {
  const double px = a * c - b, py = b * c + a;
  s.SetX(static_cast<float>(px));
  s.SetY(static_cast<float>(py));
  s.Draw();
}

int main() {
  Surface s;
  Place(s, 0.1, 0.7, 1.3);
  return s.x == static_cast<float>(s.x) && s.y == static_cast<float>(s.y) ? 0 : 1;
}
