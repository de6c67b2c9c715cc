// Brackets for the one statement where GCC 12 reports a known false
// positive, so the warning stays on for the rest of the build.
//
// GCC 12 warns -Wrestrict ("accessing 9223372036854775810 or more bytes ...
// may overlap") or -Wstringop-overflow ("specified bound between
// 9223372036854775809 and 18446744073709551615 exceeds maximum object size")
// on the copy it inlines for std::string's replace, which inserting at the
// front ("text" + a string held in a temporary, insert(0, "0")) and
// assigning a short literal both come to: after inlining it loses the
// string's length and takes the whole range of size_t as possible, where the
// length is that of a short literal and source and target cannot overlap.
// Moving such a sum out, it may also warn -Warray-bounds ("forming offset
// [32, 37] is out of the bounds [0, 32]") on a copy of the short string's
// own buffer that it assumes longer than the buffer (or -Wstringop-overread,
// "reading 36 bytes from a region of size 16"). Later GCC releases no
// longer report these. Clang does not know three of them (it would warn about
// the unknown names), so the brackets are empty there.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#define GCC_STRING_COPY_FALSE_WARNING_BEGIN \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"") \
      _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"") \
      _Pragma("GCC diagnostic ignored \"-Warray-bounds\"") \
      _Pragma("GCC diagnostic ignored \"-Wstringop-overread\"")
#define GCC_STRING_COPY_FALSE_WARNING_END _Pragma("GCC diagnostic pop")
#else
#define GCC_STRING_COPY_FALSE_WARNING_BEGIN
#define GCC_STRING_COPY_FALSE_WARNING_END
#endif
