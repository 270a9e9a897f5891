// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the on-screen benchmarks share: the event loop run until a window is
// painted and settled, and a pair of timings (the program and its bare Qt
// reference, taken in the same iteration) reported as a ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

// Counts every event Qt delivers, and the paint events among them. Owned by
// the application, so it goes with it.
class EventCounter : public QObject
{
public:
    EventCounter() : QObject(qApp) { qApp->installEventFilter(this); }
    qint64 events = 0;
    qint64 paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++events;
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the window is exposed, something has been painted
// since the call, and one more round delivers no event at all.
inline void settle(QWidget &window)
{
    static EventCounter *const counterObject = new EventCounter;
    const EventCounter &counter = *counterObject;
    const qint64 paintsBefore = counter.paints;
    for (int round = 0; round < 100000; ++round) {
        const qint64 eventsBefore = counter.events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const bool exposed = window.windowHandle() && window.windowHandle()->isExposed();
        if (exposed && counter.paints > paintsBefore && counter.events == eventsBefore)
            return;
    }
    qFatal("the window never settled");
}

// One iteration times the program and the reference, in alternating order so
// that neither always runs on the caches the other left. The manual time is the
// program's; the counters give both means in milliseconds and their ratio.
class Pair
{
public:
    explicit Pair(benchmark::State &state) : m_state(state) {}

    void iteration(const std::function<void()> &program, const std::function<void()> &reference)
    {
        double programSeconds = 0;
        double referenceSeconds = 0;
        if (m_count % 2 == 0) {
            programSeconds = timed(program);
            referenceSeconds = timed(reference);
        } else {
            referenceSeconds = timed(reference);
            programSeconds = timed(program);
        }
        ++m_count;
        m_program += programSeconds;
        m_reference += referenceSeconds;
        m_state.SetIterationTime(programSeconds);
    }

    ~Pair()
    {
        if (m_count == 0)
            return;
        m_state.counters["program_ms"] = 1000 * m_program / m_count;
        m_state.counters["bare_qt_ms"] = 1000 * m_reference / m_count;
        m_state.counters["ratio"] = m_program / m_reference;
    }

private:
    static double timed(const std::function<void()> &run)
    {
        QElapsedTimer timer;
        timer.start();
        run();
        return timer.nsecsElapsed() / 1e9;
    }

    benchmark::State &m_state;
    qint64 m_count = 0;
    double m_program = 0;
    double m_reference = 0;
};

} // namespace bench
