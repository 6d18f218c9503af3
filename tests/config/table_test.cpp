#include <gmock/gmock.h>

#include <cstring>

#include "config/conf_fact.h"
#include "config/config_util.h"
#include "config/read_stream.h"
#include "config/table_writer.h"
#include "config/tables/conf_add_team.h"
#include "config/tables/conf_alliance_rank.h"
#include "config/tables/conf_championship.h"
#include "config/tables/conf_chapter_info.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_item_drop.h"
#include "config/tables/conf_key.h"
#include "engine/base/log.h"
#include "tests/support/log_check.h"
#include "tests/support/sample_tables.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The rows (1, 100) and (2, 200), spelled out so that reader and writer cannot err together: as
// files made elsewhere carry them, and as this client writes them, with its directory after the
// rows (each key less the one before, and the row's size), where the rows end, and its last word.
const std::string kAddTeamRows = "\1\0\0\0\x64\0\0\0"s + "\2\0\0\0\xC8\0\0\0"s;
const std::string kPlainAddTeam = "\2\0\0\0\7\0AddTeam\2\0\2\0\0\0"s + kAddTeamRows;
const std::string kAddTeam = "\3\0\0\0\7\0AddTeam\2\0\2\0\0\0"s + kAddTeamRows +
                             "\1\0\0\0\x08\0\0\0"s + "\1\0\0\0\x08\0\0\0"s + "\x23\0\0\0Directry"s;
// The row ("A", "b"), whose texts are each followed by a NUL, as this client writes it and as it
// once did, without a directory; and the same as files made elsewhere carry it, with another
// first word and no NULs.
const std::string kConstants =
    "\3\0\0\0\x09\0Constants\2\0\1\0\0\0\1\0A\0\1\0b\0"s + "\0\0\0\0\x08\0\0\0\x1D\0\0\0Directry"s;
const std::string kEndedConstants = "\2\0\0\0\x09\0Constants\2\0\1\0\0\0\1\0A\0\1\0b\0"s;
const std::string kUnendedConstants = "\1\0\0\0\x09\0Constants\2\0\1\0\0\0\1\0A\1\0b"s;
constexpr std::size_t kAddTeamColumnCountAt = 13;
constexpr std::size_t kAddTeamRowCountAt = 15;

// A file as this client writes it, made into one as it once wrote it: the directory taken off.
std::string WithoutDirectory(std::string file, std::size_t rows) {
  file[0] = kEndedTextsWord;
  file.resize(file.size() - rows * kDirectoryEntrySize - kDirectoryTailSize);
  return file;
}

class ConfigTable : public testing::Test {
 protected:
  ConfigTable() {
    ConfigUtil::SetSource([this](const std::string& path) -> TableFile {
      const auto file = files_.find(path.substr(path.find('/') + 1));
      return file == files_.end() ? TableFile{{}, TableFile::kNotFound} : file->second;
    });
  }

  template <class Conf>
  ByteBuffer& Serve(std::string_view csv, int segment = 0) {
    const CsvFile file = ParseCsv(csv, "rows.csv");
    TableFile& served = files_[Conf::kSchema.FileName(segment)];
    return served.data.emplace(EncodeTable(Conf::kSchema, {&file, 1}, segment));
  }

  std::map<std::string, TableFile> files_;
  std::vector<std::string> warnings_;
  LogSink sink_{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings_.emplace_back(line);
  }};
};

