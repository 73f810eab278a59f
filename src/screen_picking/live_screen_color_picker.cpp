// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/live_screen_color_picker.h"

#include "screen_picking/loupe.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

LiveScreenColorPicker::LiveScreenColorPicker(std::unique_ptr<PixelReader> reader, QObject *parent)
    : ScreenColorPicker(parent), m_reader(std::move(reader))
{
}

LiveScreenColorPicker::~LiveScreenColorPicker()
{
    release();
}

void LiveScreenColorPicker::start(QWidget *host)
{
    if (isPicking() || !host)
        return;
    if (!m_reader->canGrab(host->windowHandle())) {
        // Picking without the pointer would preview nothing and take a stale color.
        Q_EMIT failed(tr("Another program holds the pointer; try again once it lets go."));
        return;
    }
    m_host = host;
    host->installEventFilter(this);
    host->setMouseTracking(true);
    host->grabMouse(Qt::CrossCursor);
    host->grabKeyboard();
    // The pointer may already be where the user wants it.
    preview();
}

QString LiveScreenColorPicker::hint() const
{
    return tr("Click or press Enter to take the color \u00b7 arrows move one pixel, with Shift "
              "ten \u00b7 Esc goes back");
}

namespace {

struct LogicalPlace
{
    QScreen *screen;
    QPoint pointer;
    QRect area; // the screen, in the same coordinates
};

// The Qt screen and logical position of a device pixel. Qt keeps each screen's top-left
// corner the same in both coordinates and scales from there by the screen's ratio.
LogicalPlace logicalPlace(const PointerPlace &place)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Separate X screens: Qt has one screen for each, in the same order, each with an origin
    // of its own; Qt 6.4 may report a geometry that ignores the screen's ratio, so the area
    // comes from the device size.
    if (place.screenCount > 1 && place.screen >= 0 && place.screen < screens.size()) {
        QScreen *screen = screens[place.screen];
        const qreal ratio = screen->devicePixelRatio();
        return {screen, (QPointF(place.device) / ratio).toPoint(),
                QRect(QPoint(0, 0), (QSizeF(place.screenSize) / ratio).toSize())};
    }
    // One X screen with its monitors side by side.
    for (QScreen *screen : screens) {
        const QPoint origin = screen->geometry().topLeft();
        const qreal ratio = screen->devicePixelRatio();
        const QRect native(origin, screen->geometry().size() * ratio);
        if (native.contains(place.device))
            return {screen, origin + (QPointF(place.device - origin) / ratio).toPoint(),
                    screen->geometry()};
    }
    QScreen *primary = QGuiApplication::primaryScreen();
    return {primary, place.device, primary ? primary->geometry() : QRect()};
}

} // namespace

void LiveScreenColorPicker::preview()
{
    QString failure;
    PointerPlace place;
    const QImage pixels = m_reader->pixelsAroundPointer(Loupe::Radius, &place, &failure);
    if (pixels.isNull()) { // no loupe where the reader offers no surroundings
        if (const QColor color = read(Moment::Now); color.isValid())
            Q_EMIT previewed(color);
        return;
    }
    const QColor color = pixels.pixelColor(Loupe::Radius, Loupe::Radius);
    if (color.alpha() == 0) {
        release();
        Q_EMIT failed(failure.isEmpty() ? tr("The screen cannot be read here.") : failure);
        return;
    }
    if (!m_loupe)
        m_loupe = std::make_unique<Loupe>();
    const LogicalPlace where = logicalPlace(place);
    m_loupe->showPixels(pixels, where.pointer, where.screen, where.area);
    Q_EMIT previewed(color);
}

void LiveScreenColorPicker::nudge(int dx, int dy)
{
    if (m_reader->movePointer(dx, dy))
        preview();
}

void LiveScreenColorPicker::abort()
{
    release();
}

void LiveScreenColorPicker::release()
{
    m_loupe.reset(); // gone however picking ends
    if (!m_host)
        return;
    QWidget *host = m_host;
    m_host.clear();
    host->removeEventFilter(this);
    host->releaseKeyboard();
    host->releaseMouse();
    host->setMouseTracking(false);
}

QColor LiveScreenColorPicker::read(Moment moment)
{
    QString failure;
    const QColor color = moment == Moment::LastPress ? m_reader->colorAtLastPress(&failure)
                                                     : m_reader->colorUnderPointer(&failure);
    if (!color.isValid()) {
        release();
        Q_EMIT failed(failure);
    }
    return color;
}

void LiveScreenColorPicker::take(Moment moment)
{
    const QColor color = read(moment);
    if (!color.isValid())
        return;
    release();
    Q_EMIT picked(color);
}

bool LiveScreenColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_host)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        preview();
        return true;
    case QEvent::MouseButtonPress:
        take(Moment::LastPress);
        return true;
    case QEvent::ShortcutOverride:
        event->accept(); // no mnemonic or shortcut fires while the keyboard picks
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int step = (key->modifiers() & Qt::ShiftModifier) ? 10 : 1;
        switch (key->key()) {
        case Qt::Key_Escape:
            release();
            Q_EMIT cancelled();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            take(Moment::Now);
            break;
        case Qt::Key_Left:
            nudge(-step, 0);
            break;
        case Qt::Key_Right:
            nudge(step, 0);
            break;
        case Qt::Key_Up:
            nudge(0, -step);
            break;
        case Qt::Key_Down:
            nudge(0, step);
            break;
        default:
            break;
        }
        return true;
    }
    default:
        return false;
    }
}
