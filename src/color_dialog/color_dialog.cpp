// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog.h"

#include "accessibility/line_edit_accessible.h"
#include "color/color_code.h"
#include "color_dialog/color_widgets.h"
#include "screen_picking/screen_color_picker.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int BasicColumns = 8;

// Qt does not tell assistive tools that a window-modal dialog is modal.
class ColorDialogAccessible : public QAccessibleWidget
{
public:
    explicit ColorDialogAccessible(QWidget *dialog) : QAccessibleWidget(dialog, QAccessible::Dialog)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

QAccessibleInterface *accessibleColorDialog(const QString &, QObject *object)
{
    if (auto *dialog = qobject_cast<ColorDialog *>(object))
        return new ColorDialogAccessible(dialog);
    return nullptr;
}

// Eight hues in five shades, then a row of greys from black to white. Pure red, green and
// blue are among them.
QList<QColor> basicColors()
{
    const int hues[BasicColumns] = {0, 30, 60, 120, 180, 240, 270, 300};
    const int shades[][2] = {{80, 255}, {160, 255}, {255, 255}, {255, 192}, {255, 128}};
    QList<QColor> colors;
    for (const auto &[saturation, value] : shades)
        for (int hue : hues)
            colors.append(QColor::fromHsv(hue, saturation, value).toRgb());
    for (int step = 0; step < BasicColumns; ++step)
        colors.append(
            QColor::fromRgb(QColor::fromHsv(0, 0, step * 255 / (BasicColumns - 1)).rgb()));
    return colors;
}

QSpinBox *makeSpin(int maximum, const QString &accessibleName, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(0, maximum);
    spin->setAccessibleName(accessibleName);
    return spin;
}

} // namespace

ColorDialog::ColorDialog(QWidget *parent, ScreenColorPicker *screenPicker)
    : QDialog(parent), m_screenPicker(screenPicker)
{
    static const bool factoryInstalled =
        (QAccessible::installFactory(&accessibleColorDialog), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(u"colorDialog"_s);
    //: The color dialog's title
    setWindowTitle(tr("Color"));
    setWindowModality(Qt::WindowModal);

    auto *columns = new QHBoxLayout(this);
    columns->setSizeConstraint(QLayout::SetFixedSize);
    m_wells = new QButtonGroup(this);
    columns->addWidget(makeBasicSection(), 0, Qt::AlignTop);
    m_customSection = makeCustomSection();
    columns->addWidget(m_customSection, 0, Qt::AlignTop);
    setTabOrderByRows();

    if (m_screenPicker) {
        m_screenPicker->setParent(this);
        connect(m_screenPicker, &ScreenColorPicker::previewed, this,
                [this](const QColor &color) { present(color, Source::Other); });
        connect(m_screenPicker, &ScreenColorPicker::picked, this, [this](const QColor &color) {
            present(color, Source::Other);
            endScreenPick(QString());
        });
        connect(m_screenPicker, &ScreenColorPicker::cancelled, this, [this] {
            present(m_colorBeforeScreenPick, Source::Other);
            endScreenPick(QString());
        });
        connect(m_screenPicker, &ScreenColorPicker::failed, this, [this](const QString &reason) {
            present(m_colorBeforeScreenPick, Source::Other);
            endScreenPick(reason);
        });
    }
    prepare(Qt::black, false);
}

void ColorDialog::prepare(const QColor &initial, bool customSectionExpanded)
{
    if (m_screenPicker)
        m_screenPicker->abort();
    m_pickScreenButton->setEnabled(true);
    m_screenStatus->hide();
    // A new pick starts with no well chosen, as a new dialog would.
    m_wells->setExclusive(false);
    for (QAbstractButton *well : m_wells->buttons())
        well->setChecked(false);
    m_wells->setExclusive(true);

    present(initial, Source::Other);
    m_customSection->setVisible(customSectionExpanded);
    setDefineButtonEnabled(!customSectionExpanded);
    if (customSectionExpanded)
        expandCustomSection();
}

QWidget *ColorDialog::makeBasicSection()
{
    auto *section = new QWidget(this);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *basicLabel = new QLabel(tr("&Basic colors:"), section);
    layout->addWidget(basicLabel);
    auto *basicGrid = new QGridLayout;
    basicGrid->setSpacing(2);
    const QList<QColor> basics = basicColors();
    for (int i = 0; i < basics.size(); ++i) {
        auto *well = new ColorWell(basics[i], tr("Basic color %1").arg(i + 1), section);
        m_basicWells.append(well);
        well->setObjectName(u"basicColor%1"_s.arg(i));
        m_wells->addButton(well);
        basicGrid->addWidget(well, i / BasicColumns, i % BasicColumns);
        connectWell(well);
        if (i == 0)
            basicLabel->setBuddy(well);
    }
    layout->addLayout(basicGrid);

    auto *customLabel = new QLabel(tr("&Custom colors:"), section);
    layout->addWidget(customLabel);
    auto *customGrid = new QGridLayout;
    customGrid->setSpacing(2);
    for (int i = 0; i < CustomColorCount; ++i) {
        auto *well = new ColorWell(Qt::white, tr("Custom color %1").arg(i + 1), section);
        well->setObjectName(u"customColor%1"_s.arg(i));
        m_wells->addButton(well);
        customGrid->addWidget(well, i / BasicColumns, i % BasicColumns);
        connectWell(well);
        m_customWells.append(well);
        if (i == 0)
            customLabel->setBuddy(well);
    }
    layout->addLayout(customGrid);

    m_defineButton = new QPushButton(tr("&Define Custom Colors >>"), section);
    m_defineButton->setObjectName(u"defineCustomColors"_s);
    m_defineButton->setAutoDefault(false);
    connect(m_defineButton, &QPushButton::clicked, this, &ColorDialog::expandCustomSection);
    layout->addWidget(m_defineButton);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, section);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_cancelButton = buttons->button(QDialogButtonBox::Cancel);
    m_okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &ColorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ColorDialog::reject);
    layout->addWidget(buttons);
    return section;
}