TEST_F(ConfigTable, ReadsAndWritesTheFileLayout) {
  EXPECT_EQ(Serve<ConfAddTeam>("sn,addPrice\n1,100\n2,200"), kAddTeam);
  ConfAddTeam::Init();
  EXPECT_EQ(ConfAddTeam::Get(2)->addPrice, 200);
  ConfAddTeam::Clear();
  files_["AddTeam.bytes"] = {kPlainAddTeam + "trailing bytes"};
  ConfAddTeam::Init();
  EXPECT_TRUE(ConfAddTeam::resLoaded());
  EXPECT_EQ(ConfAddTeam::array().size(), 2U);
  EXPECT_EQ(ConfAddTeam::Get(2)->addPrice, 200);
  EXPECT_FALSE(ConfAddTeam::Get(3));
  EXPECT_THROW(ConfAddTeam::array()[2], std::out_of_range);

  EXPECT_EQ(Serve<ConfConstants>("sn,value\nA,b"), kConstants);
  ConfConstants::Init();
  EXPECT_EQ(ConfConstants::Get("A")->value, "b");
  for (const std::string& file : {kEndedConstants, kUnendedConstants}) {
    ConfConstants::Clear();
    files_["Constants.bytes"] = {file};
    ConfConstants::Init();
    EXPECT_EQ(ConfConstants::Get("A")->value, "b");
    EXPECT_EQ(ConfConstants::Get("A")->value.c_str()[1], '\0');
  }

  // A text that should be ended and is not, as when the two kinds of file are mixed up.
  ConfConstants::Clear();
  std::string unended = kEndedConstants;
  unended[unended.size() - 1] = 'x';
  files_["Constants.bytes"] = {unended};
  EXPECT_THROW(ConfConstants::Init(), std::out_of_range);
  EXPECT_FALSE(ConfConstants::resLoaded());

  // A count past the signed 16 bits of the format, with the bytes and the NUL that it asks for:
  // the word before the text would say that the table's file owns it.
  std::string owned_word = "\2\0\0\0\x09\0Constants\2\0\1\0\0\0\1\0A\0\x01\x80"s;
  owned_word += std::string(0x8001, 'b') + '\0';
  files_["Constants.bytes"] = {owned_word};
  EXPECT_THROW(ConfConstants::Init(), std::out_of_range);
  EXPECT_FALSE(ConfConstants::resLoaded());
}

TEST_F(ConfigTable, EveryColumnTypeSurvivesTheTrip) {
  SetRows<ConfChampionship>("rewardStageIcon,sn,isStageReward,taskID\na||b\\nc,-7,true,3|-4\n,0");
  SetRows<ConfChapterInfo>("sn,backPngScale,xPos\n1,0.1,1.5|-2");
  SetRows<ConfAllianceRank>("sn,Permission\n1,1099511627784");
  EXPECT_TRUE(ConfChampionship::Get(-7)->isStageReward);
  EXPECT_THAT(ConfChampionship::Get(-7)->taskID, ElementsAre(3, -4));
  EXPECT_THAT(ConfChampionship::Get(-7)->rewardStageIcon, ElementsAre("a", "", "b\nc"));
  EXPECT_THAT(ConfChampionship::Get(0)->rewardStageIcon, IsEmpty());
  EXPECT_EQ(ConfChapterInfo::Get(1)->backPngScale, 0.1F);
  EXPECT_THAT(ConfChapterInfo::Get(1)->xPos, ElementsAre(1.5F, -2.0F));
  EXPECT_EQ(ConfAllianceRank::Get(1)->Permission, 1099511627784);
}

