/*
 * Turns the text of the bat, enemy, mission and sweat tables into rows of typed data. The public
 * parsers each give ParseTable a function that reads one row; ParseTable splits the text, wraps
 * each line in a RowReader and stops at the first bad row. RowReader keeps its first failure and
 * goes quiet afterwards, so a row function can read all its cells and ask ok() once at the end.
 * Need must succeed before a cell is read, because the cells are indexed without a bounds check.
 */
#include "state/master_table_parser.h"

#include "state/csv_text.h"

namespace game {

namespace {

// Reads cells of one row, remembering the first failure.
class RowReader {
  public:
    // The cells are views into the table's text, which must outlive the reader. Text makes a copy
    // for that reason.
    RowReader(std::vector<std::string_view> cells) : cells_(std::move(cells)) {}

    // More cells than `count` are accepted, and the extra ones are ignored.
    bool Need(size_t count) {
        if (cells_.size() < count)
            Fail("has " + std::to_string(cells_.size()) + " cells of " + std::to_string(count));
        return ok_;
    }
    // After a failure this returns 0 without looking at the cell, so its results count only while
    // ok() is true.
    int Whole(size_t i) {
        int v = 0;
        if (ok_ && !CsvText::ParseWhole(cells_[i], v)) Fail(CellError(i, "a whole number"));
        return v;
    }
    float Decimal(size_t i) {
        float v = 0;
        if (ok_ && !CsvText::ParseDecimal(cells_[i], v)) Fail(CellError(i, "a decimal number"));
        return v;
    }
    std::vector<int> Wholes(size_t first, size_t count) {
        std::vector<int> v;
        for (size_t i = 0; i < count; ++i) v.push_back(Whole(first + i));
        return v;
    }
    std::vector<float> Decimals(size_t first, size_t count) {
        std::vector<float> v;
        for (size_t i = 0; i < count; ++i) v.push_back(Decimal(first + i));
        return v;
    }
    std::string Text(size_t i) const { return std::string(cells_[i]); }
    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

  private:
    std::string CellError(size_t i, const char* what) const {
        return "cell " + std::to_string(i) + " \"" + std::string(cells_[i]) + "\" is not " + what;
    }
    void Fail(std::string why) {
        // Later failures are dropped, so the message names the first bad cell of the row.
        if (!ok_) return;
        ok_ = false;
        why_ = std::move(why);
    }
    std::vector<std::string_view> cells_;
    bool ok_ = true;
    std::string why_;
};

template <class Row, class ParseRow>
bool ParseTable(std::string_view text, bool hasHeader, size_t minRows, std::vector<Row>& rows,
                std::string& error, ParseRow parseRow) {
    auto lines = CsvText::SplitLines(text);
    size_t first = hasHeader ? 1 : 0;
    for (size_t i = first; i < lines.size(); ++i) {
        RowReader r(CsvText::SplitCells(lines[i]));
        Row row;
        if (!parseRow(r, row) || !r.ok()) {
            // Rows are numbered from 1 without the header: with a header, the second line of the
            // text is row 1.
            error = "row " + std::to_string(i - first + 1) + " " + r.why();
            return false;
        }
        rows.push_back(std::move(row));
    }
    // Counts everything in `rows`, which is not cleared here, so callers should pass an empty
    // vector.
    if (rows.size() < minRows) {
        error = "has " + std::to_string(rows.size()) + " rows, needs " + std::to_string(minRows);
        return false;
    }
    return true;
}

}  // namespace

bool MasterTableParser::ParseBat(std::string_view text, std::vector<BatMasterData>& rows,
                                 std::string& error) {
    return ParseTable(text, true, kBatRows, rows, error, [](RowReader& r, BatMasterData& row) {
        // Three lists of 10 start at cells 3, 13 and 23, and three lists of 9 at cells 35, 44 and
        // 53; the last ends at cell 61, hence 62.
        if (!r.Need(62)) return false;
        // Cells are read into locals in column order because the evaluation order of function
        // arguments is unspecified, and the first failure is the one reported.
        int id = r.Whole(0);
        int price = r.Whole(2);
        auto hp = r.Wholes(3, 10);
        auto str = r.Wholes(13, 10);
        auto cri = r.Decimals(23, 10);
        int criLength = r.Whole(33);
        int skill = r.Whole(34);
        auto hpCost = r.Wholes(35, 9);
        auto strCost = r.Wholes(44, 9);
        auto criCost = r.Wholes(53, 9);
        row.SetBatMasterData(id, r.Text(1), price, hp, str, cri, criLength, skill, hpCost, strCost,
                             criCost);
        return r.ok();
    });
}

bool MasterTableParser::ParseEnemy(std::string_view text, std::vector<EnemyMasterData>& rows,
                                   std::string& error) {
    return ParseTable(text, true, kEnemyRows, rows, error, [](RowReader& r, EnemyMasterData& row) {
        // The last list takes cells 16 to 19, which makes 20 cells.
        if (!r.Need(20)) return false;
        int id = r.Whole(0);
        auto damage = r.Wholes(2, 8);
        int all = r.Whole(10);
        auto hp = r.Wholes(11, 4);
        float coin = r.Decimal(15);
        auto xp = r.Wholes(16, 4);
        row.SetEnemyMasterData(id, r.Text(1), damage, all, hp, coin, xp);
        return r.ok();
    });
}

bool MasterTableParser::ParseMission(std::string_view text, std::vector<MissionMasterData>& rows,
                                     std::string& error) {
    // With a minimum of 0 rows, a table holding only its header is accepted. The kind in cell 1 is
    // stored as it stands, without a check.
    return ParseTable(text, true, 0, rows, error, [](RowReader& r, MissionMasterData& row) {
        if (!r.Need(3)) return false;
        int star = r.Whole(0);
        int value = r.Whole(2);
        row.SetMissionMasterData(star, r.Text(1), value);
        return r.ok();
    });
}

bool MasterTableParser::ParseSweat(std::string_view text, std::vector<SweatMasterData>& rows,
                                   std::string& error) {
    // This table has no header, so its first line is already data and row numbers match line
    // numbers.
    return ParseTable(text, false, kSweatRows, rows, error, [](RowReader& r, SweatMasterData& row) {
        if (!r.Need(2)) return false;
        int sweat = r.Whole(0);
        int coin = r.Whole(1);
        row.SetSweatMasterData(sweat, coin);
        return r.ok();
    });
}

}  // namespace game
