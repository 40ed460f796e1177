#include "networks.h"

#include "kept_tables.h"
#include "milliohms.h"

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
// least a third of it, one of two terms is at least half of the whole. Most look-ups end at one
// bit of the table's occupancy map, which says that nothing lies in the window at all.
//
// Values are compared as doubles with a margin far above their rounding error; two candidates
// whose distances to the target lie within that margin are compared exactly.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

namespace resistor {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Relative rounding error of a computed network value stays below 1e-15; this is the margin.
constexpr double margin = 1e-12;
constexpr int unlimited = -1;

// Two part indices, the smaller in the low half.
using Pair = std::uint32_t;
static_assert(largestStock <= 0x10000, "a part index of a stock must fit half a Pair");

int firstOf(Pair pair)
{
    return static_cast<int>(pair & 0xffff);
}

int secondOf(Pair pair)
{
    return static_cast<int>(pair >> 16);
}

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Every pair of parts (each part also paired with itself), ascending by the sum of their values
// in one domain. A look-up reads a bucket chosen by the bits of the value (which order positive
// doubles like the values), then a few neighbouring sums: two memory reads instead of the twenty
// of a binary search, and none of them waits for the look-up before.
class PairTable
{
public:
    PairTable() = default;
    // Sorted by the same buckets the look-ups use: one pass counts, one places every pair in
    // its bucket, and each bucket of a few sums is sorted in place.
    explicit PairTable(const std::vector<double> &x)
    {
        const std::size_t n = x.size();
        if (n == 0) {
            return;
        }
        const auto [smallest, largest] = std::minmax_element(x.begin(), x.end());
        m_lowestBits = bitsOf(2 * *smallest);
        const std::uint64_t span = bitsOf(2 * *largest) - m_lowestBits;
        const std::size_t count = n * (n + 1) / 2;
        const std::uint64_t wanted = std::max<std::uint64_t>(1, count / 4);
        while ((span >> m_shift) >= wanted) {
            ++m_shift;
        }
        // In ascending order of Pair, so that each bucket receives its sums in that order and
        // equal sums keep it once sorted.
        const auto forEachPair = [&](auto visit) {
            for (std::size_t j = 0; j < n; ++j) {
                for (std::size_t i = 0; i <= j; ++i) {
                    visit(x[i] + x[j], static_cast<Pair>(i | (j << 16)));
                }
            }
        };
        m_bucketStarts.assign((span >> m_shift) + 2, 0);
        forEachPair([&](double sum, Pair) { ++m_bucketStarts[bucketOf(sum) + 1]; });
        for (std::size_t bucket = 1; bucket < m_bucketStarts.size(); ++bucket) {
            m_bucketStarts[bucket] += m_bucketStarts[bucket - 1];
        }
        sums.resize(count);
        pairs.resize(count);
        std::vector<std::uint32_t> next(m_bucketStarts.begin(), m_bucketStarts.end() - 1);
        forEachPair([&](double sum, Pair pair) {
            const std::uint32_t place = next[bucketOf(sum)]++;
            sums[place] = sum;
            pairs[place] = pair;
        });
        Scratch scratch;
        for (std::size_t bucket = 0; bucket + 1 < m_bucketStarts.size(); ++bucket) {
            if (m_bucketStarts[bucket + 1] - m_bucketStarts[bucket] > 1) {
                sortBucket(m_bucketStarts[bucket], m_bucketStarts[bucket + 1], scratch);
            }
        }
        markOccupiedCells(span);
    }

    std::size_t size() const { return pairs.size(); }

    // The first index whose sum is at least value. Called in the searches' innermost loops, where
    // a call of its own cost a tenth of the search time.
    [[gnu::always_inline]] std::size_t firstNotBelow(double value) const
    {
        if (sums.empty() || !(value > sums.front())) {
            return 0;
        }
        if (value > sums.back()) {
            return sums.size();
        }
        const std::uint64_t bucket = bucketOf(value);
        const auto begin = sums.begin();
        return static_cast<std::size_t>(std::lower_bound(begin + m_bucketStarts[bucket],
                                            begin + m_bucketStarts[bucket + 1], value)
            - begin);
    }

