#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>

class QWidget;

// Where the color dialog's "Pick Screen Color" reads colors from. A live source follows the
// pointer itself; a requesting one (a desktop portal) is asked once and answers later.
class ScreenColorSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool followsPointer() const = 0;
    // For live sources: the color of the device pixel under a global position.
    virtual QColor colorAt(const QPointF &globalPosition) const = 0;
    // For requesting sources: answers with colorPicked or pickFailed.
    virtual void requestColor() = 0;

Q_SIGNALS:
    void colorPicked(const QColor &color);
    void pickFailed(const QString &reason);
};

// Reads the device pixel under the pointer straight off an X11 screen.
class X11ScreenColorSource : public ScreenColorSource
{
    Q_OBJECT
public:
    using ScreenColorSource::ScreenColorSource;
    bool followsPointer() const override { return true; }
    QColor colorAt(const QPointF &globalPosition) const override;
    void requestColor() override {}
};

// The source for the running platform, or nullptr where the screen cannot be read.
ScreenColorSource *screenColorSourceFor(const QString &platformName, QObject *parent);
