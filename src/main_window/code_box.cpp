#include "main_window/code_box.h"

#include <QEvent>

CodeBox::CodeBox(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    followColorScheme();
}

void CodeBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followColorScheme();
}

void CodeBox::followColorScheme()
{
    // Button is never set here, so it follows the scheme; Base is derived from it.
    const QColor shade = palette().color(QPalette::Button).darker(115);
    if (palette().color(QPalette::Base) == shade)
        return; // also ends the change event that setting it causes
    QPalette scheme = palette();
    scheme.setColor(QPalette::Base, shade);
    setPalette(scheme);
}
