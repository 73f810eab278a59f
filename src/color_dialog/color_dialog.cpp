// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog.h"

#include "accessibility/updates.h"
#include "color/color_naming.h"
#include "color_dialog/color_editor.h"
#include "color_dialog/color_widgets.h"
#include "color_transfer/clipboard_readers.h"
#include "color_transfer/color_drop_target.h"
#include "color_transfer/color_menu.h"
#include "screen_picking/screen_color_picker.h"
#include "x11/selection_requests.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int WellColumns = 8;
// Longer than the gap between a held key's repeats (25 to 100 ms on common desktops).
constexpr int NameAnnouncementDelayMs = 300;

// Qt 6.4 does not tell assistive tools that a window-modal dialog is modal.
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

// A label's text as a name: no mnemonic marks, no colon ("&Basic colors:", "Couleurs &de
// base :").
QString labelWithoutMarks(const QString &label)
{
    QString name;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == u'&' && i + 1 < label.size())
            ++i;
        name += label[i];
    }
    while (!name.isEmpty() && (name.back() == u':' || name.back().isSpace()))
        name.chop(1);
    return name;
}

// Eight hues in five shades, then a row of greys from black to white. Pure red, green and
// blue are among them.
QList<QColor> basicColors()
{
    const int hues[WellColumns] = {0, 30, 60, 120, 180, 240, 270, 300};
    const int shades[][2] = {{80, 255}, {160, 255}, {255, 255}, {255, 192}, {255, 128}};
    QList<QColor> colors;
    for (const auto &[saturation, value] : shades)
        for (int hue : hues)
            colors.append(QColor::fromHsv(hue, saturation, value).toRgb());
    for (int step = 0; step < WellColumns; ++step)
        colors.append(QColor::fromRgb(QColor::fromHsv(0, 0, step * 255 / (WellColumns - 1)).rgb()));
    return colors;
}

} // namespace

