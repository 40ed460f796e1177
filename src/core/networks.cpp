#include "networks.h"

#include "decimal_text.h"

// The search. Every series-parallel network of up to four parts is, in either the resistance or
// the conductance domain (where series and parallel swap roles), one of eight forms; "∘" adds in
// the domain, "•" adds in the other one:
//
//   a∘b   a∘b∘c   a∘(b•c)   a∘b∘c∘d   a∘b∘(c•d)   (a•b)∘(c•d)   a∘(b•c•d)   a∘(b•(c∘d))
//
// Each form is an outer loop over single parts or over one table of all pairs, and a look-up in a
// table of all pairs (sums of resistances, sums of conductances), sorted once per set of parts.
// The closest value of a form lies next to the target, so a look-up visits the table's entries
// next to where the target falls, within the window the best network so far leaves open. Outer
// loops cover only what can still fall in that window: a part that is the largest of a sum is at
// least a third of it, one of two terms is at least half of the whole. Look-ups of consecutive
// outer values move little, so they gallop from the previous position instead of searching anew.
//
// Values are compared as doubles with a margin far above their rounding error; two candidates
// whose distances to the target lie within that margin are compared exactly.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace resistor {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Relative rounding error of a computed network value stays below 1e-15; this is the margin.
constexpr double margin = 1e-12;
constexpr int unlimited = -1;

// Two part indices, the smaller in the low half.
using Pair = std::uint32_t;

int firstOf(Pair pair)
{
    return static_cast<int>(pair & 0xffff);
}

int secondOf(Pair pair)
{
    return static_cast<int>(pair >> 16);
}

struct PartTables
{
    std::vector<Milliohms> values; // ascending, distinct
    std::vector<double> resistances; // by part
    std::vector<double> conductances;
    std::vector<Pair> seriesPairs; // ascending by the sum of resistances
    std::vector<Pair> parallelPairs; // ascending by the sum of conductances

    std::size_t bytes() const
    {
        return values.size() * (sizeof(Milliohms) + 2 * sizeof(double))
            + (seriesPairs.size() + parallelPairs.size()) * sizeof(Pair);
    }
};

std::vector<Pair> sortedPairs(const std::vector<double> &x)
{
    const std::size_t n = x.size();
    std::vector<std::pair<double, Pair>> keyed;
    keyed.reserve(n * (n + 1) / 2);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i; j < n; ++j) {
            keyed.emplace_back(x[i] + x[j], static_cast<Pair>(i | (j << 16)));
        }
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<Pair> pairs(keyed.size());
    std::transform(keyed.begin(), keyed.end(), pairs.begin(),
        [](const std::pair<double, Pair> &entry) { return entry.second; });
    return pairs;
}

PartTables tablesOf(std::vector<Milliohms> values)
{
    PartTables tables;
    tables.values = std::move(values);
    for (const Milliohms value : tables.values) {
        tables.resistances.push_back(static_cast<double>(value));
        tables.conductances.push_back(1.0 / static_cast<double>(value));
    }
    tables.seriesPairs = sortedPairs(tables.resistances);
    tables.parallelPairs = sortedPairs(tables.conductances);
    return tables;
}

// --- Candidates -----------------------------------------------------------------------------

enum class Form : std::uint8_t {
    Two, // a∘b
    Three, // a∘b∘c
    OneAndCrossPair, // a∘(b•c)
    Four, // a∘b∘c∘d
    PairAndCrossPair, // a∘b∘(c•d)
    CrossPairs, // (a•b)∘(c•d)
    OneAndCrossThree, // a∘(b•c•d)
    OneAndCrossOneAndPair, // a∘(b•(c∘d))
};

struct Candidate
{
    Form form = Form::Two;
    bool inResistances = true; // ∘ is series
    std::array<int, 4> parts {};
    int count = 2;
};

Network leaf(Milliohms value)
{
    Network network;
    network.part = value;
    return network;
}