QWidget *ColorDialog::makeCustomSection()
{
    auto *section = new QWidget(this);
    section->setObjectName(u"customSection"_s);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *pickers = new QHBoxLayout;
    m_hueSatField = new HueSaturationField(section);
    m_hueSatField->setObjectName(u"hueSaturationField"_s);
    connect(m_hueSatField, &HueSaturationField::hueSaturationChosen, this,
            [this](int hue, int saturation) { setFromHueSatValue(hue, saturation, m_value); });
    pickers->addWidget(m_hueSatField);
    m_valueSlider = new QSlider(Qt::Vertical, section);
    m_valueSlider->setObjectName(u"valueSlider"_s);
    m_valueSlider->setRange(0, 255);
    //: Accessible name of the slider that sets the color's value (brightness)
    m_valueSlider->setAccessibleName(tr("Value slider"));
    connect(m_valueSlider, &QSlider::valueChanged, this,
            [this](int value) { setFromHueSatValue(m_hue, m_saturation, value); });
    pickers->addWidget(m_valueSlider);
    layout->addLayout(pickers);

    auto *numbers = new QGridLayout;
    m_preview = new ColorPreview(section);
    m_preview->setObjectName(u"preview"_s);
    numbers->addWidget(m_preview, 0, 0, 3, 1);

    m_hueSpin = makeSpin(359, tr("Hue"), section);
    m_satSpin = makeSpin(255, tr("Saturation"), section);
    m_valSpin = makeSpin(255, tr("Value"), section);
    m_redSpin = makeSpin(255, tr("Red"), section);
    m_greenSpin = makeSpin(255, tr("Green"), section);
    m_blueSpin = makeSpin(255, tr("Blue"), section);
    const struct
    {
        QSpinBox *spin;
        QString label;
        const char *name;
    } spins[] = {{m_hueSpin, tr("Hu&e:"), "hue"},        {m_redSpin, tr("&Red:"), "red"},
                 {m_satSpin, tr("&Sat:"), "saturation"}, {m_greenSpin, tr("&Green:"), "green"},
                 {m_valSpin, tr("&Val:"), "value"},      {m_blueSpin, tr("Bl&ue:"), "blue"}};
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(spins[i].label, section);
        label->setBuddy(spins[i].spin);
        spins[i].spin->setObjectName(QLatin1StringView(spins[i].name) + u"Spin"_s);
        numbers->addWidget(label, i / 2, 1 + (i % 2) * 2, Qt::AlignRight);
        numbers->addWidget(spins[i].spin, i / 2, 2 + (i % 2) * 2);
    }
    connect(m_hueSpin, &QSpinBox::valueChanged, this,
            [this](int hue) { setFromHueSatValue(hue, m_saturation, m_value); });
    connect(m_satSpin, &QSpinBox::valueChanged, this,
            [this](int saturation) { setFromHueSatValue(m_hue, saturation, m_value); });
    connect(m_valSpin, &QSpinBox::valueChanged, this,
            [this](int value) { setFromHueSatValue(m_hue, m_saturation, value); });
    for (QSpinBox *spin : {m_redSpin, m_greenSpin, m_blueSpin}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            present(QColor(m_redSpin->value(), m_greenSpin->value(), m_blueSpin->value()),
                    Source::Other);
        });
    }

    auto *hexLabel = new QLabel(tr("&Hex:"), section);
    m_hexEdit = new QLineEdit(section);
    useLineEditAccessible(m_hexEdit);
    m_hexEdit->setObjectName(u"hexEdit"_s);
    m_hexEdit->setAccessibleName(tr("Hex"));
    m_hexEdit->setAccessibleDescription(tr("Color code as #RRGGBB, RRGGBB or 0xRRGGBBFF"));
    hexLabel->setBuddy(m_hexEdit);
    // Any change but the dialog's own: typing, pasting, or an assistive tool setting the text.
    connect(m_hexEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (const auto typed = parseColorCode(text))
            present(QColor::fromRgb(*typed), Source::HexField);
    });
    numbers->addWidget(hexLabel, 3, 1, Qt::AlignRight);
    numbers->addWidget(m_hexEdit, 3, 2, 1, 3);
    layout->addLayout(numbers);

    m_addButton = new QPushButton(tr("&Add to Custom Colors"), section);
    m_addButton->setObjectName(u"addToCustomColors"_s);
    m_addButton->setAutoDefault(false);
    connect(m_addButton, &QPushButton::clicked, this, &ColorDialog::addToCustomColors);
    layout->addWidget(m_addButton);

    m_pickScreenButton = new QPushButton(tr("&Pick Screen Color"), section);
    m_pickScreenButton->setObjectName(u"pickScreenColor"_s);
    m_pickScreenButton->setAutoDefault(false);
    m_pickScreenButton->setAccessibleDescription(
        tr("Takes the color of a point on the screen: move the pointer there and click; "
           "Escape goes back"));
    m_pickScreenButton->setVisible(m_screenPicker != nullptr);
    connect(m_pickScreenButton, &QPushButton::clicked, this, &ColorDialog::pickScreenColor);
    layout->addWidget(m_pickScreenButton);
    m_screenStatus = new QLabel(section);
    m_screenStatus->setObjectName(u"screenStatus"_s);
    m_screenStatus->setWordWrap(true); // a long line must not widen the dialog
    m_screenStatus->hide();
    layout->addWidget(m_screenStatus);
    return section;
}

