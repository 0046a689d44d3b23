/*
 * Converts configuration text to a record of optional text fields and back. Read checks the
 * nesting, parses the text, requires an object at the top and passes it to FromJson, which fills
 * the record through FieldReader. A missing, null or wrongly typed field stays unset, and the
 * wrongly typed ones are listed by path, so one bad field doesn't cost the whole document. ToJson
 * writes the record in the same layout.
 */
#include "services/config/ConfigurationJson.h"

namespace orvane {

namespace {

using Json = nlohmann::json;

// The reader of one object: takes text fields and notes the ones of another type under a dotted path.
class FieldReader {
public:
    // The path is a ready prefix, empty at the root and ending in a dot for elements:
    // "networks[2]." with "weight" is noted as "networks[2].weight". The object and the list are
    // held by reference and must outlive the reader.
    FieldReader(const Json& object, std::string path, std::vector<std::string>& wrongTypes)
        : object_(object), path_(std::move(path)), wrongTypes_(wrongTypes) {}

    // Nothing is converted: "5" is taken, while the number 5 is noted and left unset. Null counts
    // as absent and isn't noted.
    void Text(const char* key, std::optional<std::string>& out) const {
        const auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            wrongTypes_.push_back(path_ + key);
    }
    // The array under key, or nothing; a value of another type is noted.
    const Json* Array(const char* key) const {
        const auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return nullptr;
        // Points into the parsed document, so it is valid only while that document lives.
        if (it->is_array()) return &*it;
        wrongTypes_.push_back(path_ + key);
        return nullptr;
    }

private:
    const Json& object_;
    std::string path_;
    std::vector<std::string>& wrongTypes_;
};

// Each element of an array read as an object; an element of another type reads as an empty object.
template <class Record, class ReadOne>
std::vector<Record> ReadArray(const Json& array, const std::string& path,
                              std::vector<std::string>& wrongTypes, ReadOne readOne) {
    // Static because FieldReader keeps a reference to the object it reads.
    static const Json empty = Json::object();
    std::vector<Record> records;
    records.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "].";
        const Json& element = array[i];
        // The element still yields a record, so records keep the positions of the array. For ["x",
        // {}] under "networks" there are two records with nothing set, and "networks[0]" is noted.
        if (!element.is_object()) wrongTypes.push_back(path + "[" + std::to_string(i) + "]");
        records.push_back(readOne(FieldReader(element.is_object() ? element : empty, at, wrongTypes)));
    }
    return records;
}

// True when arrays and objects nest no deeper than the limit (strings skipped), checked before the reader
// builds anything.
bool NestingWithin(const std::string& text, int limit) {
    // With a limit of 2, "[[1]]" passes and "[[[" fails at its third bracket. Pairs aren't
    // matched, and a stray closing bracket can take the depth below zero; such text is malformed
    // and left for the parser to reject.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote doesn't end the string and let
            // brackets inside it count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Leaves the key out for an unset value, so it reads back as unset rather than as empty text.
void Put(Json& out, const char* key, const std::optional<std::string>& value) {
    if (value) out[key] = *value;
}

}  // namespace

// Adds to wrongTypes without clearing it, so the caller supplies an empty list to get the notes of
// one document.
ConfigurationJson ConfigurationJson::FromJson(const Json& document, std::vector<std::string>& wrongTypes) {
    ConfigurationJson config;
    const FieldReader root(document, "", wrongTypes);
    root.Text("app_id", config.app_id);
    root.Text("config_ts", config.config_ts);
    root.Text("adn_ts", config.adn_ts);
    root.Text("cdn_ts", config.cdn_ts);
    root.Text("meta_ts", config.meta_ts);
    if (const Json* networks = root.Array("networks")) {
        config.networks = ReadArray<NetworkJson>(*networks, "networks", wrongTypes, [](const FieldReader& r) {
            NetworkJson n;
            r.Text("network_id", n.network_id);
            r.Text("type_id", n.type_id);
            r.Text("network_iid", n.network_iid);
            r.Text("type_iid", n.type_iid);
            r.Text("weight", n.weight);
            return n;
        });
    }
    // Unlike the networks and meta, content keeps absence apart from emptiness: a missing key
    // leaves it unset, while an empty array gives a present list with no records.
    if (const Json* content = root.Array("content")) {
        config.content = ReadArray<ContentJson>(*content, "content", wrongTypes, [](const FieldReader& r) {
            ContentJson c;
            r.Text("name", c.name);
            r.Text("type", c.type);
            r.Text("file", c.file);
            r.Text("validto", c.validto);
            r.Text("limit", c.limit);
            r.Text("url", c.url);
            r.Text("metats", c.metats);
            r.Text("filets", c.filets);
            return c;
        });
    }
    if (const Json* meta = root.Array("meta")) {
        config.meta = ReadArray<MetaJson>(*meta, "meta", wrongTypes, [](const FieldReader& r) {
            MetaJson m;
            r.Text("key", m.key);
            r.Text("value", m.value);
            return m;
        });
    }
    return config;
}

bool ConfigurationJson::Read(const std::string& text, ConfigurationJson& out,
                             std::vector<std::string>& wrongTypes, std::string& error) {
    // Reset ahead of the checks, so a failed read leaves an empty record instead of an earlier
    // document's fields.
    out = ConfigurationJson();
    if (!NestingWithin(text, kMaxDepth)) {
        error = "the config nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    Json document;
    // Turns the parser's exception into the error text, so malformed input reaches the caller as a
    // plain false.
    try {
        document = Json::parse(text);
    } catch (const Json::exception& failure) {
        error = failure.what();
        return false;
    }
    // Texts such as [] or 5 are valid JSON and get past the parser, but have no named fields to
    // read.
    if (!document.is_object()) {
        error = "the config is not a JSON object";
        return false;
    }
    out = FromJson(document, wrongTypes);
    return true;
}

// Networks and meta are written even when empty. The keys must stay the same as those FromJson
// reads, or a field would be lost on the way back.
Json ConfigurationJson::ToJson() const {
    Json out = Json::object();
    Put(out, "app_id", app_id);
    Put(out, "config_ts", config_ts);
    Put(out, "adn_ts", adn_ts);
    Put(out, "cdn_ts", cdn_ts);
    Put(out, "meta_ts", meta_ts);
    Json& networkArray = out["networks"] = Json::array();
    for (const NetworkJson& n : networks) {
        Json o = Json::object();
        Put(o, "network_id", n.network_id);
        Put(o, "type_id", n.type_id);
        Put(o, "network_iid", n.network_iid);
        Put(o, "type_iid", n.type_iid);
        Put(o, "weight", n.weight);
        networkArray.push_back(std::move(o));
    }
    // Written only when set, so an absent list doesn't come back as an empty one.
    if (content) {
        Json& contentArray = out["content"] = Json::array();
        for (const ContentJson& c : *content) {
            Json o = Json::object();
            Put(o, "name", c.name);
            Put(o, "type", c.type);
            Put(o, "file", c.file);
            Put(o, "validto", c.validto);
            Put(o, "limit", c.limit);
            Put(o, "url", c.url);
            Put(o, "metats", c.metats);
            Put(o, "filets", c.filets);
            contentArray.push_back(std::move(o));
        }
    }
    Json& metaArray = out["meta"] = Json::array();
    for (const MetaJson& m : meta) {
        Json o = Json::object();
        Put(o, "key", m.key);
        Put(o, "value", m.value);
        metaArray.push_back(std::move(o));
    }
    return out;
}

}  // namespace orvane
