#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Collects what happened, in order, so a test can compare the whole story at once.
//
// Trigger listeners record their calls as contacts, which holds them to the contract of a contact: an
// enter first, then stays, then one exit; then a new enter may follow. A stay or an exit without an open
// contact, or a second enter before the exit, fails the running test, naming the call and the story so
// far: the fault is in the dispatch that made the call, not in the test that reads the story later.
class EventRecorder {
  public:
    enum class Contact { Enter, Stay, Exit };

    void Record(std::string event) { events_.push_back(std::move(event)); }
    // Records "<listener>.Enter", or "<listener>.Enter:<other>" when the other side is named, and checks it.
    void Record(Contact call, const std::string& listener, const std::string& other = "") {
        Check(call, listener, other);
        Record(listener + "." + Name(call) + (other.empty() ? "" : ":" + other));
    }
    // Checks a call without recording it, for a listener that keeps its own account (of when stays came).
    void Check(Contact call, const std::string& listener, const std::string& other = "") {
        bool& open = open_[{listener, other}];
        const char* fault = nullptr;
        if (call == Contact::Enter && open) fault = "a second enter before the exit";
        if (call != Contact::Enter && !open)
            fault = call == Contact::Stay ? "a stay without an enter" : "an exit without an enter";
        if (fault)
            ADD_FAILURE() << "'" << listener << "' heard " << fault
                          << (other.empty() ? "" : " of '" + other + "'") << "; heard before: " << Story();
        open = call != Contact::Exit;
    }

    const std::vector<std::string>& Events() const { return events_; }
    // Forgets the story; open contacts stay open, so an exit still matches the enter before it.
    void Clear() { events_.clear(); }
    bool Contains(const std::string& event) const {
        for (const auto& e : events_)
            if (e == event) return true;
        return false;
    }

  private:
    static const char* Name(Contact call) {
        switch (call) {
            case Contact::Enter:
                return "Enter";
            case Contact::Stay:
                return "Stay";
            case Contact::Exit:
                return "Exit";
        }
        return "";
    }
    std::string Story() const {
        std::string story;
        for (const std::string& event : events_)
            story += (story.empty() ? "" : ", ") + event;
        return story.empty() ? "nothing" : story;
    }

    std::vector<std::string> events_;
    // Whether the contact of a listener with another side is open (entered and not yet left).
    std::map<std::pair<std::string, std::string>, bool> open_;
};
