// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "screen_picking/pixel_reader.h"
#include "screen_picking/screen_color_picker.h"

#include <QPointer>
#include <memory>

// Picks where programs may read the screen (X11): the host holds pointer and keyboard, the
// color under the pointer is previewed as it moves, with a loupe as the pointer; arrows move
// the pointer by device pixels, a click, Enter or Space takes it, Escape cancels, and so does
// losing pointer or keyboard to another program.
class LiveScreenColorPicker : public ScreenColorPicker
{
    Q_OBJECT
public:
    explicit LiveScreenColorPicker(std::unique_ptr<PixelReader> reader, QObject *parent = nullptr);
    ~LiveScreenColorPicker() override;

    void start(QWidget *host) override;
    void abort() override;
    bool isPicking() const override { return !m_host.isNull(); }
    QString hint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Moment { Now, LastPress };
    // The color under the pointer; on failure picking ends and failed is sent.
    QColor read(Moment moment);
    void preview();
    void nudge(int dx, int dy);
    void release();
    void cancel();
    void take(Moment moment);

    std::unique_ptr<PixelReader> m_reader;
    QPointer<QWidget> m_host;
    QPointer<QWindow> m_hostWindow;
    bool m_loupeShown = false;
};
