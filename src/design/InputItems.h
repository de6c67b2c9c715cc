// The items of the case's keyed inputs, by name.
//
// Each keyed member of DesignCase (寸法, 吊筋, かぶり, …) reads and writes
// its items by these names. The number beside each name is the item's key:
// the place the data file stores it in and the number the input pages and
// the range table address it by. Only those (and the case's own storage)
// use the number, through ItemIndex; everything else says the name.
// 傾斜前壁外形項目 names the items of a computed outline, not an input's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// 寸法: the block's lengths, m (扶壁背面傾斜 in radians). Stored: the
// lengths the engineer enters (symbol as the shape page shows it);
// computed on every read: 全奥行, 扶壁直角前壁厚 and 前壁中心 to 扶壁背面傾斜.
enum class 寸法項目 : std::int32_t {
  全幅 = 0,              // Ｂ, along the wall line
  全高さ = 1,            // Ｈ
  底版厚 = 2,            // Tt
  全奥行 = 3,            // computed: the block's depth with the footing
  奥行長 = 4,            // Ｌ, without the footing
  前壁厚 = 5,            // Tz (inclined front wall: square to its face)
  扶壁直角前壁厚 = 6,    // computed: 前壁厚 square to the counterfort's sloped back edge
  フーチング長 = 7,      // La
  フーチング厚 = 8,      // Ha
  フーチングハンチ = 9,  // Sa
  前壁水平距離 = 10,     // Lz, inclined front wall
  前壁鉛直部高 = 11,     // Ha, inclined front wall
  扶壁厚 = 12,           // Tf
  ハンチ厚 = 13,         // Sh
  扶壁頂長さ = 14,       // Lf
  扶壁背面高さ = 15,     // Hf
  扶壁間長 = 16,         // Bb, two counterforts
  張出長 = 17,           // Ba, two counterforts
  前壁中心 = 18,         // computed: x of the front wall's centre line
  底版半スパン = 19,     // computed: half the base slab's span from the check start
  扶壁天端高 = 20,       // computed: the inclined wall's counterfort top (the haunch's top), H − (Tz + Sh)·sin φ
  扶壁背面傾斜 = 21,     // computed: slope of the counterfort's back edge from the vertical
};


// 吊筋 (and 吊筋入力, 吊筋位置): the hanging bars, m. Stored: the four
// placement lengths the engineer enters (symbol as the page shows it) and
// the block's centre of gravity the hanging-bar chapter stores; computed on
// every read: the bars' positions, x from the sea-side edge of the base,
// heights from the block's underside.
enum class 吊筋項目 : std::int32_t {
  扶壁側設置幅 = 0,  // l: from the back end to the counterfort-side bar; also the small spacing of the six-bar layout
  吊筋間隔大 = 1,    // b
  吊点立上り高 = 2,  // h1: the hook's rise above the front wall's top (on the inclined wall: above its counterfort top)
  扶壁側設置高 = 3,  // h2: height of the counterfort-side bar in the layouts placed by height; on the inclined
                     // front wall the height of the front-wall-side bars
  重心位置 = 4,      // a slot of the data file, kept as read (the block's centre of gravity is the design's)
  前壁側位置 = 5,    // computed: x of the front-wall-side bar
  扶壁側位置 = 6,    // computed: x of the counterfort-side bar
  吊点高 = 7,        // computed: height of the hook
  前壁側吊筋高 = 8,  // computed: height of the front-wall-side bar
  扶壁側吊筋高 = 9,  // computed: height of the counterfort-side bar
};

// かぶり: covers of the bars, cm, by member and face; the counterfort's
// effective covers, for one, two or three bar layers (to the centre of the
// layers together).
enum class かぶり項目 : std::int32_t {
  前壁外 = 0,
  前壁内 = 1,
  底版上 = 2,
  底版下 = 3,
  フーチング上 = 4,
  フーチング下 = 5,
  扶壁有効かぶり1段目 = 6,  // to the centre of layer 1
  扶壁有効かぶり2段目 = 7,  // to the centre of layers 1 and 2
  扶壁純かぶり = 8,
  扶壁有効かぶり3段目 = 9,  // to the centre of layers 1 to 3
  扶壁中心間隔 = 10,  // Cφ, centre spacing of the counterfort's bars
  扶壁有効幅 = 11,    // effective width of the counterfort's section
};

// 許容応力度: design strength and allowable stresses of the allowable
// stress method, N/mm2.
enum class 許容応力度項目 : std::int32_t {
  設計基準強度 = 0,          // σck
  許容圧縮応力度 = 1,        // σca of the concrete
  許容せん断応力度 = 2,      // τa of the concrete
  許容付着応力度 = 3,        // τoa
  鉄筋許容引張応力度 = 4,    // σsa of the main bars
  吊筋許容引張応力度 = 5,    // σsa of the hanging bars
  吊筋許容せん断応力度 = 6,  // τa of the hanging bars
};

// 形状標高: levels, m. ブロック天端高 is computed (全高さ above the
// installation level).
enum class 形状標高項目 : std::int32_t {
  天端高 = 0,
  盛土高 = 1,
  ブロック天端高 = 2,
  ブロック据付高 = 3,
  裏込土境界線1 = 4,
  裏込土境界線2 = 5,
};

