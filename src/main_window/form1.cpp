#include "main_window/form1.h"

#include "main_window/color_code.h"
#include "picking/color_dialog_chooser.h"
#include "picking/handler_guard.h"
#include "picking/swatch.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QFont codeFont()
{
    // The classic dialog font where it exists, else the closest sans serif.
    QFont font;
    font.setFamilies({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"DejaVu Sans"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

Form1::Form1(ColorChooser *chooser)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Picture1(new Swatch(this)), Label1(new QLineEdit(this)), Timer1(new QTimer(this)),
      dlg(adoptChooser(chooser, this)), Label2(new QLabel(this))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Tovrin Color Picker"_s);
    setWindowIcon(QIcon(u":/icons/org.tovrin.ColorPicker.png"_s));
    setFixedSize(ClientSize);

    Picture1->setGeometry(8, 8, 81, 25);
    connect(Picture1->findColorButton(), &QPushButton::clicked, this, &Form1::FindColor_Click);

    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(120, 8, 97, 25);
    Label1->setReadOnly(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(codeFont());
    Label1->setAccessibleName(u"Color code"_s);
    Label1->setAccessibleDescription(
        u"Code of the chosen color as 0xRRGGBBFF, to select and copy"_s);
    QPalette codePalette = Label1->palette();
    // A scroll-bar shade rather than the usual text-box white sets the code apart.
    codePalette.setColor(QPalette::Base, palette().color(QPalette::Button).darker(115));
    Label1->setPalette(codePalette);

    Timer1->setObjectName(u"Timer1"_s);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer1->start(RefreshIntervalMs);

    Label2->setObjectName(u"Label2"_s);
    Label2->setGeometry(0, 48, 225, 17);
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2->setLineWidth(1);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setText(u"Made by the Tovrin team"_s);
    Label2->setAccessibleName(u"Credits"_s);
    Label2->setAccessibleDescription(Label2->text());

    setTabOrder(Label1, Picture1);
    setTabOrder(Picture1, Picture1->findColorButton());
    Label1->setFocus();
}

void Form1::Timer1_Timer()
{
    runGuarded("refresh", [this] {
        const std::array<float, 3> components{Red_Color, Green_Color, Blue_Color};
        if (m_shownComponents == components)
            return;
        const QString Color_Code = colorCode(Hex_Red_Color(), Hex_Green_Color(), Hex_Blue_Color());
        // Rewriting the same text would drop the user's selection.
        if (Label1->text() != Color_Code)
            Label1->setText(Color_Code);
        m_shownComponents = components;
    });
}

void Form1::FindColor_Click()
{
    runGuarded("pick", [this] { Pick(*dlg, *Picture1); });
}
