#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zoo {

class ContentManager;

// A translation key named by a record, and where: "animals.json: african_lion: field 'tr_name'".
struct TranslationKeyUse {
    std::string key;
    std::string where;
};

// What loading the content found.
struct ContentLoadReport {
    // One line per problem, naming file, record and field. Content errors are our bugs: the game does not
    // start with any.
    std::vector<std::string> errors;
    std::vector<TranslationKeyUse> translation_keys;

    bool ok() const { return errors.empty(); }
};

// Collects problems and translation keys while the files load, and the references between records,
// which are resolved once every file is in.
class LoadContext {
  public:
    // Reports one problem of a link; the text is the problem alone, without the place.
    using Report = std::function<void(std::string_view problem)>;
    using Link = std::function<void(const ContentManager& content, const Report& report)>;

    void error(std::string line) { report_.errors.push_back(std::move(line)); }
    void translation_key_used(std::string key, std::string where) {
        report_.translation_keys.push_back({std::move(key), std::move(where)});
    }

    // `link` runs after loading; each problem it reports is logged as "<where>: <problem>".
    void after_loading(std::string where, Link link) {
        links_.push_back({std::move(where), std::move(link)});
    }
    void resolve_links(const ContentManager& content);

    ContentLoadReport take_report() { return std::move(report_); }

  private:
    struct PendingLink {
        std::string where;
        Link link;
    };

    ContentLoadReport report_;
    std::vector<PendingLink> links_;
};

}  // namespace zoo