TEST_F(ConfigTable, TextsAreUnescapedAndMadeWellFormed) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\\nb", "a\nb"},
      {"a\\tb\\", "a\\tb\\"},
      {"\\\\n", "\\\n"},
      {"Größe", "Größe"},
      {"a\xFFz", "a\uFFFDz"},
      {"a\xE2\x82", "a\uFFFD"},
      {"a\xF0", "a\uFFFD"},
      // Plain or not, wherever the one special byte falls in a short or a longer text.
      {"", ""},
      {"abc", "abc"},
      {"ab\\n", "ab\n"},
      {"abcdef\xC3\xA9", "abcdefé"},
      {"eight ch", "eight ch"},
      {"abcdefgh\\n", "abcdefgh\n"},
      {"sixteen\xC3\xA9 letters", "sixteené letters"},
  };
  for (const auto& [stored, read] : cases) {
    const std::string bytes = static_cast<char>(stored.size()) + "\0"s + stored + "next";
    EXPECT_EQ(ReadStream(bytes).ReadString(true), read);
    // A row's text is read in place, or copied when the file does not end it, and ends in a NUL.
    for (const bool ended : {true, false}) {
      const std::string row = ended ? bytes.substr(0, bytes.size() - 4) + "\0next"s : bytes;
      ByteBuffer writable = row;
      TableArena arena;
      ReadStream stream(writable, arena, ended);
      TableText text;
      stream.Read(text);
      EXPECT_EQ(text, read) << stored;
      EXPECT_EQ(text.size(), read.size());
      EXPECT_EQ(text.c_str()[text.size()], '\0') << stored;
      EXPECT_EQ(stream.Remaining(), 4U);
      const TableText copy = text;
      EXPECT_EQ(copy, read);
    }
  }
  EXPECT_EQ(ReadStream("\2\0\\n"s).ReadString(false), "\\n");
}

TEST_F(ConfigTable, TextsAndListsOfAnyLengthCopyAndCompare) {
  // Longer than the count of a file's text, and mended to longer still.
  const std::string longest(40000, 'x');
  TableText text(longest);
  TableText copy = text;
  text = "short";
  EXPECT_EQ(copy, longest);
  EXPECT_EQ(copy.size(), 40000U);
  EXPECT_EQ(text, "short");
  EXPECT_LT(text, copy);
  EXPECT_EQ(std::string("a") + text, "ashort");
  EXPECT_EQ(fmt::format("[{}]", text), "[short]");

  const std::string invalid(20000, '\xFF');
  std::string stored = "\x20\x4E"s + invalid + '\0';
  ByteBuffer file = stored;
  TableArena arena;
  TableText mended;
  ReadStream(file, arena, true).Read(mended);
  EXPECT_EQ(mended.size(), 60000U);
  EXPECT_TRUE(mended.starts_with("\uFFFD\uFFFD"));

  TableList<TableText> list = std::vector<std::string>{"a", "bc"};
  const TableList<TableText> list_copy = list;
  list = {};
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list_copy, (std::vector<std::string>{"a", "bc"}));
  const std::vector<std::string> back = list_copy;
  EXPECT_THAT(back, ElementsAre("a", "bc"));
  const TableList<int> numbers{3, 4};
  EXPECT_EQ(std::span<const int>(numbers).back(), 4);
  EXPECT_THROW(numbers.at(2), std::out_of_range);
}

TEST_F(ConfigTable, EveryRowOfALargeTableIsFound) {
  std::string csv = "sn,name\n";
  for (int sn = 0; sn < 5000; ++sn) csv += fmt::format("{},name {}\n", sn * 7, sn);
  SetRows<ConfItem>(csv);
  ASSERT_EQ(ConfItem::array().size(), 5000U);
  for (int sn = 0; sn < 5000; ++sn) {
    ASSERT_EQ(ConfItem::Get(sn * 7)->name, fmt::format("name {}", sn));
    ASSERT_EQ(&ConfItem::array()[static_cast<std::size_t>(sn)], ConfItem::Get(sn * 7).Get());
  }
  EXPECT_FALSE(ConfItem::Get(1));
}

// A file of many rows: texts translated as they are read, lists, and row 70 repeating the key of
// row 20.
constexpr int kManyRows = 100;
constexpr int kRepeatingRow = 70;

int KeyOfRow(int row) { return (row == kRepeatingRow ? 20 : row) * 3; }

// Where the count of the name of a row of that file lies; its key is just before.
std::size_t NameAt(std::string_view file, int row) {
  const std::size_t name = file.find(fmt::format("name {}", row) + "\0"s);
  EXPECT_NE(name, std::string_view::npos);
  return name - sizeof(std::int16_t);
}

