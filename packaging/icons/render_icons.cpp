// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the scalable icon into the PNG files beside it, one for each size of the icon theme:
// <folder>/<size>x<size>/<name>.png. The PNGs are kept in the tree, so that neither the build
// nor the program needs an SVG renderer.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <icon.svg> <folder> <size>...\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication qt(argc, argv);
  const QString svg = QString::fromLocal8Bit(argv[1]);
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  bool rendered = true;
  for (int arg = 3; arg < argc; ++arg) {
    const int size = std::atoi(argv[arg]);
    QImageReader reader(svg, "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    const QString name = QStringLiteral("%1x%1").arg(size);
    const QString path = folder.filePath(
        name + QLatin1Char('/') + QFileInfo(svg).completeBaseName() + QStringLiteral(".png"));
    const bool saved = !image.isNull() && folder.mkpath(name) && image.save(path, "png");
    if (!saved) {
      std::fprintf(stderr, "could not render %s: %s\n", qPrintable(path),
                   qPrintable(reader.errorString()));
    }
    rendered = rendered && saved;
  }
  return rendered ? 0 : 1;
}
