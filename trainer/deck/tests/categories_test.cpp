// The distinct categories of the open deck, as the range and history dialogs list them and the
// statistics window counts them.
#include <string>
#include <vector>

#include "trainer/deck_fixture.h"

namespace {

class Categories : public DeckTest {
 protected:
  // A deck whose pair n (1-based) has categories[n - 1] ("" for none).
  void loadWith(const std::vector<std::string>& categories) {
    std::string text = "[Cardwise]\r\n";
    for (size_t i = 0; i < categories.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      const std::string tag = categories[i].empty() ? "" : "<NAM>" + categories[i] + "%";
      text += "Q" + n + "=" + tag + "Question " + n + "\r\nA" + n + "=Answer " + n + "\r\n";
    }
    write("CATS.CWS", text);
    load("CATS.CWS");
  }
};

TEST_F(Categories, FirstAppearanceOrderExactCaseNoneLeftOut) {
  loadWith({"Verb", "", "Noun", "verb", "Verb", "", "Noun", "Adjective"});
  EXPECT_EQ(cw::DistinctCategories(), (std::vector<std::string>{"Verb", "Noun", "verb", "Adjective"}));
}

TEST_F(Categories, NoCategoriesGiveAnEmptyList) {
  loadWith({"", "", ""});
  EXPECT_TRUE(cw::DistinctCategories().empty());
  cw::FreeDeck();
  EXPECT_TRUE(cw::DistinctCategories().empty());  // no deck: nothing to read
}

TEST_F(Categories, FortyCategoriesAreAllListed) {
  std::vector<std::string> names;
  for (int i = 1; i <= 40; ++i) names.push_back("Topic" + std::to_string(i));
  std::vector<std::string> pairs = names;
  pairs.insert(pairs.end(), names.rbegin(), names.rend());  // each twice
  loadWith(pairs);
  EXPECT_EQ(cw::DistinctCategories(), names);
}

}  // namespace