// Where the directory entry of a row lies, in a file of `rows`.
std::size_t EntryAt(std::string_view file, std::size_t rows, std::size_t row) {
  return file.size() - kDirectoryTailSize - (rows - row) * kDirectoryEntrySize;
}

// Gives a row another key in the directory, which holds each key less the one before.
void SetDirectoryKey(std::string& file, std::size_t rows, std::size_t row, std::int32_t key) {
  std::vector<std::uint32_t> keys(rows);
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    std::uint32_t step;
    std::memcpy(&step, file.data() + EntryAt(file, rows, i), sizeof step);
    keys[i] = sum += step;
  }
  keys[row] = static_cast<std::uint32_t>(key);
  for (std::size_t i = 0; i < rows; ++i) {
    const std::uint32_t step = keys[i] - (i == 0 ? 0 : keys[i - 1]);
    std::memcpy(file.data() + EntryAt(file, rows, i), &step, sizeof step);
  }
}

std::string ManyRowsFile() {
  std::string csv = "sn,name,tips,p1,order\n";
  for (int row = 0; row < kManyRows; ++row) {
    csv += fmt::format("{},name {},{},{},{}\n", row * 3, row, row % 7 ? "" : "a\\nb",
                       row % 3 ? "" : fmt::format("{}|7", row), row);
  }
  const CsvFile parsed = ParseCsv(csv, "Item.csv");
  std::string file = EncodeTable(ConfItem::kSchema, {&parsed, 1});
  const int repeated = KeyOfRow(kRepeatingRow);
  std::memcpy(file.data() + NameAt(file, kRepeatingRow) - sizeof repeated, &repeated,
              sizeof repeated);
  SetDirectoryKey(file, kManyRows, kRepeatingRow, repeated);
  return file;
}

// The rows of that file but `left_out`, in file order, each under its key.
void ExpectManyRows(std::optional<int> left_out = {}) {
  std::vector<int> orders;
  for (const ConfItem& item : ConfItem::array()) orders.push_back(item.order);
  std::vector<int> expected;
  for (int row = 0; row < kManyRows; ++row) {
    if (row != kRepeatingRow && row != left_out) expected.push_back(row);
  }
  ASSERT_EQ(orders, expected);
  for (const int row : expected) {
    const Ptr<const ConfItem> item = ConfItem::Get(KeyOfRow(row));
    ASSERT_TRUE(item) << row;
    ASSERT_EQ(item->name, fmt::format("name {}", row));
    ASSERT_EQ(item->tips, row % 7 ? "" : "a\nb") << row;
    const std::vector<int> list = row % 3 ? std::vector<int>() : std::vector<int>{row, 7};
    ASSERT_EQ(std::vector<int>(item->p1), list) << row;
  }
  if (left_out) EXPECT_FALSE(ConfItem::Get(KeyOfRow(*left_out)));
}

