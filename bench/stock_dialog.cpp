// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// The stock-Qt reference for bench/orca_probe: a window whose "Choose color" button opens a
// plain QDialog titled "Color" with a line edit "Hex", focused and selected as the program's
// dialog opens, but with Qt's own accessibility throughout.
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Stock Qt Dialog"));
    window.setFixedSize(225, 66);
    auto *button = new QPushButton(QStringLiteral("..."), &window);
    button->setAccessibleName(QStringLiteral("Choose color"));
    (new QHBoxLayout(&window))->addWidget(button);

    QDialog dialog(&window);
    dialog.setWindowTitle(QStringLiteral("Color"));
    auto *hex = new QLineEdit(&dialog);
    hex->setAccessibleName(QStringLiteral("Hex"));
    (new QFormLayout(&dialog))->addRow(QStringLiteral("&Hex:"), hex);
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, hex] {
        hex->setText(QStringLiteral("#FF0000"));
        hex->setFocus();
        hex->selectAll();
        dialog.exec();
    });
    window.show();
    return app.exec();
}