    // False when no sum lies in [low, high]; true may be wrong. One bit per cell, eight cells per
    // sum: most look-ups of a narrow window end here, so it belongs inline in the loops.
    [[gnu::always_inline]] bool mayHoldBetween(double low, double high) const
    {
        if (sums.empty() || high < sums.front() || low > sums.back()) {
            return false;
        }
        const std::uint64_t first = cellOf(std::max(low, sums.front()));
        const std::uint64_t last = cellOf(std::min(high, sums.back()));
        if (last - first > 64) {
            return true;
        }
        for (std::uint64_t cell = first; cell <= last; ++cell) {
            if (m_occupied[cell / 8] & (1u << (cell % 8))) {
                return true;
            }
        }
        return false;
    }

    std::size_t bytes() const
    {
        return pairs.size() * sizeof(Pair) + sums.size() * sizeof(double)
            + m_bucketStarts.size() * sizeof(std::uint32_t) + m_occupied.size();
    }

    std::vector<Pair> pairs;
    std::vector<double> sums;

private:
    std::uint64_t bucketOf(double value) const { return (bitsOf(value) - m_lowestBits) >> m_shift; }

    static constexpr std::size_t smallBucket = 16;

    struct Scratch
    {
        std::vector<std::uint64_t> keys;
        std::vector<double> sums;
        std::vector<Pair> pairs;
    };

    // Most buckets hold a few sums; those just above a part's value hold many (that part plus
    // every much smaller one). The sums of a bucket share their high bits, so each sorts as one
    // integer: its low bits, then its place in the bucket, which breaks ties in Pair order.
    void sortBucket(std::size_t begin, std::size_t end, Scratch &scratch)
    {
        const std::size_t size = end - begin;
        if (size <= smallBucket) {
            insertionSort(begin, end);
            return;
        }
        int placeBits = 0;
        while ((std::size_t { 1 } << placeBits) < size) {
            ++placeBits;
        }
        if (m_shift + placeBits > 64) {
            sortByComparison(begin, end);
            return;
        }
        const std::uint64_t lowMask
            = m_shift >= 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << m_shift) - 1;
        scratch.keys.resize(size);
        for (std::size_t k = 0; k < size; ++k) {
            const std::uint64_t low = (bitsOf(sums[begin + k]) - m_lowestBits) & lowMask;
            scratch.keys[k] = (low << placeBits) | k;
        }
        std::sort(scratch.keys.begin(), scratch.keys.end());
        scratch.sums.assign(sums.begin() + begin, sums.begin() + end);
        scratch.pairs.assign(pairs.begin() + begin, pairs.begin() + end);
        const std::uint64_t placeMask = (std::uint64_t { 1 } << placeBits) - 1;
        for (std::size_t k = 0; k < size; ++k) {
            const std::size_t from = static_cast<std::size_t>(scratch.keys[k] & placeMask);
            sums[begin + k] = scratch.sums[from];
            pairs[begin + k] = scratch.pairs[from];
        }
    }

    // Stable: equal sums stay in Pair order, as placed.
    void insertionSort(std::size_t begin, std::size_t end)
    {
        for (std::size_t i = begin + 1; i < end; ++i) {
            const double sum = sums[i];
            const Pair pair = pairs[i];
            std::size_t k = i;
            for (; k > begin && sums[k - 1] > sum; --k) {
                sums[k] = sums[k - 1];
                pairs[k] = pairs[k - 1];
            }
            sums[k] = sum;
            pairs[k] = pair;
        }
    }