TEST_F(ConfigTable, ARowIsMadeWhenFirstReachedAndADamagedOneIsLeftOut) {
  const std::string whole = ManyRowsFile();
  files_["Item.bytes"] = {whole};
  ConfItem::Init();
  ExpectManyRows();
  EXPECT_THAT(warnings_, ElementsAre("duplicate key: 60"));

  // A row whose bytes are damaged, in each of the ways they can be, reached first by its key, by
  // the list of rows or by a search of a column: the table loads, and only that row is missing.
  const auto damage = [&](int row, int how) {
    std::string file = whole;
    const std::size_t name = NameAt(file, row);
    switch (how) {
      case 0: file[name + sizeof(std::int16_t) + fmt::format("name {}", row).size()] = 'x'; break;
      case 1: file.replace(name, sizeof(std::int16_t), "\xF0\x7F"); break;
      case 2: file.replace(name - sizeof(int), sizeof(int), "\x7F\0\0\0"s); break;
      default: SetDirectoryKey(file, kManyRows, static_cast<std::size_t>(row), 1);
    }
    return file;
  };
  for (const int row : {0, 10, 49, 99}) {
    for (int how = 0; how < 4; ++how) {
      for (int reached = 0; reached < 3; ++reached) {
        ConfItem::Clear();
        files_["Item.bytes"] = {damage(row, how)};
        ConfItem::Init();
        ASSERT_TRUE(ConfItem::resLoaded());
        // The key that the directory gives it.
        const int key = how == 3 ? 1 : row * 3;
        ExpectError(fmt::format("table Item: the row with the key {} is damaged", key));
        if (reached == 0) {
          EXPECT_FALSE(ConfItem::Get(key)) << row << how;
        } else if (reached == 1) {
          EXPECT_EQ(ConfItem::array().size(), kManyRows - 2U) << row << how;
        } else {
          Ptr<const ConfItem> found;
          EXPECT_FALSE(ConfItem::GetConfig("order", row, found)) << row << how;
        }
        ExpectManyRows(row);
        // Rows added later are found beside the rows of the file.
        ASSERT_TRUE(ConfItem::Add({.sn = 1000, .name = "added", .p1 = {1, 2}, .order = 1000}));
        EXPECT_EQ(ConfItem::Get(1000)->name, "added");
        EXPECT_EQ(&ConfItem::array().back(), ConfItem::Get(1000).Get());
      }
    }
  }
}

TEST_F(ConfigTable, ADamagedDirectoryAddsNoRow) {
  constexpr std::size_t kItemRowCountAt = 12;
  const std::string whole = ManyRowsFile();
  const std::size_t tail = whole.size() - kDirectoryTailSize;
  const auto size_of = [&](std::size_t row) { return EntryAt(whole, kManyRows, row) + 4; };
  const auto with = [&](std::size_t at, std::string_view bytes) {
    std::string file = whole;
    file.replace(at, bytes.size(), bytes);
    return file;
  };
  const std::string damaged[] = {
      whole.substr(0, whole.size() - 1),
      whole + "x",
      with(tail + 4, "directry"),
      with(tail, "\x10\0\0\0"s),
      with(kItemRowCountAt, "\x65"),
      // A row that is said to be too short for its columns, or shorter or longer than it is.
      with(size_of(5), "\3\0\0\0"s),
      with(size_of(5), "\x50\0\0\0"s),
      with(size_of(kManyRows - 1), "\xFF\0\0\0"s),
  };
  for (const std::string& file : damaged) {
    ConfItem::Clear();
    files_["Item.bytes"] = {file};
    EXPECT_THROW(ConfItem::Init(), std::out_of_range);
    EXPECT_FALSE(ConfItem::resLoaded());
    EXPECT_TRUE(ConfItem::array().empty());
    EXPECT_FALSE(ConfItem::Get(3));
  }
  // A text key that cannot be read is damage in the directory as well.
  std::string constants = kConstants;
  constants[22] = '\x7F';
  files_["Constants.bytes"] = {constants};
  EXPECT_THROW(ConfConstants::Init(), std::out_of_range);
  EXPECT_TRUE(ConfConstants::array().empty());
}

TEST_F(ConfigTable, ARepeatedKeyKeepsTheFirstRow) {
  // A row after the repeated one is found where it lies.
  std::string repeated = kPlainAddTeam + "\1\0\0\0\x2C\1\0\0"s + "\3\0\0\0\7\0\0\0"s;
  repeated[kAddTeamRowCountAt] = 4;
  files_["AddTeam.bytes"] = {repeated};
  ConfAddTeam::Init();
  EXPECT_EQ(ConfAddTeam::array().size(), 3U);
  EXPECT_EQ(ConfAddTeam::Get(1)->addPrice, 100);
  EXPECT_EQ(ConfAddTeam::Get(3).Get(), &ConfAddTeam::array()[2]);
  EXPECT_EQ(ConfAddTeam::Get(3)->addPrice, 7);
  EXPECT_THAT(warnings_, ElementsAre("duplicate key: 1"));
}

