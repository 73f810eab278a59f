#include "picker_control/color_picker.h"

#include "picking/color_dialog_chooser.h"
#include "picking/handler_guard.h"
#include "picking/swatch.h"

#include <QPushButton>

ColorPicker::ColorPicker(QWidget *parent) : ColorPicker(nullptr, parent) {}

ColorPicker::ColorPicker(ColorChooser *chooser, QWidget *parent)
    : QWidget(parent), dlg(adoptChooser(chooser, this)), Picture1(new Swatch(this))
{
    // No layout: a host that resizes the control only shows more or less of the swatch.
    Picture1->setGeometry(QRect(QPoint(0, 0), DesignSize));
    resize(DesignSize);
    connect(Picture1->findColorButton(), &QPushButton::clicked, this,
            &ColorPicker::FindColor_Click);
}

void ColorPicker::FindColor_Click()
{
    runGuarded("pick", [this] { Pick(*dlg, *Picture1); });
}
