#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Zel_Usercentrics {

// One partner known to the consent wrapper: its name, the consent platform's template id of its service, and
// its current consent.
struct ConsentApi {
    std::string Name;
    std::string TemplateId;

    bool IsConsent() const { return isConsent_; }
    void SetConsent(bool value) { isConsent_ = value; }

private:
    bool isConsent_ = false;
};

inline void to_json(nlohmann::json& out, const ConsentApi& api) {
    out = nlohmann::json{{"Name", api.Name}, {"TemplateId", api.TemplateId}};
}

inline void from_json(const nlohmann::json& in, ConsentApi& api) {
    api.Name = in.value("Name", std::string());
    api.TemplateId = in.value("TemplateId", std::string());
}

}  // namespace Zel_Usercentrics