TEST_F(ConfigTable, CountsAreNotTrusted) {
  std::string huge = kPlainAddTeam;
  huge.replace(kAddTeamRowCountAt, 4, "\xFF\xFF\xFF\x7F");
  files_["AddTeam.bytes"] = {huge};
  EXPECT_THROW(ConfAddTeam::Init(), std::out_of_range);
  EXPECT_EQ(ConfAddTeam::array().size(), 2U) << "the rows before the end stay";
  EXPECT_FALSE(ConfAddTeam::resLoaded());

  // The count of a row's last list, negative or past the row: the row is left out when reached.
  ExpectError("table ItemDrop: the row with the key 1 is damaged");
  for (const char* count : {"\xFF\xFF", "\xFF\x7F"}) {
    ByteBuffer& body = Serve<ConfItemDrop>("sn\n1");
    std::memcpy(body.data() + body.size() - kDirectoryEntrySize - kDirectoryTailSize - 2, count, 2);
    ConfItemDrop::Clear();
    ConfItemDrop::Init();
    EXPECT_FALSE(ConfItemDrop::Get(1));
    EXPECT_TRUE(ConfItemDrop::array().empty());
  }
}

TEST_F(ConfigTable, AFileCutAnywhereKeepsTheWholeRowsBeforeTheCut) {
  // Every kind of field, and rows whose sizes differ, so that each check of the bounds is met.
  const std::string columns = "sn,isStageReward,taskID,title,rewardStageIcon,roomMaxnum\n";
  const std::string rows[] = {"1,true,3|4,a longer title,x|yz,9\n", "2,false,,,,0\n",
                              "3,,5,t,w,7\n"};
  std::vector<std::size_t> ends;
  std::string csv = columns;
  for (const std::string& row : rows) {
    csv += row;
    const CsvFile file = ParseCsv(csv, "rows.csv");
    ends.push_back(
        WithoutDirectory(EncodeTable(ConfChampionship::kSchema, {&file, 1}), ends.size() + 1)
            .size());
  }
  const std::string written = Serve<ConfChampionship>(csv).str();
  const std::string whole = WithoutDirectory(written, std::size(rows));
  const std::size_t header = WithoutDirectory(EncodeTable(ConfChampionship::kSchema, {}), 0).size();
  for (std::size_t cut = header; cut < whole.size(); ++cut) {
    ConfChampionship::Clear();
    files_["Championship.bytes"] = {whole.substr(0, cut)};
    EXPECT_THROW(ConfChampionship::Init(), std::out_of_range) << cut;
    const auto kept = static_cast<std::size_t>(std::ranges::upper_bound(ends, cut) - ends.begin());
    ASSERT_EQ(ConfChampionship::array().size(), kept) << cut;
    // A row added after the cut takes the storage that the cut row was read into.
    ASSERT_TRUE(ConfChampionship::Add({.sn = 9, .roomMaxnum = 90}));
    for (std::size_t row = 0; row < kept; ++row) {
      ASSERT_TRUE(ConfChampionship::Get(static_cast<int>(row) + 1)) << cut;
    }
    ASSERT_EQ(ConfChampionship::Get(9)->roomMaxnum, 90) << cut;
  }
  // A file with a directory, cut anywhere, is refused whole.
  for (std::size_t cut = header; cut < written.size(); ++cut) {
    ConfChampionship::Clear();
    files_["Championship.bytes"] = {written.substr(0, cut)};
    EXPECT_THROW(ConfChampionship::Init(), std::out_of_range) << cut;
    ASSERT_TRUE(ConfChampionship::array().empty()) << cut;
  }
  for (const std::string& file : {whole, written}) {
    ConfChampionship::Clear();
    files_["Championship.bytes"] = {file};
    ConfChampionship::Init();
    EXPECT_THAT(ConfChampionship::Get(1)->rewardStageIcon, ElementsAre("x", "yz"));
    EXPECT_EQ(ConfChampionship::Get(3)->roomMaxnum, 7);
  }
}

