// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// The floor the program is measured against: a bare Qt window of the same size holding one
// line edit. With "guarded", a 50 ms timer rewrites the text only when it differs.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt Window"));
    window.setFixedSize(225, 66);
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(120, 8, 97, 25);
    edit->setReadOnly(true);
    QTimer timer;
    if (argc > 1 && std::strcmp(argv[1], "guarded") == 0) {
        const QString code = QStringLiteral("0x000000FF");
        QObject::connect(&timer, &QTimer::timeout, edit, [edit, &code] {
            if (edit->text() != code)
                edit->setText(code);
        });
        timer.start(50);
    }
    window.show();
    return app.exec();
}
