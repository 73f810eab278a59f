// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Writes an image as a C++ header of ARGB32 pixels, so the program shows it without decoding
// a file at start-up (reading any image file makes Qt look through its image format plugins).
//   embed_image IMAGE HEADER NAME
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed_image IMAGE HEADER NAME\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "embed_image: cannot read the image %s\n", argv[1]);
        return 1;
    }
    QFile header(QString::fromLocal8Bit(argv[2]));
    if (!header.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "embed_image: cannot write %s\n", argv[2]);
        return 1;
    }
    const QString name = QString::fromLocal8Bit(argv[3]);
    QTextStream out(&header);
    out << "// Made by tools/embed_image from " << QString::fromLocal8Bit(argv[1]).section(u'/', -1)
        << "; do not edit.\n#pragma once\n\n#include <QtGlobal>\n\n"
        << "inline constexpr int " << name << "Width = " << image.width() << ";\n"
        << "inline constexpr int " << name << "Height = " << image.height() << ";\n"
        << "// 0xAARRGGBB, row by row.\ninline constexpr quint32 " << name << "Pixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        out << "\n   ";
        for (int x = 0; x < image.width(); ++x)
            out << " 0x" << QString::number(row[x], 16).rightJustified(8, u'0') << ',';
    }
    out << "\n};\n";
    return out.status() == QTextStream::Ok ? 0 : 1;
}