TEST_F(ConfigTable, AFileOfAnotherShapeIsRefused) {
  std::string wide = kAddTeam;
  wide[kAddTeamColumnCountAt] = 3;
  files_["AddTeam.bytes"] = {wide};
  files_["Item.bytes"] = {kAddTeam};
  ConfAddTeam::Init();
  ConfItem::Init();
  EXPECT_THAT(warnings_, ElementsAre("col cnt invalid3 : 2", "invalid file flagAddTeam"));
  EXPECT_FALSE(ConfAddTeam::resLoaded() || ConfItem::resLoaded());
  EXPECT_TRUE(ConfAddTeam::array().empty());
}

TEST_F(ConfigTable, SegmentsLoadInOrderAndResumeAfterAFailure) {
  Serve<ConfKey>("sn,English\nGold,first\ngold,lower");
  files_["Key1.bytes"] = {{}, 0};
  Serve<ConfKey>("sn,English\nbeyond,the gap", 3);
  ExpectError("text asset is null");
  ConfKey::Init();
  EXPECT_FALSE(ConfKey::resLoaded());

  Serve<ConfKey>("sn,English\nGold,second\n,blank", 1);
  ConfKey::Init();
  EXPECT_TRUE(ConfKey::resLoaded());
  std::vector<std::string> texts;
  for (const ConfKey& row : ConfKey::array()) texts.push_back(row.English);
  EXPECT_THAT(texts, ElementsAre("first", "lower", "blank"));
  EXPECT_EQ(ConfKey::Get("")->English, "blank");
  EXPECT_THAT(warnings_, ElementsAre("duplicate key: Gold"));
}

TEST_F(ConfigTable, HeldRowsOutliveGrowthAndReload) {
  Serve<ConfItem>("sn,name\n0,a name too long for the small buffer");
  ConfItem::Init();
  const auto held = ConfItem::Get(0);
  for (int sn = 1; sn <= 2000; ++sn) ConfItem::Add({.sn = sn * 1000, .star = sn});
  for (int sn = 1; sn <= 2000; ++sn) ASSERT_EQ(ConfItem::Get(sn * 1000)->star, sn);
  EXPECT_EQ(ConfItem::Get(0), held);

  Serve<ConfItem>("sn,name\n0,new");
  ConfItem::Init();
  EXPECT_EQ(ConfItem::Get(0), held) << "a loaded table is not read again";
  ConfItem::Clear();
  ConfItem::Init();
  EXPECT_EQ(ConfItem::Get(0)->name, "new");
  EXPECT_FALSE(ConfItem::Get(1000));
  EXPECT_EQ(held->name, "a name too long for the small buffer");

  // A copy of a row holds its own texts.
  const ConfItem copy = *held;
  ResetService<TableStore>();
  EXPECT_EQ(copy.name, "a name too long for the small buffer");
}

TEST_F(ConfigTable, SearchByColumnConvertsTheValue) {
  SetRows<ConfItem>("sn,name,star\n1001,7,2\n1002,b,2");
  Ptr<const ConfItem> row;
  EXPECT_TRUE(ConfItem::GetConfig("sn", "1002", row) && row->sn == 1002);
  EXPECT_TRUE(ConfItem::GetConfig("star", 2.0F, row) && row->sn == 1001);
  EXPECT_TRUE(ConfItem::GetConfig("name", 7, row) && row->sn == 1001);
  EXPECT_FALSE(ConfItem::GetConfig("Star", 2, row));
  EXPECT_EQ(row->sn, 0);
  EXPECT_THROW(ConfItem::GetConfig("star", "two", row), std::invalid_argument);
}