    void sortByComparison(std::size_t begin, std::size_t end)
    {
        std::vector<std::pair<double, Pair>> entries;
        for (std::size_t i = begin; i < end; ++i) {
            entries.emplace_back(sums[i], pairs[i]);
        }
        std::sort(entries.begin(), entries.end());
        for (std::size_t i = begin; i < end; ++i) {
            std::tie(sums[i], pairs[i]) = entries[i - begin];
        }
    }

    // Eight cells per sum.
    void markOccupiedCells(std::uint64_t span)
    {
        m_cellShift = m_shift;
        while (m_cellShift > 0 && (span >> m_cellShift) < 8 * sums.size()) {
            --m_cellShift;
        }
        m_occupied.assign((span >> m_cellShift) / 8 + 1, 0);
        for (const double sum : sums) {
            const std::uint64_t cell = cellOf(sum);
            m_occupied[cell / 8] |= static_cast<std::uint8_t>(1u << (cell % 8));
        }
    }

    std::uint64_t cellOf(double value) const
    {
        return (bitsOf(value) - m_lowestBits) >> m_cellShift;
    }

    std::uint64_t m_lowestBits = 0;
    int m_shift = 0;
    int m_cellShift = 0;
    std::vector<std::uint32_t> m_bucketStarts;
    std::vector<std::uint8_t> m_occupied;
};

// The parts, and the two tables of all their pairs. The pair tables take nearly all the time and
// memory and only the search for four parts needs them: two and three parts are found without
// them when they are not built yet, so that a single call from a shell that is answered with three
// parts or fewer never builds them.
class PartTables
{
public:
    explicit PartTables(std::vector<Milliohms> ascendingValues) : values(std::move(ascendingValues))
    {
        for (const Milliohms value : values) {
            resistances.push_back(static_cast<double>(value));
            conductances.push_back(1.0 / static_cast<double>(value));
        }
        ascendingConductances.assign(conductances.rbegin(), conductances.rend());
    }

    // Safe from any thread; the first caller builds, the others wait for it.
    void preparePairs() const
    {
        std::call_once(m_pairsOnce, [this] {
            // The two tables are independent: on a second processor the wait halves.
            std::thread parallelTable([this] { m_parallel = PairTable(conductances); });
            m_series = PairTable(resistances);
            parallelTable.join();
            m_pairsReady.store(true, std::memory_order_release);
        });
    }
    bool pairsReady() const { return m_pairsReady.load(std::memory_order_acquire); }
    const PairTable &series() const { return m_series; } // sums of resistances
    const PairTable &parallel() const { return m_parallel; } // sums of conductances

    std::size_t bytes() const
    {
        const std::size_t parts = values.size() * (sizeof(Milliohms) + 3 * sizeof(double));
        return pairsReady() ? parts + m_series.bytes() + m_parallel.bytes() : parts;
    }

    std::vector<Milliohms> values; // ascending, distinct
    std::vector<double> resistances; // by part
    std::vector<double> conductances; // by part
    std::vector<double> ascendingConductances; // by rank in the conductance domain

private:
    mutable std::once_flag m_pairsOnce;
    mutable std::atomic<bool> m_pairsReady { false };
    mutable PairTable m_series;
    mutable PairTable m_parallel;
};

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
    const double *ranked; // x by rank: ranks order the parts by ascending x
    const PairTable *own; // sums of x
    const PairTable *other; // sums of y
    int size;

    int partAt(int rank) const { return inResistances ? rank : size - 1 - rank; }
    double xAt(int rank) const { return ranked[rank]; }
    // The first rank whose x is at least value.
    int rankFrom(double value) const
    {
        return static_cast<int>(std::lower_bound(ranked, ranked + size, value) - ranked);
    }
};

double reciprocalOrInfinity(double value)
{
    return value > 0 ? 1.0 / value : infinity;
}

// --- The search -----------------------------------------------------------------------------

