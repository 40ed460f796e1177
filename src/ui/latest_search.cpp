#include "latest_search.h"

#include <QThread>

LatestSearch::LatestSearch(QObject *parent) : QObject(parent) { }

LatestSearch::~LatestSearch()
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void LatestSearch::run(std::function<void()> job)
{
    m_waiting = std::move(job);
    start();
}

void LatestSearch::dropWaiting()
{
    m_waiting = nullptr;
}

void LatestSearch::start()
{
    if (m_worker || !m_waiting) {
        return;
    }
    m_worker = QThread::create(std::move(m_waiting));
    m_waiting = nullptr;
    connect(m_worker, &QThread::finished, this, &LatestSearch::workerFinished);
    m_worker->start();
}

// An older job's end gives way to the one that waits.
void LatestSearch::workerFinished()
{
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    if (!m_waiting) {
        Q_EMIT finished();
    }
    start();
}
