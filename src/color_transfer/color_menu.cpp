// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_transfer/color_menu.h"

#include "color_transfer/color_mime.h"
#include "x11/selection_requests.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

void copyColor(const QColor &color)
{
    guardSelectionRequests();
    QGuiApplication::clipboard()->setMimeData(color_mime::encode(color));
}

void addColorMenu(QWidget *widget, std::function<QColor()> colorOf, std::function<void()> paste)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        widget, &QWidget::customContextMenuRequested, widget,
        [widget, colorOf = std::move(colorOf), paste = std::move(paste)](const QPoint &at) {
            QMenu menu(widget);
            menu.setObjectName(QStringLiteral("colorMenu"));
            const QColor color = colorOf();
            QAction *copy = menu.addAction(QCoreApplication::translate("ColorMenu", "&Copy"),
                                           [color] { copyColor(color); });
            copy->setShortcut(QKeySequence::Copy);
            copy->setEnabled(color.isValid());
            if (paste) {
                QAction *pasting =
                    menu.addAction(QCoreApplication::translate("ColorMenu", "&Paste"), paste);
                pasting->setShortcut(QKeySequence::Paste);
            }
            menu.exec(widget->mapToGlobal(at));
        });
}
