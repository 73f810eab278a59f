// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "main_window/form1.h"

#include "accessibility/roles.h"
#include "color/color_code.h"
#include "color/color_naming.h"
#include "color_dialog/color_dialog_chooser.h"
#include "main_window/code_box.h"
#include "main_window/window_icon.h"
#include "style/fixed_font.h"
#include "swatch/swatch.h"
#include "x11/lost_window_watch.h"
#include "x11/selection_requests.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The code box's classic 9.75-point dialog font, in the system's own sans family: asking for the
// classic family by name made fontconfig search its fallbacks at every start, only to land on
// that family anyway.
constexpr qreal CodePointSize = 9.75;

} // namespace

Form1::Form1(ColorChooser *chooser)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_swatch(new Swatch(this)), m_codeBox(new CodeBox(this)), m_refreshTimer(new QTimer(this)),
      m_chooser(adoptChooser(chooser, this)), m_credits(new QLabel(this))
{
    // A top-level window to assistive tools, not a bare widget.
    presentWidgetsAs(staticMetaObject, QAccessible::Window);
    setObjectName(u"Form1"_s);
    // The program's name, the same in every language.
    setWindowTitle(u"Tovrin Color Picker"_s);
    // From pixels compiled in: reading the PNG would first make Qt look through its image
    // format plugins, a cost that every start paid before the window appeared.
    setWindowIcon(QIcon(
        QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(WindowIconPixels),
                                  WindowIconWidth, WindowIconHeight, QImage::Format_ARGB32))));
    setFixedSize(ClientSize);

    m_swatch->setGeometry(8, 8, 81, 25);
    connect(m_swatch->findColorButton(), &QPushButton::clicked, this,
            [this] { pickFromButton(*this, *m_chooser, *m_swatch); });

    m_codeBox->setObjectName(u"Label1"_s);
    m_codeBox->setGeometry(120, 8, 97, 25);
    m_codeBox->setFont(fixedSizeFont(m_codeBox->font(), CodePointSize));
    m_codeBox->setAccessibleName(tr("Color code"));
    m_codeBox->setAccessibleDescription(
        tr("Code of the chosen color as 0xRRGGBBFF, to select and copy"));

    m_refreshTimer->setObjectName(u"Timer1"_s);
    connect(m_refreshTimer, &QTimer::timeout, this, &Form1::refreshCode);
    m_refreshTimer->start(RefreshIntervalMs);

    m_credits->setObjectName(u"Label2"_s);
    m_credits->setGeometry(0, 48, 225, 17);
    m_credits->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_credits->setLineWidth(1);
    m_credits->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Its place is fixed; a larger application font would cut its text off.
    m_credits->setFont(fixedSizeFont(m_credits->font(), ClassicPointSize));
    // Its accessible name is its visible text.
    m_credits->setText(tr("Made by the Tovrin team"));

    setTabOrder(m_codeBox, m_swatch);
    setTabOrder(m_swatch, m_swatch->findColorButton());
    m_codeBox->setFocus();

    // A window that another program destroys is gone as if closed; Qt alone would keep the
    // program running with no window left to close.
    auto *windowWatch = new LostWindowWatch(this);
    windowWatch->watch(this);
    connect(windowWatch, &LostWindowWatch::windowLost, this, &QWidget::close);
    // Selecting the code makes the program the owner of the primary selection.
    guardSelectionRequests();
}

void Form1::showColorName()
{
    // Components outside 0 to 255 come only from packed values that no chooser gives: the
    // name takes their low bytes.
    const auto byte = [](float component) { return int(component) & 0xFF; };
    const QString name =
        color_naming::nameOf(qRgb(byte(Red_Color), byte(Green_Color), byte(Blue_Color)));
    m_codeBox->setToolTip(name);
    // Read after the code: screen readers say the name once they have said the digits.
    m_codeBox->setAccessibleDescription(
        tr("%1. Code of the chosen color as 0xRRGGBBFF, to select and copy").arg(name));
}

void Form1::refreshCode()
{
    m_refreshGuard.run([this] {
        const std::array<float, 3> components{Red_Color, Green_Color, Blue_Color};
        if (m_shownComponents == components)
            return;
        const QString Color_Code = colorCode(Hex_Red_Color(), Hex_Green_Color(), Hex_Blue_Color());
        m_codeBox->showCode(Color_Code);
        m_shownComponents = components;
        showColorName();
    });
}
