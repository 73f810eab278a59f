#include "picking/color_dialog_chooser.h"

#include "picking/color_dialog.h"
#include "picking/packed_color.h"
#include "picking/pick_error.h"
#include "picking/screen_color_source.h"

#include <QGuiApplication>
#include <QWidget>

ColorDialogChooser::ColorDialogChooser(QObject *parent) : ColorChooser(parent)
{
    m_customColors.fill(QColor(Qt::white));
}

void ColorDialogChooser::ShowColor()
{
    auto *owner = qobject_cast<QWidget *>(parent());
    const QColor initial = (m_flags & FlagRgbInit) ? fromPacked(m_color) : QColor(Qt::black);
    ColorDialog dialog(owner ? owner->window() : nullptr, initial, (m_flags & FlagFullOpen) != 0,
                       m_customColors, m_nextCustomSlot,
                       screenColorSourceFor(QGuiApplication::platformName(), nullptr));
    const int result = dialog.exec();
    // Without a window manager the keyboard focus would stay with the closed dialog.
    if (owner)
        owner->window()->activateWindow();
    if (result == QDialog::Accepted) {
        m_color = toPacked(dialog.currentColor());
    } else if (m_cancelError) {
        throw PickError(pick_errors::Cancel, "color dialog cancelled");
    }
}

ColorChooser *adoptChooser(ColorChooser *given, QObject *owner)
{
    ColorChooser *chooser = given ? given : new ColorDialogChooser;
    chooser->setParent(owner);
    chooser->setObjectName(QStringLiteral("dlg"));
    return chooser;
}