ColorDialog::ColorDialog(QWidget *parent, ScreenColorPicker *screenPicker)
    : QDialog(parent), m_wells(new QButtonGroup(this)), m_screenPicker(screenPicker),
      m_nameAnnouncement(new QTimer(this))
{
    static const bool factoryInstalled =
        (QAccessible::installFactory(&accessibleColorDialog), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(u"colorDialog"_s);
    // Selected text in the dialog makes the program a selection owner.
    guardSelectionRequests();
    //: The color dialog's title
    setWindowTitle(tr("Color"));
    setWindowModality(Qt::WindowModal);

    auto *columns = new QHBoxLayout(this);
    columns->setSizeConstraint(QLayout::SetFixedSize);
    columns->addWidget(makeBasicSection(), 0, Qt::AlignTop);
    m_customSection = makeCustomSection();
    columns->addWidget(m_customSection, 0, Qt::AlignTop);
    setTabOrderByRows();

    m_nameAnnouncement->setObjectName(u"nameAnnouncement"_s);
    m_nameAnnouncement->setSingleShot(true);
    m_nameAnnouncement->setInterval(NameAnnouncementDelayMs);
    connect(m_nameAnnouncement, &QTimer::timeout, this, &ColorDialog::announceColorName);
    connect(m_editor, &ColorEditor::colorEdited, m_nameAnnouncement, qOverload<>(&QTimer::start));

    // A click, or the toggle action of an assistive tool, picks the well's color.
    connect(m_wells, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *well) {
        selectColor(static_cast<ColorWell *>(well)->color());
    });
    connect(m_wells, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *well, bool on) {
        if (on)
            selectColor(static_cast<ColorWell *>(well)->color());
    });

    // Ctrl+V anywhere, the hex field included, reads the clipboard once and never waits on
    // the program that holds it; what did not work out is said on the status line.
    auto *paste = new ColorPaste(this, m_editor->hexField(), makeClipboardReader(this));
    connect(paste, &ColorPaste::colorPasted, this, [this](const QColor &color, QWidget *into) {
        // Into a well as a drop would: a custom well keeps it.
        if (auto *well = qobject_cast<ColorWell *>(into)) {
            takeDroppedColor(well, color);
            return;
        }
        showTransferStatus(QString());
        selectColor(color);
    });
    // The wells and the preview have Copy and Paste in their context menus, as color
    // buttons do.
    for (ColorWell *well : m_basicWells + m_customWells)
        addColorMenu(
            well, [well] { return well->color(); }, [paste, well] { paste->paste(well); });
    QWidget *preview = m_editor->preview();
    addColorMenu(
        preview, [this] { return m_editor->color(); }, [paste, preview] { paste->paste(preview); });
    connect(paste, &ColorPaste::notPasted, this, &ColorDialog::showTransferStatus);
    connect(m_editor, &ColorEditor::transferRefused, this, &ColorDialog::showTransferStatus);

    if (m_screenPicker) {
        m_screenPicker->setParent(this);
        connect(m_screenPicker, &ScreenColorPicker::previewed, this, &ColorDialog::selectColor);
        connect(m_screenPicker, &ScreenColorPicker::picked, this, [this](const QColor &color) {
            selectColor(color);
            endScreenPick(QString());
        });
        connect(m_screenPicker, &ScreenColorPicker::cancelled, this, [this] {
            selectColor(m_colorBeforeScreenPick);
            endScreenPick(QString());
        });
        connect(m_screenPicker, &ScreenColorPicker::failed, this, [this](const QString &reason) {
            selectColor(m_colorBeforeScreenPick);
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

    selectColor(initial);
    // A new pick starts quiet: the focus announcement says the first color.
    m_nameAnnouncement->stop();
    m_announcedName = color_naming::nameOf(initial.rgb());
    m_customSection->setVisible(customSectionExpanded);
    setDefineButtonEnabled(!customSectionExpanded);
    if (customSectionExpanded)
        expandCustomSection();
}

QColor ColorDialog::currentColor() const
{
    return m_editor->color();
}

QList<ColorWell *> ColorDialog::addWells(WellGrid *grid, const QList<QColor> &colors,
                                         const QString &objectNamePrefix, const QString &label)
{
    QList<ColorWell *> wells;
    for (int i = 0; i < colors.size(); ++i) {
        auto *well = new ColorWell(colors[i], label.arg(i + 1), grid);
        well->setObjectName(objectNamePrefix + QString::number(i));
        m_wells->addButton(well);
        auto *drops = new ColorDropTarget(well);
        connect(drops, &ColorDropTarget::colorDropped, this,
                [this, well](const QColor &color) { takeDroppedColor(well, color); });
        connect(drops, &ColorDropTarget::dropRefused, this, &ColorDialog::showTransferStatus);
        grid->addWell(well);
        wells.append(well);
    }
    return wells;
}

QWidget *ColorDialog::makeBasicSection()
{
    auto *section = new QWidget(this);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *basicLabel = new QLabel(tr("&Basic colors:"), section);
    layout->addWidget(basicLabel);
    auto *basicGrid = new WellGrid(WellColumns, section);
    basicGrid->setObjectName(u"basicColors"_s);
    basicGrid->setAccessibleName(labelWithoutMarks(basicLabel->text()));
    m_basicWells = addWells(basicGrid, basicColors(), u"basicColor"_s, tr("Basic color %1"));
    basicLabel->setBuddy(m_basicWells.first());
    layout->addWidget(basicGrid);

    auto *customLabel = new QLabel(tr("&Custom colors:"), section);
    layout->addWidget(customLabel);
    auto *customGrid = new WellGrid(WellColumns, section);
    customGrid->setObjectName(u"customColors"_s);
    customGrid->setAccessibleName(labelWithoutMarks(customLabel->text()));
    m_customWells = addWells(customGrid, QList<QColor>(CustomColorCount, Qt::white),
                             u"customColor"_s, tr("Custom color %1"));
    customLabel->setBuddy(m_customWells.first());
    layout->addWidget(customGrid);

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

    m_editor = new ColorEditor(section);
    layout->addWidget(m_editor);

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
    // Its line is there before, during and after a pick, so the dialog keeps its size: it
    // wraps within the section's width and never widens it, in lines reserved for the hint.
    m_screenStatus->setWordWrap(true);
    QSizePolicy statusPolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    statusPolicy.setRetainSizeWhenHidden(m_screenPicker != nullptr);
    m_screenStatus->setSizePolicy(statusPolicy);
    m_screenStatus->hide();
    layout->addWidget(m_screenStatus);
    return section;
}

int ColorDialog::statusHeight(const QString &text) const
{
    // The section's width as its other controls set it: the status line adds none.
    const int width = m_customSection->sizeHint().width();
    const QFontMetrics metrics(m_screenStatus->font());
    const int lines = metrics
                          .boundingRect(QRect(0, 0, std::max(1, width), 1 << 20),
                                        Qt::TextWordWrap | Qt::AlignLeft, text)
                          .height();
    return std::max(lines, 2 * metrics.lineSpacing());
}

void ColorDialog::reserveStatusLines()
{
    if (!m_screenPicker)
        return;
    m_screenStatus->setFixedHeight(statusHeight(m_screenPicker->hint()));
}

void ColorDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LanguageChange)
        reserveStatusLines();
}