Network joined(Network::Kind kind, std::vector<Network> branches)
{
    Network network;
    network.kind = kind;
    network.branches = std::move(branches);
    return network;
}

Network treeOf(const Candidate &candidate, const std::vector<Milliohms> &values)
{
    using Kind = Network::Kind;
    const Kind own = candidate.inResistances ? Kind::Series : Kind::Parallel;
    const Kind other = candidate.inResistances ? Kind::Parallel : Kind::Series;
    const auto part = [&](int k) { return leaf(values[candidate.parts[k]]); };
    switch (candidate.form) {
    case Form::Two:
        return joined(own, { part(0), part(1) });
    case Form::Three:
        return joined(own, { part(0), part(1), part(2) });
    case Form::OneAndCrossPair:
        return joined(own, { part(0), joined(other, { part(1), part(2) }) });
    case Form::Four:
        return joined(own, { part(0), part(1), part(2), part(3) });
    case Form::PairAndCrossPair:
        return joined(own, { part(0), part(1), joined(other, { part(2), part(3) }) });
    case Form::CrossPairs:
        return joined(
            own, { joined(other, { part(0), part(1) }), joined(other, { part(2), part(3) }) });
    case Form::OneAndCrossThree:
        return joined(own, { part(0), joined(other, { part(1), part(2), part(3) }) });
    case Form::OneAndCrossOneAndPair:
        return joined(
            own, { part(0), joined(other, { part(1), joined(own, { part(2), part(3) }) }) });
    }
    return {};
}

// --- Domains and tables ---------------------------------------------------------------------

// The resistance or the conductance view of one set of parts.
struct Domain
{
    bool inResistances;
    const double *x; // by part: what ∘ adds
    const double *y; // by part: what • adds, 1 / x
    const std::vector<Pair> *own; // pairs ascending by x + x
    const std::vector<Pair> *other; // pairs ascending by y + y
    int size;

    // Ranks order the parts by ascending x.
    int partAt(int rank) const { return inResistances ? rank : size - 1 - rank; }
    double xAt(int rank) const { return x[partAt(rank)]; }
    double ownSum(Pair pair) const { return x[firstOf(pair)] + x[secondOf(pair)]; }
    double otherSum(Pair pair) const { return y[firstOf(pair)] + y[secondOf(pair)]; }
    // The first rank whose x is at least value.
    int rankFrom(double value) const
    {
        int low = 0;
        int high = size;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (xAt(middle) < value) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }
};

