// The game's own data files, broken in the ways a damaged disk or a careless edit breaks them: each reader
// names its file and the reason, and nothing escapes as an exception or a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/color_refs.h"
#include "core/content_manager.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/translator.h"
#include "support/temp_folder.h"

namespace zoo {
namespace {

namespace fs = std::filesystem;

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

// A copy of the shipped data in a temporary folder, where a test breaks one file.
class DataCopy {
  public:
    DataCopy() { fs::copy(ZOO_DATA_DIR, folder_.path(), fs::copy_options::recursive); }

    fs::path path(std::string_view file) const { return folder_.path() / file; }

  private:
    TempFolder folder_;
};

// A reader of one data file, and every line it reported: its problems and the log.
struct Reader {
    std::string file;  // under the data folder
    std::function<std::vector<std::string>(const DataCopy& data)> read;
};

std::vector<std::string> with_log(std::vector<std::string> problems, const engine::LogCapture& log) {
    const std::vector<std::string> lines = log.lines();
    problems.insert(problems.end(), lines.begin(), lines.end());
    return problems;
}

const Reader kContentRecords{"content/fences.json", [](const DataCopy& data) {
                                 const engine::LogCapture log;
                                 ContentManager content;
                                 return with_log(content.load_all_resources(data.path("content")).errors, log);
                             }};
const Reader kColours{"content/colors.json", [](const DataCopy& data) {
                          const engine::LogCapture log;
                          ColorRefs colours;
                          return with_log(colours.load(data.path("content/colors.json")), log);
                      }};
const Reader kTranslations{"translations/texts.csv", [](const DataCopy& data) {
                               const engine::LogCapture log;
                               engine::Translator translator;
                               EXPECT_FALSE(translator.load(data.path("translations/texts.csv")));
                               return with_log({}, log);
                           }};

struct BrokenText {
    std::string label;
    std::string text;
    std::string reason;  // part of the line that names the file
};

TEST(MalformedFiles, JsonReadersNameTheFileAndTheReason) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<BrokenText> cases = {
        // The members before "records" are copied when it is added, recursively.
        {"nested 100 000 deep", R"({"deep": )" + deep + R"(, "records": []})", "not read, nested deeper than 64"},
        {"nested 65 deep", R"({"records": )" + std::string(64, '[') + std::string(64, ']') + "}",
         "not read, nested deeper than 64"},
        {"number out of range", R"({"records": [{"name": "huge", "cost": 1e400}], "body_colors": 1e400})",
         "not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {"truncated", R"({"records": [{"name": "wood", "tr_name": "FENCE_WO)", "not valid JSON"},
        {"NUL byte", std::string(R"({"records": [{"name": "wo)") + '\0' + R"(od"}]})", "not valid JSON"},
        {"empty", "", "not valid JSON"},
    };
    for (const Reader& reader : {kContentRecords, kColours}) {
        for (const BrokenText& broken : cases) {
            SCOPED_TRACE(reader.file + ", " + broken.label);
            DataCopy data;
            ASSERT_TRUE(engine::write_file_atomic(data.path(reader.file), broken.text));
            const std::string name = fs::path(reader.file).filename().string();
            EXPECT_THAT(reader.read(data), Contains(AllOf(HasSubstr(name + ": "), HasSubstr(broken.reason))));
        }
    }
}

// The reason quotes the text where the parser stopped: a whole file, unless it is cut.
TEST(MalformedFiles, ParseErrorsAreReportedInShort) {
    DataCopy data;
    const std::string unterminated = R"({"records": [{"name": ")" + std::string(1'000'000, 'x');
    ASSERT_TRUE(engine::write_file_atomic(data.path(kContentRecords.file), unterminated));
    for (const std::string& line : kContentRecords.read(data)) EXPECT_LT(line.size(), 300u) << line;
}

TEST(MalformedFiles, EveryReaderRefusesAFileOverTheSizeCap) {
    for (const Reader& reader : {kContentRecords, kColours, kTranslations}) {
        SCOPED_TRACE(reader.file);
        DataCopy data;
        // Sparse: no disk is spent on it, and nothing past the size is read.
        fs::resize_file(data.path(reader.file), engine::kMaxReadBytes + 1);
        const std::vector<std::string> lines = reader.read(data);
        EXPECT_THAT(lines, Contains(AllOf(HasSubstr(data.path(reader.file).string()),
                                          HasSubstr("67108865 bytes, more than 67108864"))));
    }
}

}  // namespace
}  // namespace zoo