void ColorDialog::showEvent(QShowEvent *event)
{
    reserveStatusLines();
    // Laid out with the reserved lines now, before its window shows, not by the layout
    // requests that reserving them posted: a compositor places a window by its first size
    // (sway centres it), and Qt 6.8 on Wayland kept the first size, 14 pixels short of the
    // reserved lines, so that the layout squeezed the value slider and moved the preview over
    // the hue field.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QDialog::showEvent(event);
}

void ColorDialog::setTabOrderByRows()
{
    // As the dialog reads: the wells row by row, then the section on the right, its number
    // boxes row by row, and the dialog's own buttons last.
    QList<QWidget *> order;
    for (ColorWell *well : m_basicWells + m_customWells)
        order << well;
    order << m_defineButton << m_editor->controlsInReadingOrder() << m_addButton
          << m_pickScreenButton << m_okButton << m_cancelButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ColorDialog::setDefineButtonEnabled(bool enabled)
{
    m_defineButton->setEnabled(enabled);
    // Qt 6.4 still reports a disabled button as focusable.
    m_defineButton->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

void ColorDialog::expandCustomSection()
{
    m_customSection->show();
    setDefineButtonEnabled(false);
    m_editor->focusHexField();
}

void ColorDialog::accept()
{
    // Enter after a mistyped code must not confirm some other color.
    if (!m_customSection->isHidden() && !m_editor->hexFieldHoldsColor()) {
        QApplication::beep();
        m_editor->focusHexField();
        return;
    }
    QDialog::accept();
}

void ColorDialog::selectColor(const QColor &color)
{
    m_editor->setColor(color);
    m_nameAnnouncement->start();
}

void ColorDialog::announceColorName()
{
    const QString name = color_naming::nameOf(currentColor().rgb());
    if (!isActiveWindow() || name == m_announcedName)
        return;
    m_announcedName = name;
    // A well says its color's name itself, as the focus reaches it.
    if (!qobject_cast<ColorWell *>(focusWidget()))
        m_editor->announceName();
}

void ColorDialog::takeDroppedColor(ColorWell *well, const QColor &color)
{
    showTransferStatus(QString());
    // A custom well keeps the color, chosen as if clicked; a basic well keeps its own.
    if (m_customWells.contains(well)) {
        well->setColor(color);
        well->setChecked(true);
    }
    selectColor(color);
}

void ColorDialog::addToCustomColors()
{
    m_customWells[m_nextCustomSlot]->setColor(m_editor->color());
    m_nextCustomSlot = (m_nextCustomSlot + 1) % CustomColorCount;
}

void ColorDialog::pickScreenColor()
{
    // Escape goes back to the color from before, however often picking was started.
    if (m_screenPicker->isPicking())
        return;
    m_screenStatus->hide();
    m_colorBeforeScreenPick = m_editor->color();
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
    // A reason longer than the hint gets the lines it needs rather than being cut off.
    if (!failure.isEmpty() && statusHeight(failure) > m_screenStatus->maximumHeight())
        m_screenStatus->setFixedHeight(statusHeight(failure));
    m_screenStatus->setText(failure);
    m_screenStatus->setVisible(!failure.isEmpty());
}

void ColorDialog::showTransferStatus(const QString &why)
{
    // A screen pick's line stays while the pick runs.
    if (m_screenPicker && m_screenPicker->isPicking())
        return;
    if (!why.isEmpty() && statusHeight(why) > m_screenStatus->maximumHeight())
        m_screenStatus->setFixedHeight(statusHeight(why));
    m_screenStatus->setText(why);
    m_screenStatus->setVisible(!why.isEmpty());
}

void ColorDialog::keyPressEvent(QKeyEvent *event)
{
    // While the desktop picks (through its portal), Escape here ends that pick and goes back
    // to the color from before, as it does while the dialog picks itself; the dialog stays.
    if (event->key() == Qt::Key_Escape && m_screenPicker && m_screenPicker->isPicking()) {
        m_screenPicker->abort();
        selectColor(m_colorBeforeScreenPick);
        endScreenPick(QString());
        return;
    }
    QDialog::keyPressEvent(event);
}

void ColorDialog::setVisible(bool visible)
{
    const QuietAccessibilityUpdates quiet(this);
    QDialog::setVisible(visible);
}

void ColorDialog::done(int result)
{
    if (m_screenPicker && m_screenPicker->isPicking()) {
        m_screenPicker->abort();
        endScreenPick(QString());
    }
    QDialog::done(result);
}