// The first index in [0, size) where before() turns false, galloping from hint: look-ups of
// neighbouring outer values land close to each other.
template<typename Before>
std::size_t partitionFrom(std::size_t hint, std::size_t size, Before before)
{
    std::size_t low = 0;
    std::size_t high = size;
    std::size_t step = 1;
    if (hint < size && before(hint)) {
        low = hint + 1;
        for (std::size_t probe = low;; probe = low + step, step *= 2) {
            if (probe >= size) {
                high = size;
                break;
            }
            if (!before(probe)) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
    } else {
        high = std::min(hint, size);
        while (high > 0) {
            const std::size_t probe = high >= step ? high - step : 0;
            if (before(probe)) {
                low = probe + 1;
                break;
            }
            high = probe;
            step *= 2;
        }
    }
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (before(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

double reciprocalOrInfinity(double value)
{
    return value > 0 ? 1.0 / value : infinity;
}

// --- The search -----------------------------------------------------------------------------

class Search
{
public:
    Search(const PartTables &tables, std::vector<int> limits, Milliohms target)
        : m_tables(tables)
        , m_limits(std::move(limits))
        , m_target(target)
        , m_t(static_cast<double>(target))
        , m_limited(std::any_of(
              m_limits.begin(), m_limits.end(), [](int limit) { return limit != unlimited; }))
    {
        const int size = static_cast<int>(tables.values.size());
        m_resistances = { true, tables.resistances.data(), tables.conductances.data(),
            &tables.seriesPairs, &tables.parallelPairs, size };
        m_conductances = { false, tables.conductances.data(), tables.resistances.data(),
            &tables.parallelPairs, &tables.seriesPairs, size };
    }

    std::optional<Candidate> best(int count)
    {
        m_found = false;
        setWindow();
        for (const Domain *domain : { &m_resistances, &m_conductances }) {
            switch (count) {
            case 2:
                searchTwo(*domain);
                break;
            case 3:
                searchThree(*domain);
                break;
            default:
                searchFour(*domain);
            }
        }
        if (count == 3) {
            searchOneAndCrossPair(m_resistances);
            searchOneAndCrossPair(m_conductances);
        }
        if (count == 4) {
            for (const Domain *domain : { &m_resistances, &m_conductances }) {
                searchOneAndCrossThree(*domain);
                searchPairAndCrossPair(*domain);
                searchCrossPairs(*domain);
                searchOneAndCrossOneAndPair(*domain);
            }
        }
        return m_found ? std::optional<Candidate>(m_best) : std::nullopt;
    }

private:
    // --- Window: values outside it cannot come as close as the best so far ---

    void setWindow()
    {
        if (!m_found) {
            m_low = -infinity;
            m_high = infinity;
            return;
        }
        const double half = m_bestDistance + 2 * margin * (m_t + m_bestDistance);
        m_low = m_t - half;
        m_high = m_t + half;
    }

    double low(const Domain &domain) const { return domain.inResistances ? m_low : 1.0 / m_high; }
    double high(const Domain &domain) const
    {
        return domain.inResistances ? m_high : reciprocalOrInfinity(m_low);
    }
    double pivot(const Domain &domain) const { return domain.inResistances ? m_t : 1.0 / m_t; }

    // --- Candidates ---

    bool usable(int part) const { return !m_limited || m_limits[part] != 0; }
    bool usable(Pair pair) const
    {
        return !m_limited
            || (usable(firstOf(pair)) && usable(secondOf(pair))
                && (firstOf(pair) != secondOf(pair) || m_limits[firstOf(pair)] != 1));
    }

    bool withinStock(const Candidate &candidate) const
    {
        if (!m_limited) {
            return true;
        }
        for (int k = 0; k < candidate.count; ++k) {
            const int part = candidate.parts[k];
            const int uses = static_cast<int>(std::count(
                candidate.parts.begin(), candidate.parts.begin() + candidate.count, part));
            if (m_limits[part] != unlimited && uses > m_limits[part]) {
                return false;
            }
        }
        return true;
    }

    double valueOf(const Candidate &candidate) const
    {
        const Domain &domain = candidate.inResistances ? m_resistances : m_conductances;
        const auto x = [&](int k) { return domain.x[candidate.parts[k]]; };
        const auto y = [&](int k) { return domain.y[candidate.parts[k]]; };
        double value = 0;
        switch (candidate.form) {
        case Form::Two:
            value = x(0) + x(1);
            break;
        case Form::Three:
            value = x(0) + x(1) + x(2);
            break;
        case Form::OneAndCrossPair:
            value = x(0) + 1.0 / (y(1) + y(2));
            break;
        case Form::Four:
            value = x(0) + x(1) + (x(2) + x(3));
            break;
        case Form::PairAndCrossPair:
            value = x(0) + x(1) + 1.0 / (y(2) + y(3));
            break;
        case Form::CrossPairs:
            value = 1.0 / (y(0) + y(1)) + 1.0 / (y(2) + y(3));
            break;
        case Form::OneAndCrossThree:
            value = x(0) + 1.0 / (y(1) + y(2) + y(3));
            break;
        case Form::OneAndCrossOneAndPair:
            value = x(0) + 1.0 / (y(1) + 1.0 / (x(2) + x(3)));
            break;
        }
        return candidate.inResistances ? value : 1.0 / value;
    }

    Fraction exactValue(const Candidate &candidate) const
    {
        return networkValue(treeOf(candidate, m_tables.values));
    }

    // Returns whether the candidate may be built from the parts; the nearest-first scans stop at
    // the first that may, whether it came closer or not.
    bool offer(const Candidate &candidate)
    {
        if (!withinStock(candidate)) {
            return false;
        }
        const double distance = std::abs(valueOf(candidate) - m_t);
        if (m_found) {
            const double slack = margin * (m_t + distance + m_bestDistance);
            if (distance > m_bestDistance + slack) {
                return true;
            }
            if (distance >= m_bestDistance - slack) {
                if (!m_bestExact) {
                    m_bestExact = exactValue(m_best);
                }
                const Fraction exact = exactValue(candidate);
                if (compareDistance(exact, *m_bestExact, m_target) >= 0) {
                    return true;
                }
                m_bestExact = exact;
            } else {
                m_bestExact.reset();
            }
        }
        m_found = true;
        m_best = candidate;
        m_bestDistance = distance;
        setWindow();
        return true;
    }

    // Offers the entries of the table whose value lies in [low, high], nearest to pivot first in
    // each direction, up to the first usable one in each direction.
    template<typename ValueOf, typename Make>
    void scan(const std::vector<Pair> &table, std::size_t &cursor, ValueOf valueOf, double low,
        double high, double pivot, Make make)
    {
        const std::size_t size = table.size();
        cursor
            = partitionFrom(cursor, size, [&](std::size_t i) { return valueOf(table[i]) < low; });
        if (cursor == size || valueOf(table[cursor]) > high) {
            return;
        }
        const std::size_t end
            = partitionFrom(cursor, size, [&](std::size_t i) { return valueOf(table[i]) <= high; });
        const std::size_t split
            = partitionFrom(cursor, end, [&](std::size_t i) { return valueOf(table[i]) < pivot; });
        for (std::size_t i = split; i > cursor; --i) {
            if (offer(make(table[i - 1]))) {
                break;
            }
        }
        for (std::size_t i = split; i < end; ++i) {
            if (offer(make(table[i]))) {
                break;
            }
        }
    }

    static Candidate candidate(const Domain &domain, Form form, int count, std::array<int, 4> parts)
    {
        return { form, domain.inResistances, parts, count };
    }

    // --- Two parts: a∘b ---

    void searchTwo(const Domain &domain)
    {
        std::size_t cursor = 0;
        scan(
            *domain.own, cursor, [&](Pair p) { return domain.ownSum(p); }, low(domain),
            high(domain), pivot(domain),
            [&](Pair p) {
                return candidate(domain, Form::Two, 2, { firstOf(p), secondOf(p) });
            });
    }

    // --- Three parts ---

    // a∘b∘c with c the largest: c is at least a third of the whole.
    void searchThree(const Domain &domain)
    {
        std::size_t cursor = domain.own->size();
        for (int rank = domain.rankFrom(high(domain)) - 1;
             rank >= 0 && domain.xAt(rank) >= low(domain) / 3; --rank) {
            const int c = domain.partAt(rank);
            const double xc = domain.x[c];
            if (xc > high(domain)) {
                rank = domain.rankFrom(high(domain));
                continue;
            }
            if (!usable(c)) {
                continue;
            }
            scan(
                *domain.own, cursor, [&](Pair p) { return domain.ownSum(p); }, low(domain) - xc,
                high(domain) - xc, pivot(domain) - xc,
                [&](Pair p) {
                    return candidate(domain, Form::Three, 3, { firstOf(p), secondOf(p), c });
                });
        }
    }

    // a∘(b•c): for each a, the pair's y-sum is the reciprocal of what a leaves.
    void searchOneAndCrossPair(const Domain &domain)
    {
        std::size_t cursor = 0;
        for (int rank = 0; rank < domain.size && domain.xAt(rank) < high(domain); ++rank) {
            const int a = domain.partAt(rank);
            if (!usable(a)) {
                continue;
            }
            const double xa = domain.x[a];
            scan(
                *domain.other, cursor, [&](Pair p) { return domain.otherSum(p); },
                1.0 / (high(domain) - xa), reciprocalOrInfinity(low(domain) - xa),
                reciprocalOrInfinity(pivot(domain) - xa),
                [&](Pair p) {
                    return candidate(
                        domain, Form::OneAndCrossPair, 3, { a, firstOf(p), secondOf(p) });
                });
        }
    }

    // --- Four parts ---

    // a∘b∘c∘d, a ≤ b ≤ c ≤ d: the outer pair (c, d) is at least half the whole, and the inner
    // pair at most twice c. From half the target outwards, so that the window closes early.
    void searchFour(const Domain &domain)
    {
        const std::vector<Pair> &table = *domain.own;
        const auto sum = [&](Pair p) { return domain.ownSum(p); };
        const std::size_t middle = partitionFrom(
            0, table.size(), [&](std::size_t i) { return sum(table[i]) < pivot(domain) / 2; });
        const auto lookUp = [&](Pair outer, std::size_t &cursor) {
            const double s = sum(outer);
            const double smaller = std::min(domain.x[firstOf(outer)], domain.x[secondOf(outer)]);
            if (!usable(outer) || low(domain) - s > 2 * smaller) {
                return;
            }
            scan(table, cursor, sum, low(domain) - s, std::min(high(domain) - s, 2 * smaller),
                pivot(domain) - s, [&](Pair p) {
                    return candidate(domain, Form::Four, 4,
                        { firstOf(p), secondOf(p), firstOf(outer), secondOf(outer) });
                });
        };
        std::size_t cursor = middle;
        for (std::size_t i = middle; i < table.size() && sum(table[i]) <= high(domain); ++i) {
            lookUp(table[i], cursor);
        }
        cursor = middle;
        for (std::size_t i = middle; i > 0 && sum(table[i - 1]) >= low(domain) / 2; --i) {
            lookUp(table[i - 1], cursor);
        }
    }

    // a∘b∘(c•d) = s + 1/σ: either s or 1/σ is at least half the whole.
    void searchPairAndCrossPair(const Domain &domain)
    {
        const std::vector<Pair> &own = *domain.own;
        const std::vector<Pair> &other = *domain.other;
        const auto ownSum = [&](Pair p) { return domain.ownSum(p); };
        const auto otherSum = [&](Pair p) { return domain.otherSum(p); };
        const auto make = [&](Pair sumPair, Pair crossPair) {
            return candidate(domain, Form::PairAndCrossPair, 4,
                { firstOf(sumPair), secondOf(sumPair), firstOf(crossPair), secondOf(crossPair) });
        };

        std::size_t cursor = 0;
        for (std::size_t i = partitionFrom(
                 0, own.size(), [&](std::size_t k) { return ownSum(own[k]) < low(domain) / 2; });
             i < own.size() && ownSum(own[i]) <= high(domain); ++i) {
            const Pair outer = own[i];
            if (!usable(outer)) {
                continue;
            }
            const double s = ownSum(outer);
            scan(other, cursor, otherSum, 1.0 / (high(domain) - s),
                reciprocalOrInfinity(low(domain) - s), reciprocalOrInfinity(pivot(domain) - s),
                [&](Pair p) { return make(outer, p); });
        }

        cursor = 0;
        for (std::size_t i = partitionFrom(0, other.size(),
                 [&](std::size_t k) { return otherSum(other[k]) < 1.0 / high(domain); });
             i < other.size() && otherSum(other[i]) <= 2 * reciprocalOrInfinity(low(domain)); ++i) {
            const Pair outer = other[i];
            if (!usable(outer)) {
                continue;
            }
            const double z = 1.0 / otherSum(outer);
            scan(own, cursor, ownSum, low(domain) - z, high(domain) - z, pivot(domain) - z,
                [&](Pair p) { return make(p, outer); });
        }
    }

    // (a•b)∘(c•d) = 1/σ + 1/ρ with 1/σ the larger half.
    void searchCrossPairs(const Domain &domain)
    {
        const std::vector<Pair> &other = *domain.other;
        const auto otherSum = [&](Pair p) { return domain.otherSum(p); };
        std::size_t cursor = other.size();
        for (std::size_t i = partitionFrom(0, other.size(),
                 [&](std::size_t k) { return otherSum(other[k]) < 1.0 / high(domain); });
             i < other.size() && otherSum(other[i]) <= 2 * reciprocalOrInfinity(low(domain)); ++i) {
            const Pair outer = other[i];
            if (!usable(outer)) {
                continue;
            }
            const double z = 1.0 / otherSum(outer);
            scan(other, cursor, otherSum, 1.0 / (high(domain) - z),
                reciprocalOrInfinity(low(domain) - z), reciprocalOrInfinity(pivot(domain) - z),
                [&](Pair p) {
                    return candidate(domain, Form::CrossPairs, 4,
                        { firstOf(outer), secondOf(outer), firstOf(p), secondOf(p) });
                });
        }
    }

    // a∘(b•c•d) with b the largest in y: z = 1/(y_b + y_c + y_d) lies between x_b / 3 and x_b.
    void searchOneAndCrossThree(const Domain &domain)
    {
        std::size_t cursor = 0;
        for (int rankB = 0; rankB < domain.size && domain.xAt(rankB) <= 3 * high(domain); ++rankB) {
            const int b = domain.partAt(rankB);
            if (!usable(b)) {
                continue;
            }
            const double xb = domain.x[b];
            const double yb = domain.y[b];
            for (int rankA = domain.rankFrom(low(domain) - xb);
                 rankA < domain.size && domain.xAt(rankA) <= high(domain) - xb / 3; ++rankA) {
                const int a = domain.partAt(rankA);
                if (!usable(a)) {
                    continue;
                }
                const double xa = domain.x[a];
                scan(
                    *domain.other, cursor, [&](Pair p) { return domain.otherSum(p); },
                    1.0 / (high(domain) - xa) - yb,
                    std::min(reciprocalOrInfinity(low(domain) - xa) - yb, 2 * yb),
                    reciprocalOrInfinity(pivot(domain) - xa) - yb,
                    [&](Pair p) {
                        return candidate(
                            domain, Form::OneAndCrossThree, 4, { a, b, firstOf(p), secondOf(p) });
                    });
            }
        }
    }

    // a∘(b•(c∘d)): z = 1/(y_b + 1/s) lies below x_b; s = 1/(1/z − y_b).
    void searchOneAndCrossOneAndPair(const Domain &domain)
    {
        const auto sumFor = [](double z, double xb, double yb) {
            return z <= 0 ? 0.0 : z >= xb ? infinity : 1.0 / (1.0 / z - yb);
        };
        std::size_t cursor = 0;
        for (int rankB = 0; rankB < domain.size; ++rankB) {
            const int b = domain.partAt(rankB);
            if (!usable(b)) {
                continue;
            }
            const double xb = domain.x[b];
            const double yb = domain.y[b];
            for (int rankA = domain.rankFrom(low(domain) - xb);
                 rankA < domain.size && domain.xAt(rankA) < high(domain); ++rankA) {
                const int a = domain.partAt(rankA);
                if (!usable(a)) {
                    continue;
                }
                const double xa = domain.x[a];
                scan(
                    *domain.own, cursor, [&](Pair p) { return domain.ownSum(p); },
                    sumFor(low(domain) - xa, xb, yb), sumFor(high(domain) - xa, xb, yb),
                    sumFor(pivot(domain) - xa, xb, yb),
                    [&](Pair p) {
                        return candidate(domain, Form::OneAndCrossOneAndPair, 4,
                            { a, b, firstOf(p), secondOf(p) });
                    });
            }
        }
    }

    const PartTables &m_tables;
    std::vector<int> m_limits; // by part; unlimited or how many one network may use
    Milliohms m_target;
    double m_t;
    bool m_limited;
    Domain m_resistances {};
    Domain m_conductances {};

    bool m_found = false;
    Candidate m_best;
    double m_bestDistance = infinity;
    std::optional<Fraction> m_bestExact;
    double m_low = -infinity;
    double m_high = infinity;
};

// --- Results --------------------------------------------------------------------------------

// Series branches largest first, parallel branches smallest first: the branch that sets the
// value leads.
void orderBranches(Network &network)
{
    if (network.kind == Network::Kind::Part) {
        return;
    }
    for (Network &branch : network.branches) {
        orderBranches(branch);
    }
    const bool largestFirst = network.kind == Network::Kind::Series;
    std::stable_sort(
        network.branches.begin(), network.branches.end(), [&](const Network &a, const Network &b) {
            const int order = compare(networkValue(a), networkValue(b));
            return largestFirst ? order > 0 : order < 0;
        });
}

Fraction scaled(const Fraction &value, std::uint64_t numerator, std::uint64_t denominator)
{
    return { value.numerator * WideUnsigned(numerator),
        value.denominator * WideUnsigned(denominator) };
}

CombinedNetwork resultOf(Network network, Milliohms target, int toleranceHundredths)
{
    orderBranches(network);
    CombinedNetwork result;
    result.value = networkValue(network);
    result.deviation = relativeDeviation(result.value, target);
    const auto tolerance = static_cast<std::uint64_t>(toleranceHundredths);
    result.lowest = scaled(result.value, 10'000 - tolerance, 10'000);
    result.highest = scaled(result.value, 10'000 + tolerance, 10'000);
    result.network = std::move(network);
    return result;
}

bool closeEnough(const RelativeDeviation &deviation, std::int64_t millionths)
{
    const Fraction limit { WideUnsigned(static_cast<std::uint64_t>(millionths)),
        WideUnsigned(1'000'000) };
    return compare(deviation.magnitude, limit) <= 0;
}

Combination combine(const PartTables &tables, std::vector<int> limits, Milliohms target,
    const CombineOptions &options)
{
    Combination combination;
    if (target <= 0 || tables.values.empty()) {
        return combination;
    }
    for (const Milliohms excluded : options.excluded) {
        const auto found = std::lower_bound(tables.values.begin(), tables.values.end(), excluded);
        if (found != tables.values.end() && *found == excluded) {
            limits[static_cast<std::size_t>(found - tables.values.begin())] = 0;
        }
    }
    Search search(tables, std::move(limits), target);
    for (int count = 2; count <= std::min(options.mostParts, 4); ++count) {
        if (const std::optional<Candidate> best = search.best(count)) {
            combination.best[count - 2]
                = resultOf(treeOf(*best, tables.values), target, options.toleranceHundredths);
        }
    }
    for (const std::optional<CombinedNetwork> &best : combination.best) {
        if (best && closeEnough(best->deviation, options.closeEnoughMillionths)) {
            combination.ranked.push_back(*best);
        }
    }
    return combination;
}

// --- Tables kept for the process ------------------------------------------------------------

struct TableStore
{
    std::mutex mutex;
    std::map<std::tuple<Series, Milliohms, Milliohms>, std::unique_ptr<PartTables>> tables;
};

TableStore &store()
{
    static TableStore instance;
    return instance;
}

const PartTables &seriesTables(Series series, const DecadeRange &range)
{
    TableStore &all = store();
    const std::lock_guard<std::mutex> lock(all.mutex);
    std::unique_ptr<PartTables> &tables = all.tables[{ series, range.lowest, range.highest }];
    if (!tables) {
        tables = std::make_unique<PartTables>(tablesOf(seriesValues(series, range)));
    }
    return *tables;
}

} // namespace

// --- Networks -------------------------------------------------------------------------------

Fraction networkValue(const Network &network)
{
    if (network.kind == Network::Kind::Part) {
        return { WideUnsigned(static_cast<std::uint64_t>(network.part)), WideUnsigned(1) };
    }
    Fraction value = networkValue(network.branches.front());
    for (std::size_t i = 1; i < network.branches.size(); ++i) {
        const Fraction branch = networkValue(network.branches[i]);
        value = network.kind == Network::Kind::Series ? seriesValue(value, branch)
                                                      : parallelValue(value, branch);
    }
    return value;
}

int partCount(const Network &network)
{
    if (network.kind == Network::Kind::Part) {
        return 1;
    }
    int count = 0;
    for (const Network &branch : network.branches) {
        count += partCount(branch);
    }
    return count;
}

std::string networkFormula(const Network &network, std::string_view decimalMark)
{
    if (network.kind == Network::Kind::Part) {
        return valueText(network.part, decimalMark);
    }
    const bool series = network.kind == Network::Kind::Series;
    std::string formula;
    for (const Network &branch : network.branches) {
        if (!formula.empty()) {
            formula += series ? " + " : " ‖ ";
        }
        const bool bracketed = !series && branch.kind == Network::Kind::Series;
        const std::string text = networkFormula(branch, decimalMark);
        formula += bracketed ? "(" + text + ")" : text;
    }
    return formula;
}

std::vector<Milliohms> seriesValues(Series series, const DecadeRange &range)
{
    std::vector<Milliohms> values;
    const int figures = seriesFigures(series);
    for (int exponent = -figures; exponent + figures <= 18; ++exponent) {
        for (const int entry : seriesEntries(series)) {
            Milliohms value = 0;
            if (exponent < 0) {
                const std::int64_t divisor = powerOfTen(-exponent);
                if (entry % divisor != 0) {
                    continue;
                }
                value = entry / divisor;
            } else {
                value = entry * powerOfTen(exponent);
            }
            if (value >= range.lowest && value <= range.highest
                && (values.empty() || value > values.back())) {
                values.push_back(value);
            }
        }
    }
    return values;
}

Combination combineFromSeries(
    Milliohms target, Series series, const CombineOptions &options, const DecadeRange &range)
{
    const PartTables &tables = seriesTables(series, range);
    return combine(tables, std::vector<int>(tables.values.size(), unlimited), target, options);
}

Combination combineFromStock(
    Milliohms target, const std::vector<StockItem> &stock, const CombineOptions &options)
{
    std::map<Milliohms, int> counts;
    for (const StockItem &item : stock) {
        if (item.value <= 0 || (item.count && *item.count <= 0)) {
            continue;
        }
        const auto [entry, added] = counts.emplace(item.value, item.count.value_or(unlimited));
        if (!added && entry->second != unlimited) {
            entry->second = item.count ? entry->second + *item.count : unlimited;
        }
    }
    std::vector<Milliohms> values;
    std::vector<int> limits;
    for (const auto &[value, count] : counts) {
        values.push_back(value);
        limits.push_back(count);
    }
    return combine(tablesOf(std::move(values)), std::move(limits), target, options);
}

void prepareSeries(Series series, const DecadeRange &range)
{
    seriesTables(series, range);
}

std::size_t preparedTablesBytes()
{
    TableStore &all = store();
    const std::lock_guard<std::mutex> lock(all.mutex);
    std::size_t bytes = 0;
    for (const auto &entry : all.tables) {
        bytes += entry.second->bytes();
    }
    return bytes;
}

} // namespace resistor