class Search
{
public:
    Search(const PartTables &tables, std::vector<int> limits, const Fraction &target)
        : m_tables(tables)
        , m_limits(std::move(limits))
        , m_target(target)
        , m_t(approximately(target))
        , m_limited(std::any_of(
              m_limits.begin(), m_limits.end(), [](int limit) { return limit != unlimited; }))
    {
        const int size = static_cast<int>(tables.values.size());
        m_resistances = { true, tables.resistances.data(), tables.conductances.data(),
            tables.resistances.data(), &tables.series(), &tables.parallel(), size };
        m_conductances = { false, tables.conductances.data(), tables.resistances.data(),
            tables.ascendingConductances.data(), &tables.parallel(), &tables.series(), size };
    }

    std::optional<Candidate> best(int count)
    {
        // Nothing of the previous part count may take part in a near tie of this one.
        m_found = false;
        m_bestDistance = infinity;
        m_bestExact.reset();
        m_pairTables = m_tables.pairsReady();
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
        ++m_windowVersion;
        if (!m_found) {
            m_low = -infinity;
            m_high = infinity;
            m_lowConductance = 0;
            m_highConductance = infinity;
            return;
        }
        const double half = m_bestDistance + 2 * margin * (m_t + m_bestDistance);
        m_low = m_t - half;
        m_high = m_t + half;
        m_lowConductance = 1.0 / m_high;
        m_highConductance = reciprocalOrInfinity(m_low);
    }