// 単重: unit weights, kN/m3; the backfill's by layer (A, B, C) and state.
enum class 単重項目 : std::int32_t {
  無筋コンクリート = 0,
  鉄筋コンクリート = 1,
  海水 = 2,
  A層湿潤 = 3,
  A層水中 = 4,
  A層飽和 = 5,
  B層湿潤 = 6,
  B層水中 = 7,
  B層飽和 = 8,
  C層湿潤 = 9,
  C層水中 = 10,
  C層飽和 = 11,
};

// 潮位: tide levels, m. RWL (the residual water level) is the water level
// of the loads and drawings; the fourth has no input field.
enum class 潮位項目 : std::int32_t {
  HWL = 0,
  LWL = 1,
  RWL = 2,
  第4潮位 = 3,
};

// C0: chloride-ion concentration at the concrete surface, kg/m3, by face.
enum class C0項目 : std::int32_t {
  前壁内側 = 0,
  前壁外側 = 1,
  底版上側 = 2,
  底版下側 = 3,
  フーチング = 4,
  扶壁 = 5,
};

// The partial safety factors (GmC, GmS, Gf…, GbA, GbB, GbC, GiA): the
// limit state of a factor.
enum class 限界状態項目 : std::int32_t {
  終局 = 0,
  使用 = 1,
  疲労 = 2,
};

// The partial safety factors but GbB, which has no column for the second
// case: the load case of a factor, the normal case or the second case
// (seismic or the pull-back wave, as the design conditions choose it).
enum class 荷重ケース項目 : std::int32_t {
  常時 = 0,
  地震時引き波時 = 1,
};

// The limit states and load cases in their order, for a computation or a
// page that walks them beside tables of its own in that order (the
// engine's results hold the normal case first, then the second case).
inline constexpr 限界状態項目 k限界状態[3] = {限界状態項目::終局, 限界状態項目::使用, 限界状態項目::疲労};
inline constexpr 荷重ケース項目 k荷重ケース[2] = {荷重ケース項目::常時, 荷重ケース項目::地震時引き波時};

// 荷重揚圧力 and 限界状態荷重揚圧力: the negative uplift.
enum class 揚圧力項目 : std::int32_t {
  揚圧力強度 = 0,              // kN/m2
  フーチングからの距離 = 1,    // m, from the toe of the footing to where it begins
};

// 鉄筋Type (allowable stress method) and STnm (limit state): the grade
// names of the bars, by the bars they name.
enum class 鉄筋種類項目 : std::int32_t {
  主鉄筋 = 0,
  吊鉄筋 = 1,
};

// Wlim: the factor of the allowable crack width, by the face of the bars.
enum class Wlim項目 : std::int16_t {
  下外筋 = 0,  // the outer (lower) bars
  上内筋 = 1,  // the inner (upper) bars
};

// 荷重地盤反力: the ground reaction under the base, by entry (the load
// case's key picks the column).
enum class 地盤反力項目 : std::int16_t {
  前端強度 = 0,  // q1, kN/m2, at the sea-side edge of the base
  後端強度 = 1,  // q2, kN/m2, at the back end; blank: the reaction is triangular
  接地長 = 2,    // m, where a triangular reaction ends
};

