// Pair selection: which pair the question window shows next.
//
// Four selection modes, chosen by the deck settings: all pairs equally often (numerical or random
// order, continuously or one pass at a time), priority pairs from the list, from a range, and from
// the learning history. BuildSelectionLists gathers the candidates of the current mode;
// SelectNextPair draws from them with RandomIndex and leaves the choice in CurrentPair, or ends the
// run through the host's close-deck command when the user declines to go through the deck again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "deck/cardwise_host.h"

namespace cw {

// Refills the selection lists of the current mode, in ascending pair order.
void BuildSelectionLists();

// Chooses the next pair. On return CurrentPair names it (1..PairCount), or the run has ended
// (SessionActive = 0, then host.CloseDeck()). Callers show the question window only while
// SessionActive is still set and touch no pair data otherwise.
void SelectNextPair(CardwiseHost& host);

// The two-class draw for a draw r in 1..100: true for class A (countA pairs of weight weightA),
// false for class B. A is drawn when r * d <= 100 * a with a = countA * weightA, d = a + b; a class
// without pairs is never drawn while the other has pairs. Weights below 0 count as 0, and when
// every pair weighs 0 each pair counts once.
bool DrawsFirstOfTwo(int32_t r, int32_t countA, int32_t weightA, int32_t countB, int32_t weightB);

// The three-class draw of the history mode for a draw r in 1..100: 0 unlearned, 1 short term,
// 2 long term, by the same rule over three classes (empty classes are never drawn).
int DrawOfThree(int32_t r, int32_t unlearnedCount, int32_t unlearnedWeight, int32_t shortCount,
                int32_t shortWeight, int32_t longCount, int32_t longWeight);

// The texts of the two boxes that selection shows.
std::string ContinuationText(const std::string& deckFileName);  // cut at 100 characters
std::string NoEnabledPairsText();

namespace test {
// Replaces the source of every draw (RandomIndex(n, ShuffleInit)) by a function of the bound n;
// nullptr restores RandomIndex.
void SetDrawSource(std::function<int32_t(int32_t)> source);
}  // namespace test

}  // namespace cw
