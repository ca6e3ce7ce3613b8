#include <climits>
#include <cstdint>
#include <set>
#include <string_view>
#include <variant>

#include "platform/core/trace.h"
#include "state/saved_key.h"
#include "state_fixture.h"

namespace game::test {
namespace {

using sb::Prefs;

// Every saved number goes through the one loader and the one writer its key describes.
class SavedKeyTable : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        sb::trace::SetObserver([this](std::string_view event, std::span<const sb::TraceField> f) {
            if (event != "repair") return;
            for (const auto& field : f)
                if (field.key == "key") repaired.push_back(std::get<std::string>(field.value));
        });
    }
    void TearDown() override {
        sb::trace::SetObserver(nullptr);
        StateTest::TearDown();
    }
    int Reload(int GameData::*field) {
        Load();
        return d().*field;
    }
    std::vector<std::string> repaired;
};

TEST_F(SavedKeyTable, NoKeyOrFieldIsSavedTwice) {
    std::set<std::string> keys;
    for (const SavedKey& k : SavedKeys()) {
        EXPECT_TRUE(keys.insert(k.key).second) << k.key;
        EXPECT_EQ(SavedKeyOf(k.field), &k) << k.key << " shares its field";
    }
    EXPECT_EQ(SavedKeyOf(&GameData::starAllNum), nullptr) << "a sum of other keys";
}

// A number reads its default when missing, keeps a value at either end of its range, reads a
// value past an end as its repair says (once, traced), and a set value comes back at the next load.
TEST_F(SavedKeyTable, EachNumberRoundTripsWithItsDefaultRangeAndRepair) {
    for (const SavedKey& k : SavedKeys()) {
        const auto* p = std::get_if<int GameData::*>(&k.field);
        if (!p) continue;
        const auto field = *p;
        SCOPED_TRACE(k.key);
        Prefs::DeleteAll();
        EXPECT_EQ(Reload(field), k.Default());
        if (k.repair == Repair::kNotRead) {
            gm->SetSaved(field, k.Default() + 1);
            EXPECT_EQ(Prefs::GetInt(k.key, -1), k.Default() + 1);
            EXPECT_EQ(Reload(field), k.Default());
            continue;
        }
        for (int end : {k.lo, k.hi}) {
            gm->SetSaved(field, end);
            EXPECT_EQ(Reload(field), end);
        }
        struct Past {
            bool exists;
            std::int64_t saved;
            int reads;
        };
        const Past past[] = {
            {k.lo > INT_MIN, std::int64_t{k.lo} - 1,
             k.repair == Repair::kNearest     ? k.lo
             : k.repair == Repair::kZeroSaved ? 0
                                              : k.Default()},
            {k.hi < INT_MAX, std::int64_t{k.hi} + 1,
             k.repair == Repair::kNearest ? k.hi : k.Default()},
        };
        for (const Past& c : past) {
            if (!c.exists) continue;
            SCOPED_TRACE(c.saved);
            repaired.clear();
            Prefs::SetInt(k.key, static_cast<int>(c.saved));
            EXPECT_EQ(Reload(field), c.reads);
            EXPECT_EQ(repaired, std::vector<std::string>{k.key});
            if (k.repair == Repair::kZeroSaved) {
                EXPECT_EQ(Prefs::GetInt(k.key, -1), 0) << "the repair is saved";
            }
        }
    }
}

// Texts and lists come back as they were set, a list entry at the top of its range included.
TEST_F(SavedKeyTable, TextsAndListsRoundTrip) {
    Load();
    for (const SavedKey& k : SavedKeys()) {
        SCOPED_TRACE(k.key);
        if (auto* t = std::get_if<std::string GameData::*>(&k.field)) {
            const std::string value = sb::Clock::FormatIso(sb::Clock::Now() - 3600);
            gm->SetSaved(*t, value);
            Load();
            EXPECT_EQ(d().**t, value);
        } else if (auto* l = std::get_if<std::vector<int> GameData::*>(&k.field)) {
            auto value = d().**l;  // the default, already whole
            ASSERT_FALSE(value.empty());
            value.back() =
                k.repair == Repair::kEntries || k.repair == Repair::kScores ? k.hi : value.back();
            gm->SetSaved(*l, value);
            Load();
            EXPECT_EQ(d().**l, value);
        }
    }
}

}  // namespace
}  // namespace game::test