// 傾斜前壁外形: the outline of the inclined front wall (shape type 2) in
// the section through the counterfort, computed on every read from 寸法
// (nothing of it is stored). Lengths in m, angles in radians; x from the
// sea-side edge of the base, heights (y) from the block's underside. The
// front face rises vertically from (0, 0) to (0, Ha), then inclined to its
// top (Lz, H); the wall's top is cut square to the face, through the wall
// (Tz) and the haunch behind it (Sh), down to the counterfort's level top.
// θ is the face's angle from the horizontal, s = sin θ, c = cos θ,
// t = tan θ, ψ = 90° − θ, S = (H − Ha) / s the slant length of the face.
// A face that does not rise (θ = 0) has no outline: every item reads 0.
enum class 傾斜前壁外形項目 : std::int32_t {
  前面水平傾斜角 = 0,            // θ = atan((H − Ha) / Lz), the face from the horizontal
  前壁傾斜角 = 1,                // ψ = 90° − θ, the face from the vertical
  前壁水平厚 = 2,                // Tz / s, the wall's thickness measured level
  前壁天端水平長 = 3,            // Tz·s, level run of the wall's top from the front face to its back
  天端落差前面水平長 = 4,        // Tz / s − Tz·s, level run of the front face over 前壁天端落差
  ハンチ水平厚 = 5,              // Sh / s, the haunch's thickness measured level
  扶壁天端長 = 6,                // D − 扶壁天端前端x, the counterfort's top behind the wall
  前壁背面水平長 = 7,            // D − 扶壁天端長 − 前壁背面下端x, level run of the wall's back from the slab to the counterfort's top
  ハンチ天端水平長 = 8,          // Sh / s, the haunch's level length at the counterfort's top
  前壁ハンチ水平厚 = 9,          // (Tz + Sh) / s, wall and haunch measured level
  前壁天端落差 = 10,             // Tz·c, the top's drop across the wall: H − 前壁背面上端y
  ハンチ天端落差 = 11,           // Sh·c, the top's drop across the haunch
  前壁ハンチ天端落差 = 12,       // 前壁天端落差 + ハンチ天端落差: H − 扶壁天端高
  扶壁高 = 13,                   // H − 前壁ハンチ天端落差 − Tt, the counterfort above the slab
  前面下部斜長 = 14,             // S − Tz / t, the inclined face from its foot up to 前壁背面上端y
  前面下部斜長ハンチ控除 = 15,   // 前面下部斜長 − Sh / s − Sh / t / 3 (read by nothing in the program)
  底版ハンチ直線長 = 16,         // D − ハンチ背面下端x − Sh / t, the counterfort's slab haunches behind the corner
  前面上部斜長 = 17,             // Tz / t, the inclined face above 前壁背面上端y
  前壁片側幅 = 18,               // (B − Tf) / 2, the wall beside the counterfort, each side
  前壁ハンチ幅 = 19,             // B − Tf − 2·Sh, the wall's slab haunch along the wall line, both sides
  背面ハンチ斜長 = 20,           // Sh / t, the wall's back over ハンチ天端落差 (also the corner haunch's length)
  前面上端x = 21,                // Lz, the top of the front face
  前壁背面上端x = 22,            // Lz + Tz·s, the top of the wall's back
  ハンチ背面上端x = 23,          // Lz + (Tz + Sh)·s, the haunch's back where the top meets the counterfort's top
  前壁背面下端x = 24,            // the wall's back, produced, at the slab's top: 前壁背面上端x − (前壁背面上端y − Tt)·tan ψ
  ハンチ背面下端x = 25,          // the haunch's back at its foot: Tz + Sh if Tt + Sh < Ha, else ハンチ背面上端x − (扶壁天端高 − Tt)·tan ψ
  扶壁天端前端x = 26,            // ハンチ背面上端x − Sh / s, the wall's back at the counterfort's top
  底版ハンチ上端x = 27,          // the wall's back at the slab haunch's top: Tz / s if Tt + Sh < Ha, else 前壁背面上端x − (前壁背面上端y − Sh − Tt)·tan ψ
  前壁背面上端y = 28,            // H − Tz·c
  扶壁天端高 = 29,               // H − (Tz + Sh)·c, the counterfort's top (and the wall's, for the hanging bars)
  // The dimension line of the wall's thickness: Pa two thirds up the face,
  // Pb and Pc square to it through the wall and the haunch.
  厚さ寸法線前面x = 30,          // Pa: 2·Lz / 3
  厚さ寸法線背面x = 31,          // Pb: Pa + Tz·cos ψ
  厚さ寸法線ハンチx = 32,        // Pc: Pa + (Tz + Sh)·cos ψ
  厚さ寸法線前面y = 33,          // Pa: Ha + 2·(H − Ha) / 3
  厚さ寸法線背面y = 34,          // Pb: Pa − Tz·sin ψ
  厚さ寸法線ハンチy = 35,        // Pc: Pa − (Tz + Sh)·sin ψ
};

// 高さ: levels above the residual water level (R.W.L), m, computed.
enum class 水位差項目 : std::int32_t {
  天端 = 0,      // the crown above R.W.L
  盛土 = 1,      // the fill above R.W.L
  底版上水深 = 2,  // R.W.L above the top of the base slab
};

// The item's key: for the data file's layout, the page and range tables.
template <typename Item>
  requires std::is_enum_v<Item>
constexpr std::int32_t ItemIndex(Item item) {
  return static_cast<std::int32_t>(item);
}

// An item's place in the case's storage array (the case's own bodies).
template <typename Item, typename T, std::size_t N>
  requires std::is_enum_v<Item>
constexpr T& At(T (&stored)[N], Item item) {
  return stored[ItemIndex(item)];
}
template <typename Item, typename T, std::size_t N>
  requires std::is_enum_v<Item>
constexpr const T& At(const T (&stored)[N], Item item) {
  return stored[ItemIndex(item)];
}

// 単重 of the backfill: its layers (0 A, 1 B, 2 C) hold three states each,
// in this order from 単重項目::A層湿潤 on.
enum class 土砂状態 : std::int32_t {
  湿潤 = 0,
  水中 = 1,
  飽和 = 2,
};
constexpr 単重項目 土砂単重(int layer, 土砂状態 state) {
  return static_cast<単重項目>(ItemIndex(単重項目::A層湿潤) + 3 * layer + ItemIndex(state));
}
static_assert(土砂単重(1, 土砂状態::水中) == 単重項目::B層水中 && 土砂単重(2, 土砂状態::飽和) == 単重項目::C層飽和);

// The backfill layer boundaries (0 between layers A and B, 1 between B and C).
constexpr 形状標高項目 裏込土境界線(int boundary) {
  return static_cast<形状標高項目>(ItemIndex(形状標高項目::裏込土境界線1) + boundary);
}
static_assert(裏込土境界線(1) == 形状標高項目::裏込土境界線2);
