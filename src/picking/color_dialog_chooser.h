#pragma once

#include "picking/color_chooser.h"

#include <QColor>
#include <array>

// The chooser an owner uses for real: shows our ColorDialog, modal to the owner's window.
// Its custom colors live here, for as long as the owner does, and nowhere else.
class ColorDialogChooser : public ColorChooser
{
    Q_OBJECT
public:
    static constexpr int CustomColorCount = 16;
    using CustomColors = std::array<QColor, CustomColorCount>;

    // parent is the owner widget: the dialog opens over its window.
    explicit ColorDialogChooser(QObject *parent = nullptr);

    void setCancelError(bool cancelError) override { m_cancelError = cancelError; }
    void setColor(qint32 packedColor) override { m_color = packedColor; }
    void setFlags(qint32 flags) override { m_flags = flags; }
    void ShowColor() override;
    qint64 Color() const override { return m_color; }

private:
    bool m_cancelError = false;
    qint32 m_color = 0;
    qint32 m_flags = 0;
    CustomColors m_customColors;
    int m_nextCustomSlot = 0;
};

// The chooser an owner keeps as its child "dlg": the given one, or a new ColorDialogChooser.
ColorChooser *adoptChooser(ColorChooser *given, QObject *owner);
