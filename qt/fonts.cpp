// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/fonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>

#include "qt/qstring_conversion.h"
#include "qt/twips.h"

namespace QtToolkit {
namespace {

constexpr int kLargestPixels = 12;
constexpr int kSmallestPixels = 8;
// Where the captions fit in the condensed DejaVu face that Debian installs.
constexpr int kLikeliestPixels = 10;
// Room that a button's frame and a group box's title margins take.
constexpr int kButtonMargin = 8;
constexpr int kFrameTitleMargin = 16;

QFont SmallFace(int pixels) {
  // A condensed face keeps the Russian captions of the narrow controls on their lines.
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  // Number text needs no shaping (no ligature or kerning between digits) and shaping is most of
  // the time Qt takes to lay out a long line; the captions show the same without it. One font
  // for the captions and the boxes is also one font loaded before the first map, not two.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

bool Fits(const QFontMetrics& metrics, const Toolkit::ControlRow& row) {
  if (row.caption.empty() || (row.style & (Toolkit::kInvisible | Toolkit::kLargeFont)) != 0) {
    return true;
  }
  const QString caption = FromUtf8(row.caption);
  const QRect place = PixelRect(row.geometry);
  switch (row.kind) {
    case Toolkit::ControlKind::Button:
      return metrics.horizontalAdvance(caption) + kButtonMargin <= place.width() &&
             metrics.height() <= place.height();
    case Toolkit::ControlKind::Frame:
      return metrics.horizontalAdvance(caption) + kFrameTitleMargin <= place.width();
    case Toolkit::ControlKind::Label: {
      const QRect wrapped =
          metrics.boundingRect(QRect(0, 0, place.width(), 1000), Qt::TextWordWrap, caption);
      // The captions were laid out for two lines at most.
      return wrapped.width() <= place.width() && wrapped.height() <= place.height() &&
             wrapped.height() < 3 * metrics.lineSpacing();
    }
    case Toolkit::ControlKind::TextBox:
    case Toolkit::ControlKind::ComboBox:
      return metrics.height() < place.height();
  }
  return true;
}

// Whether the caption cannot fit at `pixels`, told from the metrics of a face loaded at
// `loaded` pixels without loading another. Advances are kept in 64ths of a pixel and scale with
// the size to within a 64th a character; heights are rounded, to within a pixel. Only a certain
// misfit counts: where the scaled figures come close, the size itself must be measured.
bool CertainlyUnfit(const QFontMetricsF& metrics, int loaded, int pixels,
                    const Toolkit::ControlRow& row) {
  if (row.caption.empty() || (row.style & (Toolkit::kInvisible | Toolkit::kLargeFont)) != 0) {
    return false;
  }
  const qreal scale = static_cast<qreal>(pixels) / loaded;
  const QString caption = FromUtf8(row.caption);
  const qreal width = metrics.horizontalAdvance(caption) * scale;
  const qreal widthSlack = 1 + static_cast<qreal>(caption.size()) / 32;
  const qreal height = metrics.height() * scale;
  const QRect place = PixelRect(row.geometry);
  switch (row.kind) {
    case Toolkit::ControlKind::Button:
      return width - widthSlack + kButtonMargin > place.width() || height - 2 > place.height();
    case Toolkit::ControlKind::Frame:
      return width - widthSlack + kFrameTitleMargin > place.width();
    case Toolkit::ControlKind::Label:
      // Wider than its place, the caption wraps onto a second line at least.
      return width - widthSlack > place.width() &&
             2 * (metrics.lineSpacing() * scale - 2) > place.height();
    case Toolkit::ControlKind::TextBox:
    case Toolkit::ControlKind::ComboBox:
      return height - 2 >= place.height();
  }
  return false;
}

}  // namespace

QFont LargeFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(13.5);
  return font;
}

QFont DefaultFont(const std::vector<Toolkit::ControlRow>& controls) {
  // Each size tried loads a font of its own before the first window can map, so the search
  // starts where the captions usually fit and goes up while they still do, or down until they
  // do. A caption that does not fit at one size is measured first at the next size, where it
  // most likely fails again: a size that is too large costs one caption's measuring, not all.
  std::vector<const Toolkit::ControlRow*> rows;
  rows.reserve(controls.size());
  for (const Toolkit::ControlRow& row : controls) rows.push_back(&row);
  const auto all_fit = [&rows](int pixels) {
    const QFontMetrics metrics(SmallFace(pixels));
    const auto unfit = std::find_if(rows.begin(), rows.end(), [&](const Toolkit::ControlRow* row) {
      return !Fits(metrics, *row);
    });
    if (unfit == rows.end()) return true;
    std::rotate(rows.begin(), unfit, unfit + 1);
    return false;
  };
  int pixels = kLikeliestPixels;
  if (all_fit(pixels)) {
    // Above the likeliest size, a size that a caption certainly misses is not loaded at all.
    const QFontMetricsF likeliest(SmallFace(kLikeliestPixels));
    const auto may_fit = [&](int larger) {
      return std::none_of(rows.begin(), rows.end(), [&](const Toolkit::ControlRow* row) {
        return CertainlyUnfit(likeliest, kLikeliestPixels, larger, *row);
      });
    };
    while (pixels < kLargestPixels && may_fit(pixels + 1) && all_fit(pixels + 1)) ++pixels;
  } else {
    --pixels;
    while (pixels > kSmallestPixels && !all_fit(pixels)) --pixels;
  }
  return SmallFace(pixels);
}

}  // namespace QtToolkit
