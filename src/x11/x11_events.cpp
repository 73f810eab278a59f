// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "x11/x11_events.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

// The application's one native event filter, its child, made for the first subscription.
class X11EventFilter final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit X11EventFilter(QCoreApplication *application) : QObject(application)
    {
        application->installNativeEventFilter(this);
    }
    ~X11EventFilter() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    void add(const X11EventWatch *watch) { m_watches.push_back(watch); }
    void remove(const X11EventWatch *watch)
    {
        const auto found = std::find(m_watches.begin(), m_watches.end(), watch);
        if (found == m_watches.end())
            return;
        // A handler may end a subscription while the list is walked: leave a gap till then.
        if (m_dispatching)
            *found = nullptr;
        else
            m_watches.erase(found);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        bool taken = false;
        ++m_dispatching;
        // Those subscribed while an event is handed round get the next one.
        for (std::size_t i = 0, count = m_watches.size(); i < count && !taken; ++i) {
            if (m_watches[i])
                taken = m_watches[i]->handle(event);
        }
        if (--m_dispatching == 0)
            std::erase(m_watches, nullptr);
        return taken;
    }

private:
    std::vector<const X11EventWatch *> m_watches;
    int m_dispatching = 0;
};

QPointer<X11EventFilter> theFilter;

} // namespace

X11EventWatch::X11EventWatch(Handler handler) : m_handler(std::move(handler))
{
    if (!theFilter && QCoreApplication::instance())
        theFilter = new X11EventFilter(QCoreApplication::instance());
    if (theFilter)
        theFilter->add(this);
}

X11EventWatch::~X11EventWatch()
{
    if (theFilter)
        theFilter->remove(this);
}
