#include "divider_searcher.h"

#include <QThread>
#include <QTimer>

namespace {

// Between two keys of a typist: a search of four parts of E192 takes longer than this, and one for
// every key would keep the answer behind the typing.
constexpr int typingPauseMs = 150;

} // namespace

DividerSearcher::DividerSearcher(QObject *parent) : QObject(parent), m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(typingPauseMs);
    connect(m_pause, &QTimer::timeout, this, &DividerSearcher::start);
}

// A search still running finishes first: it reads tables the process keeps.
DividerSearcher::~DividerSearcher()
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void DividerSearcher::ask(DividerRequest request)
{
    m_pending = std::move(request);
    m_pause->start();
}

void DividerSearcher::withdraw()
{
    m_pending.reset();
    m_answer.reset();
}

void DividerSearcher::start()
{
    if (m_worker || !m_pending || m_pause->isActive()) {
        return;
    }
    m_asked = *m_pending;
    m_pending.reset();
    auto answer = std::make_shared<resistor::DividerSearch>();
    m_answer = answer;
    m_worker = QThread::create([asked = m_asked, answer] {
        const resistor::DividerKind kind = resistor::dividerKind(asked.question.mode);
        const resistor::Fraction wanted = resistor::wantedQuotient(asked.question);
        *answer = asked.series
            ? resistor::divideFromSeries(kind, wanted, *asked.series, asked.options)
            : resistor::divideFromStock(kind, wanted, asked.stock, asked.options);
    });
    connect(m_worker, &QThread::finished, this, &DividerSearcher::workerFinished);
    m_worker->start();
}

// An older request's answer gives way to the one that waits.
void DividerSearcher::workerFinished()
{
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    if (!m_pending) {
        if (m_answer) {
            Q_EMIT found(m_asked, *m_answer);
        }
        Q_EMIT settled();
    }
    start();
}
