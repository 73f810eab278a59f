// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_editor.h"

#include "accessibility/line_edit_accessible.h"
#include "color/color_code.h"
#include "color/color_naming.h"
#include "color_dialog/color_widgets.h"
#include "color_transfer/color_drop_target.h"
#include "style/focus_ring.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QSpinBox *makeSpin(int maximum, const QString &accessibleName, const char *objectName,
                   QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(0, maximum);
    spin->setAccessibleName(accessibleName);
    spin->setObjectName(QLatin1StringView(objectName) + u"Spin"_s);
    return spin;
}

} // namespace

ColorEditor::ColorEditor(QWidget *parent)
    : QWidget(parent), m_hueSatField(new HueSaturationField(this)),
      m_valueSlider(new QSlider(Qt::Vertical, this)), m_preview(new ColorPreview(this)),
      m_hueSpin(makeSpin(359, tr("Hue"), "hue", this)),
      m_satSpin(makeSpin(255, tr("Saturation"), "saturation", this)),
      m_valSpin(makeSpin(255, tr("Value"), "value", this)),
      m_redSpin(makeSpin(255, tr("Red"), "red", this)),
      m_greenSpin(makeSpin(255, tr("Green"), "green", this)),
      m_blueSpin(makeSpin(255, tr("Blue"), "blue", this)), m_hexEdit(new QLineEdit(this)),
      m_nameLine(new ColorNameLine(this))
{
    setObjectName(u"colorEditor"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *pickers = new QHBoxLayout;
    m_hueSatField->setObjectName(u"hueSaturationField"_s);
    pickers->addWidget(m_hueSatField);
    m_valueSlider->setObjectName(u"valueSlider"_s);
    m_valueSlider->setRange(0, 255);
    //: Accessible name of the slider that sets the color's value (brightness)
    m_valueSlider->setAccessibleName(tr("Value slider"));
    pickers->addWidget(m_valueSlider);
    layout->addLayout(pickers);

    auto *numbers = new QGridLayout;
    m_preview->setObjectName(u"preview"_s);
    numbers->addWidget(m_preview, 0, 0, 3, 1);
    const struct
    {
        QSpinBox *spin;
        QString label;
    } spins[] = {{m_hueSpin, tr("Hu&e:")}, {m_redSpin, tr("&Red:")},
                 {m_satSpin, tr("&Sat:")}, {m_greenSpin, tr("&Green:")},
                 {m_valSpin, tr("&Val:")}, {m_blueSpin, tr("Bl&ue:")}};
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(spins[i].label, this);
        label->setBuddy(spins[i].spin);
        numbers->addWidget(label, i / 2, 1 + (i % 2) * 2, Qt::AlignRight);
        numbers->addWidget(spins[i].spin, i / 2, 2 + (i % 2) * 2);
    }

    auto *hexLabel = new QLabel(tr("&Hex:"), this);
    useLineEditAccessible(m_hexEdit);
    // It opens with its text selected: that text must read as well as any other.
    keepSelectionReadable(m_hexEdit);
    m_hexEdit->setObjectName(u"hexEdit"_s);
    // Room for any code with spaces around it, and no more: a line edit lays its whole text out
    // at every key, so a stuck key or a typing tool would make each key dearer than the last.
    m_hexEdit->setMaxLength(HexFieldLength);
    m_hexEdit->setAccessibleName(tr("Hex"));
    m_hexEdit->setAccessibleDescription(tr("Color code as #RRGGBB, RRGGBB or 0xRRGGBBFF"));
    hexLabel->setBuddy(m_hexEdit);
    numbers->addWidget(hexLabel, 3, 1, Qt::AlignRight);
    numbers->addWidget(m_hexEdit, 3, 2, 1, 3);
    m_nameLine->setObjectName(u"colorNameLine"_s);
    // The line labels the preview: a label of its own, Orca would read it out with the
    // dialog's title whenever the name has three words or more.
    m_nameLine->setBuddy(m_preview);
    numbers->addWidget(m_nameLine, 4, 0, 1, 5);
    layout->addLayout(numbers);

    connect(m_hueSatField, &HueSaturationField::hueSaturationChosen, this,
            [this](int hue, int saturation) { editHueSatValue(hue, saturation, m_value); });
    connect(m_valueSlider, &QSlider::valueChanged, this,
            [this](int value) { editHueSatValue(m_hue, m_saturation, value); });
    connect(m_hueSpin, &QSpinBox::valueChanged, this,
            [this](int hue) { editHueSatValue(hue, m_saturation, m_value); });
    connect(m_satSpin, &QSpinBox::valueChanged, this,
            [this](int saturation) { editHueSatValue(m_hue, saturation, m_value); });
    connect(m_valSpin, &QSpinBox::valueChanged, this,
            [this](int value) { editHueSatValue(m_hue, m_saturation, value); });
    for (QSpinBox *spin : {m_redSpin, m_greenSpin, m_blueSpin}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            edit(QColor(m_redSpin->value(), m_greenSpin->value(), m_blueSpin->value()),
                 Source::Other);
        });
    }
    // Any change but the editor's own: typing, pasting, or an assistive tool setting the text.
    connect(m_hexEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (const auto typed = parseColorCode(text))
            edit(QColor::fromRgb(*typed), Source::HexField);
    });
    // A color dropped on any of them is an edit like any other.
    for (QWidget *target :
         {static_cast<QWidget *>(m_preview), static_cast<QWidget *>(m_hueSatField),
          static_cast<QWidget *>(m_hexEdit)}) {
        auto *drops = new ColorDropTarget(target);
        connect(drops, &ColorDropTarget::colorDropped, this,
                [this](const QColor &color) { edit(color, Source::Other); });
        connect(drops, &ColorDropTarget::dropRefused, this, &ColorEditor::transferRefused);
    }
    display(Qt::black, Source::Other);
}

