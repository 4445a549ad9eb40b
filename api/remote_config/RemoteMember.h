#pragma once
#include <string>
#include <variant>

namespace API::RemoteConfig {

// A value of one of the types a remote member may have.
using RemoteValue = std::variant<bool, int, float, std::string>;

// One member of a bound object that receives the remote value of `key`. A number member declares the values
// it can play with; a remote or saved value outside them is refused and the member keeps its value.
struct RemoteMember {
    RemoteMember(std::string key, bool* member);
    RemoteMember(std::string key, std::string* member);
    RemoteMember(std::string key, int* member, int min, int max);
    RemoteMember(std::string key, float* member, float min, float max);

    std::string key;
    std::variant<bool*, int*, float*, std::string*> target;
    // The numbers a number member accepts, bounds included; unused for a bool or string member.
    double min = 0.;
    double max = 0.;

    RemoteValue Read() const;
    void Write(const RemoteValue& value) const;
    // A value of the member's type within [min, max]; NaN never is.
    bool Accepts(const RemoteValue& value) const;
};

}  // namespace API::RemoteConfig
