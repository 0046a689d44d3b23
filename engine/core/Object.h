#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

// Shared between an object and every handle to it; reads false once the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of scene objects and components: a name, an instance id and a life token for handles.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }
    uint64_t instanceId() const { return instanceId_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    // Text form used in log lines: "name (Type)".
    virtual std::string ToString() const;

protected:
    void MarkDestroyed() { token_->alive = false; }
    std::string name_;

private:
    uint64_t instanceId_;
    std::shared_ptr<LifeToken> token_;
};

// Readable name of a C++ type, with namespaces ("Interfaces::IOperable").
std::string DemangledName(const char* mangled);
template <class T>
std::string TypeName() {
    return DemangledName(typeid(T).name());
}

}  // namespace engine
