/*
 * Turns the text fields of a ConfigurationJson into typed values in four passes: timestamps, ad
 * networks, content, metadata. The first two are strict, and a missing or malformed number there
 * ends the parse with false. The last two are lenient, so once the networks are through the result
 * is true. One message string is shared by the number reads and carries the reason into the log.
 */
#include "services/config/ConfigurationParser.h"

#include "services/Logger.h"
#include "services/utils/NumberText.h"

namespace orvane {

namespace {

// Reads a required or optional number; a missing text gives the message of a missing field.
template <class T, class Reader>
std::optional<T> Number(const std::optional<std::string>& text, const char* key, std::string& message,
                        Reader reader) {
    // Absence is handled here because the reader takes a plain string; the key is used only for
    // this message.
    if (!text) {
        message = std::string("\"") + key + "\" is missing";
        return std::nullopt;
    }
    return reader(*text, message);
}

}  // namespace

ContentType ConfigurationParser::ParseContentType(const std::optional<std::string>& typeString) {
    if (!typeString) return ContentType::Unknown;
    if (*typeString == "image") return ContentType::Image;
    if (*typeString == "gif") return ContentType::Gif;
    if (*typeString == "video") return ContentType::Video;
    return ContentType::Unknown;
}

bool ConfigurationParser::Parse(const ConfigurationJson& json, Configuration& configuration) {
    // Starting from a fresh object keeps values of an earlier parse out of this one.
    configuration = Configuration();
    configuration.ApplicationKey = json.app_id.value_or("");
    std::string message;

    // Paired by index with the stamps array below, so both lists must keep the same order and
    // length as the loop's bound of 4.
    const std::pair<const std::optional<std::string>*, const char*> stampTexts[] = {
        {&json.config_ts, "config_ts"},
        {&json.adn_ts, "adn_ts"},
        {&json.cdn_ts, "cdn_ts"},
        {&json.meta_ts, "meta_ts"}};
    int64_t* const stamps[] = {&configuration.ConfigurationTimestamp, &configuration.AdsNetworksTimestamp,
                               &configuration.ContentTimestamp, &configuration.MetadataTimestamp};
    for (size_t i = 0; i < 4; ++i) {
        const auto value =
            Number<int64_t>(*stampTexts[i].first, stampTexts[i].second, message, NumberText::ToInt64);
        if (!value) {
            Logger::Error("timestamps parser error: " + message);
            return false;
        }
        *stamps[i] = *value;
    }

    configuration.AdsNetworks.resize(json.networks.size());
    for (size_t i = 0; i < json.networks.size(); ++i) {
        const NetworkJson& in = json.networks[i];
        AdsNetworkInfo& out = configuration.AdsNetworks[i];
        const auto id = Number<int32_t>(in.network_id, "network_id", message, NumberText::ToInt32);
        // Each number is read only if the one before it succeeded, so the message still describes
        // the first failure. With network_id "12" and no type_id, weight is never read and the log
        // says "type_id" is missing.
        const auto typeId =
            id ? Number<int32_t>(in.type_id, "type_id", message, NumberText::ToInt32) : std::nullopt;
        const auto weight =
            typeId ? Number<double>(in.weight, "weight", message, NumberText::ToDouble) : std::nullopt;
        // An empty weight stands for a failure of any of the three, which is why id and typeId can
        // be dereferenced below.
        if (!weight) {
            Logger::Error("ads network parser error: " + message);
            return false;
        }
        out.Id = *id;
        out.TypeId = *typeId;
        out.weight = *weight;
        out.NetworkName = in.network_iid.value_or("");
        out.TypeName = in.type_iid.value_or("");
    }

    if (json.content) {
        // Content stays unset when the document had none, so an absent list remains distinct from
        // an empty one.
        configuration.Content.emplace(json.content->size());
        for (size_t i = 0; i < json.content->size(); ++i) {
            const ContentJson& in = (*json.content)[i];
            ContentEntry& out = (*configuration.Content)[i];
            out.Name = in.name.value_or("");
            out.Type = ParseContentType(in.type);
            out.FilePath = in.file.value_or("");
            out.Url = in.url.value_or("");
            // Optional numbers in order; the first malformed one ends this entry's reading.
            bool ok = true;
            // An absent number is skipped and leaves ok true, while a malformed one clears ok and
            // blocks the reads after it. With validto "abc" and limit "5", both ValidTo and Limit
            // stay 0.
            auto read64 = [&](const std::optional<std::string>& text, int64_t& field) {
                if (!ok || !text) return;
                const auto value = NumberText::ToInt64(*text, message);
                if (value) field = *value;
                ok = value.has_value();
            };
            read64(in.validto, out.ValidTo);
            // Read outside the lambda because Limit is 32 bits wide, but under the same ok rule.
            if (ok && in.limit) {
                const auto value = NumberText::ToInt32(*in.limit, message);
                if (value) out.Limit = *value;
                ok = value.has_value();
            }
            read64(in.metats, out.MetaTimestamp);
            read64(in.filets, out.FileTimestamp);
            // The entry stays in the list with what was read before the failure.
            if (!ok) Logger::Error("content parse error: " + message);
        }
    }

    // Metadata is set even when the document has no pairs, unlike Content.
    configuration.Metadata.emplace();
    configuration.Metadata->reserve(json.meta.size());
    for (const MetaJson& meta : json.meta)
        configuration.Metadata->emplace_back(meta.key.value_or(""), meta.value.value_or(""));
    return true;
}

}  // namespace orvane
