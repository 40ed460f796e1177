#pragma once

// A search off the interface thread of which only the latest asked for counts:
//
//   run(job) → the job in a worker thread, one at a time; a job given while another runs waits,
//   and a later one takes its place → finished() when a job ends and none waits
//
// A job writes its answer where its owner reads it on finished(); the owner keeps the latest
// job's, so that an answer no longer asked for never shows.

#include <QObject>

#include <functional>

class QThread;

class LatestSearch final : public QObject
{
    Q_OBJECT

public:
    explicit LatestSearch(QObject *parent = nullptr);
    // A job still running finishes first: it reads tables the process keeps.
    ~LatestSearch() override;

    void run(std::function<void()> job);
    void dropWaiting();
    bool busy() const { return m_worker != nullptr || bool(m_waiting); }

Q_SIGNALS:
    void finished();

private:
    void start();
    void workerFinished();

    std::function<void()> m_waiting;
    QThread *m_worker = nullptr;
};