    double low(const Domain &domain) const
    {
        return domain.inResistances ? m_low : m_lowConductance;
    }
    double high(const Domain &domain) const
    {
        return domain.inResistances ? m_high : m_highConductance;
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

    // Offers the entries of the table whose sum lies in [low, high], nearest to pivot first in
    // each direction, up to the first usable one in each direction.
    template<typename Pivot, typename Make>
    void scan(const PairTable &table, double low, double high, Pivot pivotOf, Make make)
    {
        // Rare and long: kept out of the way of the loops that call this with the tables.
        if (__builtin_expect(!m_pairTables, 0)) {
            scanPairs(&table == m_resistances.own ? m_resistances : m_conductances, low, high,
                pivotOf(), make);
            return;
        }
        if (!table.mayHoldBetween(low, high)) {
            return;
        }
        const std::vector<double> &sums = table.sums;
        const std::size_t size = table.size();
        const double pivot = pivotOf();
        const std::size_t first = table.firstNotBelow(low);
        if (first == size || sums[first] > high) {
            return;
        }
        const auto begin = sums.begin();
        const std::size_t end = std::upper_bound(begin + first, sums.end(), high) - begin;
        const std::size_t split = std::lower_bound(begin + first, begin + end, pivot) - begin;
        for (std::size_t i = split; i > first; --i) {
            if (offer(make(table.pairs[i - 1]))) {
                break;
            }
        }
        for (std::size_t i = split; i < end; ++i) {
            if (offer(make(table.pairs[i]))) {
                break;
            }
        }
    }

    // What scan offers, found among the pairs of parts without their table: the pair whose sum
    // is the largest below the pivot and the one whose sum is the smallest from the pivot on,
    // each within [low, high] and the first of its side that the stock allows, in the table's
    // order (equal sums by Pair). The larger part of either lies within an octave of the pivot,
    // so a binary search per larger part finds the other.
    template<typename Make>
    void scanPairs(const Domain &domain, double low, double high, double pivot, Make make)
    {
        const double *x = domain.ranked;
        const int size = domain.size;
        if (size == 0) {
            return;
        }
        const auto pairOf = [&](int rankI, int rankJ) {
            const int i = domain.partAt(rankI);
            const int j = domain.partAt(rankJ);
            return static_cast<Pair>(std::min(i, j) | (std::max(i, j) << 16));
        };
        const auto allowed = [&](Pair pair) { return withinStock(make(pair)); };
        // The first rank in [from, to) where the predicate, false and then true, holds.
        const auto firstWhere = [](int from, int to, auto predicate) {
            while (from < to) {
                const int middle = from + (to - from) / 2;
                if (predicate(middle)) {
                    to = middle;
                } else {
                    from = middle + 1;
                }
            }
            return from;
        };

        // Below: sum < pivot, sum <= high, sum >= low; the largest (sum, Pair).
        const auto fitsBelow = [&](double sum) { return sum < pivot && !(sum > high); };
        bool foundBelow = false;
        double belowSum = 0;
        Pair belowPair = 0;
        for (int j = firstWhere(0, size, [&](int r) { return !fitsBelow(x[0] + x[r]); }) - 1;
             j >= 0; --j) {
            const double xj = x[j];
            if (xj + xj < low || (foundBelow && xj + xj < belowSum)) {
                break;
            }
            int i = firstWhere(0, j + 1, [&](int r) { return !fitsBelow(x[r] + xj); }) - 1;
            for (; i >= 0 && !(x[i] + xj < low); --i) {
                const double sum = x[i] + xj;
                if (foundBelow && sum < belowSum) {
                    break;
                }
                const Pair pair = pairOf(i, j);
                if ((!foundBelow || sum > belowSum || pair > belowPair) && allowed(pair)) {
                    foundBelow = true;
                    belowSum = sum;
                    belowPair = pair;
                }
            }
        }

        // From the pivot on: sum >= pivot, sum >= low, sum <= high; the smallest (sum, Pair).
        const auto fitsAbove = [&](double sum) { return !(sum < pivot) && !(sum < low); };
        bool foundAbove = false;
        double aboveSum = 0;
        Pair abovePair = 0;
        for (int j = firstWhere(0, size, [&](int r) { return fitsAbove(x[r] + x[r]); }); j < size;
             ++j) {
            const double xj = x[j];
            if (x[0] + xj > high || (foundAbove && x[0] + xj > aboveSum)) {
                break;
            }
            for (int i = firstWhere(0, j + 1, [&](int r) { return fitsAbove(x[r] + xj); });
                 i <= j && !(x[i] + xj > high); ++i) {
                const double sum = x[i] + xj;
                if (foundAbove && sum > aboveSum) {
                    break;
                }
                const Pair pair = pairOf(i, j);
                if ((!foundAbove || sum < aboveSum || pair < abovePair) && allowed(pair)) {
                    foundAbove = true;
                    aboveSum = sum;
                    abovePair = pair;
                }
            }
        }

        if (foundBelow) {
            offer(make(belowPair));
        }
        if (foundAbove) {
            offer(make(abovePair));
        }
    }

    static Candidate candidate(const Domain &domain, Form form, int count, std::array<int, 4> parts)
    {
        return { form, domain.inResistances, parts, count };
    }

    // --- Two parts: a∘b ---

    void searchTwo(const Domain &domain)
    {
        scan(
            *domain.own, low(domain), high(domain), [&] { return pivot(domain); },
            [&](Pair p) {
                return candidate(domain, Form::Two, 2, { firstOf(p), secondOf(p) });
            });
    }

    // --- Three parts ---

    // a∘b∘c with c the largest: c is at least a third of the whole.
    void searchThree(const Domain &domain)
    {
        for (int rank = domain.rankFrom(high(domain)) - 1;
             rank >= 0 && domain.xAt(rank) >= low(domain) / 3; --rank) {
            const double xc = domain.xAt(rank);
            if (xc > high(domain)) {
                rank = domain.rankFrom(high(domain));
                continue;
            }
            const int c = domain.partAt(rank);
            if (!usable(c)) {
                continue;
            }
            scan(
                *domain.own, low(domain) - xc, high(domain) - xc,
                [&] { return pivot(domain) - xc; },
                [&](Pair p) {
                    return candidate(domain, Form::Three, 3, { firstOf(p), secondOf(p), c });
                });
        }
    }

    // a∘(b•c): for each a, the pair's y-sum is the reciprocal of what a leaves.
    void searchOneAndCrossPair(const Domain &domain)
    {
        for (int rank = 0; rank < domain.size && domain.xAt(rank) < high(domain); ++rank) {
            const int a = domain.partAt(rank);
            if (!usable(a)) {
                continue;
            }
            const double xa = domain.x[a];
            scan(
                *domain.other, 1.0 / (high(domain) - xa), reciprocalOrInfinity(low(domain) - xa),
                [&] { return reciprocalOrInfinity(pivot(domain) - xa); },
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
        const PairTable &table = *domain.own;
        const std::vector<double> &sums = table.sums;
        const std::size_t middle = table.firstNotBelow(pivot(domain) / 2);
        const auto lookUp = [&](std::size_t outer) {
            const Pair pair = table.pairs[outer];
            const double s = sums[outer];
            const double smaller = std::min(domain.x[firstOf(pair)], domain.x[secondOf(pair)]);
            if (low(domain) - s > 2 * smaller || !usable(pair)) {
                return;
            }
            scan(
                table, low(domain) - s, std::min(high(domain) - s, 2 * smaller),
                [&] { return pivot(domain) - s; },
                [&](Pair p) {
                    return candidate(domain, Form::Four, 4,
                        { firstOf(p), secondOf(p), firstOf(pair), secondOf(pair) });
                });
        };
        for (std::size_t i = middle; i < table.size() && sums[i] <= high(domain); ++i) {
            lookUp(i);
        }
        for (std::size_t i = middle; i > 0 && sums[i - 1] >= low(domain) / 2; --i) {
            lookUp(i - 1);
        }
    }

    // a∘b∘(c•d) = s + 1/σ: either s or 1/σ is at least half the whole.
    void searchPairAndCrossPair(const Domain &domain)
    {
        const PairTable &own = *domain.own;
        const PairTable &other = *domain.other;
        const auto make = [&](Pair sumPair, Pair crossPair) {
            return candidate(domain, Form::PairAndCrossPair, 4,
                { firstOf(sumPair), secondOf(sumPair), firstOf(crossPair), secondOf(crossPair) });
        };

        for (std::size_t i = own.firstNotBelow(low(domain) / 2);
             i < own.size() && own.sums[i] <= high(domain); ++i) {
            const Pair outer = own.pairs[i];
            if (!usable(outer)) {
                continue;
            }
            const double s = own.sums[i];
            scan(
                other, 1.0 / (high(domain) - s), reciprocalOrInfinity(low(domain) - s),
                [&] { return reciprocalOrInfinity(pivot(domain) - s); },
                [&](Pair p) { return make(outer, p); });
        }

        forEachLargerCrossPair(domain, [&](Pair outer, double z) {
            scan(
                own, low(domain) - z, high(domain) - z, [&] { return pivot(domain) - z; },
                [&](Pair p) { return make(p, outer); });
        });
    }

    // (a•b)∘(c•d) = 1/σ + 1/ρ with 1/σ the larger half.
    void searchCrossPairs(const Domain &domain)
    {
        forEachLargerCrossPair(domain, [&](Pair outer, double z) {
            scan(
                *domain.other, 1.0 / (high(domain) - z), reciprocalOrInfinity(low(domain) - z),
                [&] { return reciprocalOrInfinity(pivot(domain) - z); },
                [&](Pair p) {
                    return candidate(domain, Form::CrossPairs, 4,
                        { firstOf(outer), secondOf(outer), firstOf(p), secondOf(p) });
                });
        });
    }

    // Every usable pair c•d of the other table whose value z = 1/σ could be the larger half of
    // the window, with z: the other half is then found by one scan.
    template<typename Visit> void forEachLargerCrossPair(const Domain &domain, Visit visit)
    {
        const PairTable &other = *domain.other;
        for (std::size_t i = other.firstNotBelow(1.0 / high(domain));
             i < other.size() && other.sums[i] <= 2 * reciprocalOrInfinity(low(domain)); ++i) {
            if (usable(other.pairs[i])) {
                visit(other.pairs[i], 1.0 / other.sums[i]);
            }
        }
    }

    // What a part a leaves of the window, as reciprocals: 1 / (low − x_a) and 1 / (high − x_a),
    // by rank; kept until the window moves.
    struct Reciprocals
    {
        std::vector<double> low;
        std::vector<double> high;
        int version = -1;
    };

    const Reciprocals &reciprocals(const Domain &domain)
    {
        Reciprocals &kept = m_reciprocals[domain.inResistances ? 0 : 1];
        if (kept.version != m_windowVersion) {
            kept.low.resize(static_cast<std::size_t>(domain.size));
            kept.high.resize(static_cast<std::size_t>(domain.size));
            for (int rank = 0; rank < domain.size; ++rank) {
                kept.low[rank] = reciprocalOrInfinity(low(domain) - domain.xAt(rank));
                kept.high[rank] = reciprocalOrInfinity(high(domain) - domain.xAt(rank));
            }
            kept.version = m_windowVersion;
        }
        return kept;
    }

    // a∘(b•c•d) with b the largest in y: z = 1/(y_b + y_c + y_d) lies between x_b / 3 and x_b,
    // and y_c + y_d = 1/z − y_b at most 2 y_b.
    void searchOneAndCrossThree(const Domain &domain)
    {
        const PairTable &table = *domain.other;
        for (int rankB = 0; rankB < domain.size && domain.xAt(rankB) <= 3 * high(domain); ++rankB) {
            const int b = domain.partAt(rankB);
            if (!usable(b)) {
                continue;
            }
            const Reciprocals &left = reciprocals(domain);
            const double xb = domain.x[b];
            const double yb = domain.y[b];
            const double highestA = high(domain) - xb / 3;
            for (int rankA = domain.rankFrom(low(domain) - xb);
                 rankA < domain.size && domain.xAt(rankA) <= highestA; ++rankA) {
                const int a = domain.partAt(rankA);
                if (!usable(a)) {
                    continue;
                }
                scan(
                    table, left.high[rankA] - yb, std::min(left.low[rankA] - yb, 2 * yb),
                    [&] { return reciprocalOrInfinity(pivot(domain) - domain.x[a]) - yb; },
                    [&](Pair p) {
                        return candidate(
                            domain, Form::OneAndCrossThree, 4, { a, b, firstOf(p), secondOf(p) });
                    });
            }
        }
    }

    // a∘(b•(c∘d)): z = 1/(y_b + 1/s) lies below x_b, so s = 1/(1/z − y_b). The hot loop, over
    // pairs of parts (a, b): two divisions and one bit of the table's occupancy each.
    void searchOneAndCrossOneAndPair(const Domain &domain)
    {
        const PairTable &table = *domain.own;
        const auto sumFor
            = [](double reciprocal) { return reciprocal > 0 ? 1.0 / reciprocal : infinity; };
        for (int rankB = 0; rankB < domain.size; ++rankB) {
            const int b = domain.partAt(rankB);
            if (!usable(b)) {
                continue;
            }
            const Reciprocals &left = reciprocals(domain);
            const double yb = domain.y[b];
            const double highestA = high(domain);
            for (int rankA = domain.rankFrom(low(domain) - domain.x[b]);
                 rankA < domain.size && domain.xAt(rankA) < highestA; ++rankA) {
                const double lowestReciprocal = left.low[rankA] - yb;
                if (lowestReciprocal <= 0) {
                    continue; // what a leaves reaches x_b: no s is large enough
                }
                const int a = domain.partAt(rankA);
                if (!usable(a)) {
                    continue;
                }
                scan(
                    table, 1.0 / lowestReciprocal, sumFor(left.high[rankA] - yb),
                    [&] { return sumFor(reciprocalOrInfinity(pivot(domain) - domain.x[a]) - yb); },
                    [&](Pair p) {
                        return candidate(domain, Form::OneAndCrossOneAndPair, 4,
                            { a, b, firstOf(p), secondOf(p) });
                    });
            }
        }
    }

    const PartTables &m_tables;
    bool m_pairTables = false; // whether this search uses the pair tables, fixed per part count
    std::vector<int> m_limits; // by part; unlimited or how many one network may use
    Fraction m_target;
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
    double m_lowConductance = 0;
    double m_highConductance = infinity;
    int m_windowVersion = 0;
    Reciprocals m_reciprocals[2];
};

// --- Results --------------------------------------------------------------------------------

Fraction scaled(const Fraction &value, std::uint64_t numerator, std::uint64_t denominator)
{
    return { value.numerator * WideUnsigned(numerator),
        value.denominator * WideUnsigned(denominator) };
}

CombinedNetwork resultOf(Network network, const Fraction &target, int toleranceHundredths)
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

// A part more is worth it only for a value strictly closer, and only while none so far is close
// enough: each line comes closer than the one above, so the last is the one to beat.
void addToRanked(
    Combination &combination, const CombinedNetwork &best, const CombineOptions &options)
{
    if (!combination.ranked.empty()) {
        const RelativeDeviation &above = combination.ranked.back().deviation;
        if (closeEnough(above, options.closeEnoughMillionths)
            || compare(best.deviation.magnitude, above.magnitude) >= 0) {
            return;
        }
    }
    combination.ranked.push_back(best);
}

Combination combine(const PartTables &tables, std::vector<int> limits, const Fraction &target,
    const CombineOptions &options)
{
    Combination combination;
    if (target.numerator.isZero() || tables.values.empty()) {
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
        if (count == 4) {
            tables.preparePairs();
        }
        if (const std::optional<Candidate> best = search.best(count)) {
            combination.best[count - 2]
                = resultOf(treeOf(*best, tables.values), target, options.toleranceHundredths);
            addToRanked(combination, *combination.best[count - 2], options);
        }
        if (!options.everyPartCount && !combination.ranked.empty()
            && closeEnough(combination.ranked.back().deviation, options.closeEnoughMillionths)) {
            break;
        }
    }
    return combination;
}

// --- Tables kept for the process ------------------------------------------------------------

KeptTables<PartTables> &keptTables()
{
    static KeptTables<PartTables> kept;
    return kept;
}

const PartTables &seriesTables(Series series, const DecadeRange &range)
{
    return keptTables().of(series, range);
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
    const Fraction &target, Series series, const CombineOptions &options, const DecadeRange &range)
{
    const PartTables &tables = seriesTables(series, range);
    return combine(tables, std::vector<int>(tables.values.size(), unlimited), target, options);
}

Combination combineFromStock(
    const Fraction &target, const std::vector<StockItem> &stock, const CombineOptions &options)
{
    // No network uses more of one value than it has parts: counts saturate there, so that any
    // number of lines adds up without overflow.
    const auto saturated
        = [](std::int64_t count) { return static_cast<int>(std::min<std::int64_t>(count, 4)); };
    std::map<Milliohms, int> counts;
    for (const StockItem &item : stock) {
        if (item.value <= 0 || (item.count && *item.count <= 0)) {
            continue;
        }
        const int count = item.count ? saturated(*item.count) : unlimited;
        const auto [entry, added] = counts.emplace(item.value, count);
        if (!added && entry->second != unlimited) {
            entry->second
                = item.count ? saturated(std::int64_t { entry->second } + count) : unlimited;
        }
    }
    if (counts.size() > largestStock) {
        return {};
    }
    std::vector<Milliohms> values;
    std::vector<int> limits;
    for (const auto &[value, count] : counts) {
        values.push_back(value);
        limits.push_back(count);
    }
    const PartTables tables(std::move(values));
    return combine(tables, std::move(limits), target, options);
}

void prepareSeries(Series series, const DecadeRange &range)
{
    seriesTables(series, range).preparePairs();
}

std::size_t preparedTablesBytes()
{
    return keptTables().bytes();
}

} // namespace resistor
