#pragma once

// The search behind divide (dividers.h): one set of parts with the table of their pairs, the
// parts of the fixed legs, and the exact best divider of a number of parts made of them.
//
//   parts --DividerTables--> values as doubles, table of pairs (built once four parts are wanted)
//         --partsOf(limits, fixed legs)--> DividerParts --bestDivider(count)--> Divider

#include "dividers.h"
#include "pair_table.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace resistor {

// The parts, ascending and distinct, and the table of their pairs, built on first use.
class DividerTables
{
public:
    explicit DividerTables(std::vector<Milliohms> ascendingValues);

    // Safe from any thread; the first caller builds, the others wait for it.
    const PairTable &pairs() const;
    bool pairsReady() const { return m_pairsReady.load(std::memory_order_acquire); }
    std::size_t bytes() const;

    std::vector<Milliohms> values;
    std::vector<double> doubles;

private:
    mutable std::once_flag m_pairsOnce;
    mutable std::atomic<bool> m_pairsReady { false };
    mutable std::unique_ptr<PairTable> m_pairs;
};

// What both searches need: the parts the tables hold, then the fixed legs' parts after them.
struct DividerParts
{
    const DividerTables &tables;
    std::vector<Milliohms> values; // the tables' parts, then the fixed ones
    std::vector<double> doubles;
    std::vector<int> limits; // by part: unlimited, or how many both legs may use together
    std::optional<int> fixedUpper; // index of R1's part
    std::optional<int> fixedLower;
};

// The tables' parts with their limits, then the fixed legs' parts.
DividerParts partsOf(
    const DividerTables &tables, std::vector<int> limits, const DividerOptions &options);

// The divider of count parts in all (2 … 4) closest to the wanted R1 / R2 within the range of
// totals, the stock allowing; among equals the one whose total lies nearest the middle of the
// range. None when nothing fits.
std::optional<Divider> bestDivider(DividerKind kind, const Fraction &wanted,
    const DividerOptions &options, const DividerParts &parts, int count);

} // namespace resistor
