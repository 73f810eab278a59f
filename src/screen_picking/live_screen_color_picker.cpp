// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/live_screen_color_picker.h"

#include "screen_picking/loupe.h"
#include "support/keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
    // Picking without the pointer would preview nothing and take a stale color; without the
    // keyboard, Escape would go to another program.
    switch (m_reader->heldElsewhere(host->windowHandle())) {
    case HeldInput::Nothing:
        break;
    case HeldInput::Pointer:
        Q_EMIT failed(tr("Another program holds the pointer; try again once it lets go."));
        return;
    case HeldInput::Keyboard:
        Q_EMIT failed(tr("Another program holds the keyboard; try again once it lets go."));
        return;
    case HeldInput::Both:
        Q_EMIT failed(
            tr("Another program holds the pointer and the keyboard; try again once it lets go."));
        return;
    }
    m_host = host;
    m_hostWindow = host->windowHandle();
    host->installEventFilter(this);
    host->setMouseTracking(true);
    host->grabMouse(Qt::CrossCursor);
    host->grabKeyboard();
    m_reader->watchGrab(m_hostWindow, [picker = QPointer(this)] {
        if (picker && picker->isPicking())
            picker->cancel();
    });
    // The pointer may already be where the user wants it.
    preview();
}

QString LiveScreenColorPicker::hint() const
{
    return tr("Click or press Enter to take the color \u00b7 arrows move one pixel, with Shift "
              "ten \u00b7 Esc goes back");
}

namespace {

struct DevicePlace
{
    qreal ratio; // device pixels per logical pixel of the screen the pointer is on
    QRect area;  // that screen, in device pixels
};

// Qt keeps each screen's top-left corner the same in logical and device coordinates and
// scales from there by the screen's ratio; it follows RandR as monitors come and go.
DevicePlace devicePlace(const PointerPlace &place)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QRect whole(QPoint(0, 0), place.screenSize);
    // Separate X screens: Qt has one screen for each, in the same order, each with an origin
    // of its own; Qt 6.4 may report a geometry that ignores the screen's ratio, so the area
    // comes from the device size.
    if (place.screenCount > 1 && place.screen >= 0 && place.screen < screens.size())
        return {screens[place.screen]->devicePixelRatio(), whole};
    // One X screen with its monitors side by side.
    for (QScreen *screen : screens) {
        const qreal ratio = screen->devicePixelRatio();
        const QRect native(screen->geometry().topLeft(), screen->geometry().size() * ratio);
        if (native.contains(place.device))
            return {ratio, whole.isEmpty() ? native : native & whole};
    }
    QScreen *primary = QGuiApplication::primaryScreen();
    return {primary ? primary->devicePixelRatio() : 1.0, whole};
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
    // The loupe is the pointer's own image, not a window beside it: the X server leaves the
    // pointer out of every read, so what is read is the screen's own pixels after any jump
    // or burst, under a compositing manager and on every X screen alike, and the loupe moves
    // with the pointer at once. A window would have to leave before each read, and what it
    // uncovers (other programs, a compositor) is repainted late; a snapshot taken when
    // picking starts would freeze moving content and cost a whole screen's read. The price is
    // a new pointer image for each preview, about 70 KB at scale 1.
    const DevicePlace where = devicePlace(place);
    const Loupe::Image loupe = Loupe::draw(pixels, place.device, where.area, where.ratio);
    if (m_reader->setPointerImage(m_hostWindow, loupe.image, loupe.hotSpot))
        m_loupeShown = true;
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

void LiveScreenColorPicker::cancel()
{
    release();
    Q_EMIT cancelled();
}

void LiveScreenColorPicker::release()
{
    // The loupe goes however picking ends.
    if (std::exchange(m_loupeShown, false))
        m_reader->setPointerImage(m_hostWindow, QImage(), QPoint());
    m_reader->watchGrab(nullptr, nullptr);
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
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // Another program took the focus, or the window went: keys no longer come here. The
        // window may be on its way out (a dialog hides as it is destroyed), so the end is told
        // from the event loop, and not at all once this picker is gone with it.
        release();
        QMetaObject::invokeMethod(this, &LiveScreenColorPicker::cancelled, Qt::QueuedConnection);
        return false;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int step = arrowKeyStep(key->modifiers());
        switch (key->key()) {
        case Qt::Key_Escape:
            cancel();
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
