#pragma once

#include <QFrame>

class QPushButton;

// What a pick needs of the swatch: a background that is written and read back as a packed
// 0x00BBGGRR color. Either operation may throw PickError.
class SwatchSurface
{
public:
    virtual void setBackColor(qint32 packedColor) = 0;
    virtual qint32 BackColor() const = 0;

protected:
    ~SwatchSurface() = default;
};

// The sunken color panel with the "..." button in its left end.
class Swatch : public QFrame, public SwatchSurface
{
    Q_OBJECT
public:
    static constexpr QSize ButtonSize{25, 21};

    explicit Swatch(QWidget *parent);

    QPushButton *findColorButton() const { return FindColor; }

    void setBackColor(qint32 packedColor) override;
    qint32 BackColor() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPushButton *FindColor;
    // Painted by hand rather than through the palette, so the button inside keeps its own
    // colors and the style caches nothing per picked color.
    QColor m_backColor;
};