void ColorDialog::setTabOrderByRows()
{
    // As the dialog reads: the wells row by row, then the section on the right, its number
    // boxes row by row, and the dialog's own buttons last.
    QList<QWidget *> order = m_basicWells;
    for (ColorWell *well : m_customWells)
        order << well;
    order << m_defineButton << m_hueSatField << m_valueSlider << m_hueSpin << m_redSpin << m_satSpin
          << m_greenSpin << m_valSpin << m_blueSpin << m_hexEdit << m_addButton
          << m_pickScreenButton << m_okButton << m_cancelButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ColorDialog::connectWell(ColorWell *well)
{
    // A click, or the toggle action of an assistive tool, picks the well's color.
    connect(well, &ColorWell::clicked, this,
            [this, well] { present(well->color(), Source::Other); });
    connect(well, &ColorWell::toggled, this, [this, well](bool checked) {
        if (checked)
            present(well->color(), Source::Other);
    });
}

void ColorDialog::setDefineButtonEnabled(bool enabled)
{
    m_defineButton->setEnabled(enabled);
    // Qt still reports a disabled button as focusable.
    m_defineButton->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

void ColorDialog::expandCustomSection()
{
    m_customSection->show();
    setDefineButtonEnabled(false);
    m_hexEdit->setFocus();
    m_hexEdit->selectAll();
}

void ColorDialog::accept()
{
    // Enter after a mistyped code must not confirm some other color.
    if (!m_customSection->isHidden() && !parseColorCode(m_hexEdit->text())) {
        QApplication::beep();
        m_hexEdit->setFocus();
        m_hexEdit->selectAll();
        return;
    }
    QDialog::accept();
}

void ColorDialog::setFromHueSatValue(int hue, int saturation, int value)
{
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    present(QColor::fromHsv(hue, saturation, value), Source::HueSatValue);
}

void ColorDialog::present(const QColor &color, Source source)
{
    m_current = QColor::fromRgb(color.rgb());
    if (source != Source::HueSatValue) {
        // A grey has no hue of its own: keep the one the user had.
        if (m_current.hsvHue() >= 0)
            m_hue = m_current.hsvHue();
        m_saturation = m_current.hsvSaturation();
        m_value = m_current.value();
    }

    const QSignalBlocker blockField(m_hueSatField), blockSlider(m_valueSlider), blockHue(m_hueSpin),
        blockSat(m_satSpin), blockVal(m_valSpin), blockRed(m_redSpin), blockGreen(m_greenSpin),
        blockBlue(m_blueSpin);
    m_hueSatField->setHueSaturation(m_hue, m_saturation);
    m_valueSlider->setValue(m_value);
    m_hueSpin->setValue(m_hue);
    m_satSpin->setValue(m_saturation);
    m_valSpin->setValue(m_value);
    m_redSpin->setValue(m_current.red());
    m_greenSpin->setValue(m_current.green());
    m_blueSpin->setValue(m_current.blue());

    if (source != Source::HexField) {
        const QSignalBlocker blockHex(m_hexEdit);
        m_hexEdit->setText(m_current.name().toUpper());
    }
    m_preview->setColor(m_current);
}

void ColorDialog::addToCustomColors()
{
    m_customWells[m_nextCustomSlot]->setColor(m_current);
    m_nextCustomSlot = (m_nextCustomSlot + 1) % CustomColorCount;
}

void ColorDialog::pickScreenColor()
{
    // Escape goes back to the color from before, however often picking was started.
    if (m_screenPicker->isPicking())
        return;
    m_screenStatus->hide();
    m_colorBeforeScreenPick = m_current;
    m_pickScreenButton->setEnabled(false);
    m_screenPicker->start(this);
    // While the pick runs here, one line says how to go on.
    if (m_screenPicker->isPicking() && !m_screenPicker->hint().isEmpty()) {
        m_screenStatus->setText(m_screenPicker->hint());
        m_screenStatus->show();
    }
}

void ColorDialog::endScreenPick(const QString &failure)
{
    m_pickScreenButton->setEnabled(true);
    m_screenStatus->setText(failure);
    m_screenStatus->setVisible(!failure.isEmpty());
}

void ColorDialog::keyPressEvent(QKeyEvent *event)
{
    // While the desktop picks (through its portal), Escape here ends that pick and goes back
    // to the color from before, as it does while the dialog picks itself; the dialog stays.
    if (event->key() == Qt::Key_Escape && m_screenPicker && m_screenPicker->isPicking()) {
        m_screenPicker->abort();
        present(m_colorBeforeScreenPick, Source::Other);
        endScreenPick(QString());
        return;
    }
    QDialog::keyPressEvent(event);
}

void ColorDialog::done(int result)
{
    if (m_screenPicker && m_screenPicker->isPicking()) {
        m_screenPicker->abort();
        endScreenPick(QString());
    }
    QDialog::done(result);
}