void ColorEditor::setColor(const QColor &color)
{
    display(color, Source::Other);
}

void ColorEditor::edit(const QColor &color, Source source)
{
    if (m_showing)
        return;
    display(color, source);
    Q_EMIT colorEdited(m_color);
}

void ColorEditor::editHueSatValue(int hue, int saturation, int value)
{
    if (m_showing)
        return;
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    edit(QColor::fromHsv(hue, saturation, value), Source::HueSatValue);
}

void ColorEditor::display(const QColor &color, Source source)
{
    m_color = QColor::fromRgb(color.rgb());
    if (source != Source::HueSatValue) {
        // A grey has no hue of its own: keep the one the user had.
        if (m_color.hsvHue() >= 0)
            m_hue = m_color.hsvHue();
        m_saturation = m_color.hsvSaturation();
        m_value = m_color.value();
    }
    m_showing = true;
    m_hueSatField->setHueSaturation(m_hue, m_saturation);
    m_valueSlider->setValue(m_value);
    m_hueSpin->setValue(m_hue);
    m_satSpin->setValue(m_saturation);
    m_valSpin->setValue(m_value);
    m_redSpin->setValue(m_color.red());
    m_greenSpin->setValue(m_color.green());
    m_blueSpin->setValue(m_color.blue());
    // The same code again would only be news, to assistive tools, of a text removed and put
    // back; set all the same, it ends what typing could still undo.
    if (const QString code = colorName(m_color);
        source != Source::HexField &&
        (code != m_hexEdit->text() || m_hexEdit->isUndoAvailable() || m_hexEdit->isRedoAvailable()))
        m_hexEdit->setText(code);
    m_preview->setColor(m_color);
    m_nameLine->setName(color_naming::nameOf(m_color.rgb()));
    m_showing = false;
}

void ColorEditor::announceName()
{
    m_nameLine->announce();
}

void ColorEditor::focusHexField()
{
    m_hexEdit->setFocus();
    m_hexEdit->selectAll();
}

QLineEdit *ColorEditor::hexField() const
{
    return m_hexEdit;
}

QWidget *ColorEditor::preview() const
{
    return m_preview;
}

bool ColorEditor::hexFieldHoldsColor() const
{
    return parseColorCode(m_hexEdit->text()).has_value();
}

QList<QWidget *> ColorEditor::controlsInReadingOrder() const
{
    return {m_hueSatField, m_valueSlider, m_hueSpin,  m_redSpin, m_satSpin,
            m_greenSpin,   m_valSpin,     m_blueSpin, m_hexEdit};
}
