// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "x11/x11_events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Hands an X event to the program as Qt's xcb platform does; true where it was taken from Qt.
bool deliverX11(const xcb_generic_event_t &event)
{
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent(
        "xcb_generic_event_t", const_cast<xcb_generic_event_t *>(&event), &result);
}

xcb_generic_event_t eventOfType(quint8 type, bool sentByAClient = false)
{
    xcb_generic_event_t event{};
    event.response_type = type | (sentByAClient ? 0x80 : 0);
    return event;
}

} // namespace

// The program's one filter of X events hands each to every subscription in turn.
class TestX11Events : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everySubscriptionSeesEachEvent();
    void aTakenEventGoesNoFurther();
    void subscriptionsEndedWhileHandingRound();
    void otherPlatformsEventsAreNotX11();
};

void TestX11Events::everySubscriptionSeesEachEvent()
{
    std::vector<quint8> first, second;
    const X11EventWatch one([&first](const xcb_generic_event_t *event) {
        first.push_back(x11EventType(event));
        return false;
    });
    {
        const X11EventWatch two([&second](const xcb_generic_event_t *event) {
            second.push_back(x11EventType(event));
            return false;
        });
        QVERIFY(!deliverX11(eventOfType(XCB_DESTROY_NOTIFY)));
        QVERIFY(!deliverX11(eventOfType(XCB_UNMAP_NOTIFY, true)));
    }
    QVERIFY(!deliverX11(eventOfType(XCB_BUTTON_PRESS)));
    QCOMPARE(first, (std::vector<quint8>{XCB_DESTROY_NOTIFY, XCB_UNMAP_NOTIFY, XCB_BUTTON_PRESS}));
    QCOMPARE(second, (std::vector<quint8>{XCB_DESTROY_NOTIFY, XCB_UNMAP_NOTIFY}));
}

void TestX11Events::aTakenEventGoesNoFurther()
{
    int later = 0;
    const X11EventWatch taker(
        [](const xcb_generic_event_t *event) { return x11EventType(event) == 0; });
    const X11EventWatch after([&later](const xcb_generic_event_t *) {
        ++later;
        return false;
    });
    QVERIFY(deliverX11(eventOfType(0))); // an X error, taken
    QCOMPARE(later, 0);
    QVERIFY(!deliverX11(eventOfType(XCB_DESTROY_NOTIFY)));
    QCOMPARE(later, 1);
}

void TestX11Events::subscriptionsEndedWhileHandingRound()
{
    // A handler that ends its own subscription and the next one, and starts another.
    int nextSaw = 0, startedSaw = 0;
    std::unique_ptr<X11EventWatch> self, next, started;
    self = std::make_unique<X11EventWatch>([&](const xcb_generic_event_t *) {
        started = std::make_unique<X11EventWatch>([&startedSaw](const xcb_generic_event_t *) {
            ++startedSaw;
            return false;
        });
        next.reset();
        self.reset();
        return false;
    });
    next = std::make_unique<X11EventWatch>([&nextSaw](const xcb_generic_event_t *) {
        ++nextSaw;
        return false;
    });
    QVERIFY(!deliverX11(eventOfType(XCB_DESTROY_NOTIFY)));
    QVERIFY(!self);
    QCOMPARE(nextSaw, 0);
    QCOMPARE(startedSaw, 0); // from the next event on
    QVERIFY(!deliverX11(eventOfType(XCB_DESTROY_NOTIFY)));
    QCOMPARE(startedSaw, 1);
}

void TestX11Events::otherPlatformsEventsAreNotX11()
{
    int seen = 0;
    const X11EventWatch watch([&seen](const xcb_generic_event_t *) {
        ++seen;
        return true;
    });
    xcb_generic_event_t event = eventOfType(XCB_DESTROY_NOTIFY);
    qintptr result = 0;
    QVERIFY(!QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &event,
                                                                     &result));
    QCOMPARE(seen, 0);
}

QTEST_GUILESS_MAIN(TestX11Events)
#include "tst_x11_events.moc"
