// Answer recording and the learning stages.
//
// Each recorded answer counts in the session counters and in the pair's history counters (which
// stop at the widths of their fields in the deck data file). In the learning-history mode a pair
// moves from unlearned to short-term learned after enough correct answers in one day, from short
// term to long term after enough such days, and back to unlearned on any wrong answer. The "/H"
// switch (PromotionsBlocked) holds promotions and the counting of days back, never a demotion.
#pragma once

namespace cw {

// Records the grade of the answer to CurrentPair: the one entry of the study run, which decides
// whether a step's grade is recorded at all (study/study_run.h).
void RecordAnswer(bool correct);
// Records a correct answer for CurrentPair.
void RecordCorrectAnswer();
// Records an incorrect answer for CurrentPair.
void RecordIncorrectAnswer();

}  // namespace cw
