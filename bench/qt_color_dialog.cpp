// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// The peer of bench/orca_probe: a window whose "Choose color" button opens Qt's own color
// dialog, not the desktop's, modal and on red, as the program opens its dialog.
#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Stock Qt Color Dialog"));
    window.setFixedSize(225, 66);
    auto *button = new QPushButton(QStringLiteral("..."), &window);
    button->setAccessibleName(QStringLiteral("Choose color"));
    // Where the program's "..." is, so that bench/x_probe clicks both at the same place.
    button->setGeometry(10, 8, 25, 25);

    QColorDialog dialog(&window);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog] {
        dialog.setCurrentColor(Qt::red);
        dialog.exec();
    });
    window.show();
    return app.exec();
}