TEST_F(ConfigTable, OneDamagedFileStopsNoOtherTable) {
  files_["AddTeam.bytes"] = {kAddTeam.substr(0, kAddTeam.size() - 1)};
  Serve<ConfItem>("sn\n1");
  ExpectError("cannot load table AddTeam");
  ConfFact::ReloadConfig();
  EXPECT_TRUE(ConfItem::Get(1));
  EXPECT_TRUE(ConfKey::resLoaded()) << "a missing file is an empty table";
  EXPECT_FALSE(ConfFact::IsReloadCompleted());

  files_["AddTeam.bytes"] = {kAddTeam};
  ConfFact::Register();
  EXPECT_TRUE(ConfFact::IsReloadCompleted());
  EXPECT_FALSE(ConfFact::IsReloadCompleted());
}

TEST_F(ConfigTable, AnUpdateDuringStartUpReloadsTheEarlyTablesOnly) {
  Serve<ConfConstants>("sn,value\nA,old");
  Serve<ConfItem>("sn\n1");
  ConfFact::LoadStartUpTables();
  Serve<ConfConstants>("sn,value\nA,new");
  ConfFact::ReloadEarlyTables();
  EXPECT_EQ(ConfConstants::Get("A")->value, "new");
  EXPECT_FALSE(ConfItem::resLoaded());
}

// A column more or less makes the client refuse the files that servers hand out.
TEST(ConfigSchemas, KeepTheirShape) {
  std::size_t columns = 0;
  for (const TableSchema* schema : AllSchemas()) columns += schema->columns.size();
  EXPECT_EQ(columns, 3290U);
  const auto names = ConfFact::totalList();
  ASSERT_EQ(names.size(), 213U);
  EXPECT_THAT(std::span(names).last(6), ElementsAre("VideoAd", "VIP", "WinEQuestData",
                                                    "WinMissionData", "WinQuestData", "YearHero"));
}

// Files made for the client elsewhere must keep loading: these shapes are what they declare.
TEST(ConfigSchemas, TablesDeclareTheColumnCountsTheirFilesCarry) {
  const std::pair<std::string_view, std::size_t> shapes[] = {{"LevelInfo", 55},
                                                             {"LevelData", 21},
                                                             {"Monster", 33},
                                                             {"BattleMap", 6},
                                                             {"Array", 25},
                                                             {"Element", 31},
                                                             {"Combos", 9},
                                                             {"InitialBlock", 3},
                                                             {"SpecialBlock", 2},
                                                             {"TimesBuff", 4},
                                                             {"Championship", 27},
                                                             {"ChampionshipRank", 5},
                                                             {"ChampionshipRewardPoint", 4},
                                                             {"ChampionshipRobot", 17},
                                                             {"ChampionshipRoom", 1},
                                                             {"ChampionshipTask", 7},
                                                             {"LoadData", 4},
                                                             {"GuideData", 26},
                                                             {"AccwizGuideData", 26},
                                                             {"VendorVideoAd", 26},
                                                             {"MopubVideoAD", 26},
                                                             {"S3LevelData", 26},
                                                             {"QuestLevelData", 26},
                                                             {"DogLevelData", 26},
                                                             {"FailedEQuestData", 26}};
  for (const auto& [name, columns] : shapes) {
    const TableSchema* schema = FindSchema(name);
    ASSERT_NE(schema, nullptr) << name;
    EXPECT_EQ(schema->columns.size(), columns) << name;
    EXPECT_EQ(schema->FileName(0), std::string(name) + ".bytes");
  }
  std::vector<std::string_view> split;
  for (const TableSchema* schema : AllSchemas()) {
    if (schema->segmented) split.push_back(schema->name);
  }
  EXPECT_THAT(split,
              testing::UnorderedElementsAre("Impact", "Monster", "LevelInfo", "LevelData", "Key"));
}

}  // namespace
