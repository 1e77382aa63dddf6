#include "engine/json_document_builder.h"

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::detail {

namespace {

// Below this many members an object's keys are searched in order; from it on, through the index.
constexpr std::size_t kIndexedMembers = 16;

// An object's members as the list they are, without the object's own lookups by key.
using Members = Json::object_t::Container;

// An object or a list being filled, and for an object the member that the next value goes into.
struct OpenValue {
    Json* value;
    Json* member = nullptr;
    std::unordered_map<std::string, std::size_t> index;  // key -> place, once the object is large
};

Json& member_named(OpenValue& open, std::string&& key) {
    Members& members = open.value->get_ref<Json::object_t&>();
    if (open.index.empty() && members.size() >= kIndexedMembers) {
        for (std::size_t place = 0; place < members.size(); ++place)
            open.index.emplace(members[place].first, place);
    }
    if (open.index.empty()) {
        for (auto& [name, value] : members) {
            if (name == key) return value;
        }
    } else {
        const auto [found, added] = open.index.try_emplace(key, members.size());
        if (!added) return members[found->second].second;
    }
    members.emplace_back(std::move(key), nullptr);
    return members.back().second;
}

class DocumentBuilder final : public nlohmann::json_sax<Json> {
  public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t&) override { return put(value); }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t& value) override { return put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t& name) override {
        OpenValue& object = open_.back();
        object.member = &member_named(object, std::move(name));
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        error_ = failure.what();
        return false;
    }

    const std::string& error() const { return error_; }

  private:
    // Places the value where the document stands and returns it there.
    Json* place(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        OpenValue& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        *parent.member = std::move(value);
        return parent.member;
    }
    bool put(Json&& value) {
        place(std::move(value));
        return true;
    }
    bool open(Json&& empty) {
        open_.push_back(OpenValue{.value = place(std::move(empty)), .member = nullptr, .index = {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<OpenValue> open_;
    std::string error_;
};

}  // namespace

std::optional<Json> parse_ordered_document(std::string_view text, std::string& error) {
    Json root;
    DocumentBuilder builder(root);
    if (!Json::sax_parse(text, &builder)) {
        error = builder.error();
        return std::nullopt;
    }
    return root;
}

}  // namespace engine::detail
