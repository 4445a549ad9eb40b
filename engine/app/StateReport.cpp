/*
 * Builds a JSON summary of the run and puts it on disk. Text sets the clock fields on a root
 * writer, lets the registered providers add theirs, and turns the tree of writers into JSON at the
 * end. Write checks the name, builds the text, fills a temporary file and renames it over the
 * target. The provider list is shared by the whole process.
 */
#include "engine/app/StateReport.h"

#include <cmath>

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/app/OutputFile.h"
#include "engine/app/StateWriter.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Collects named values in order; nested objects are writers of their own, turned into JSON at the end.
class JsonStateWriter final : public StateWriter {
  public:
    using StateWriter::Set;

    void Set(std::string_view name, bool value) override { Put(name, value); }
    void Set(std::string_view name, double value) override { Put(name, value); }
    void Set(std::string_view name, std::string_view value) override { Put(name, std::string(value)); }
    void Set(std::string_view name, const Vector3& value) override {
        Put(name, Json::array({value.x, value.y, value.z}));
    }
    void Set(std::string_view name, const std::vector<std::string>& values) override {
        Put(name, Json(values));
    }

    StateWriter& Object(std::string_view name) override {
        Field& field = FieldNamed(name);
        // The nested writer lives on the heap, so the returned reference survives growth of
        // fields_. A later Set of the same name destroys it.
        if (!field.object) field.object = std::make_unique<JsonStateWriter>();
        field.value = nullptr;
        return *field.object;
    }

    Json ToJson() const {
        Json out = Json::object();
        // A field holds either a plain value or a nested writer; the writer wins and is converted
        // recursively.
        for (const Field& field : fields_)
            out[field.name] = field.object ? field.object->ToJson() : field.value;
        return out;
    }

  protected:
    void SetInteger(std::string_view name, long long value) override { Put(name, value); }

  private:
    struct Field {
        std::string name;
        Json value;
        std::unique_ptr<JsonStateWriter> object;
    };

    // The reference holds only until the next new field, since push_back may move the vector's
    // contents.
    Field& FieldNamed(std::string_view name) {
        for (Field& field : fields_)
            if (field.name == name) return field;
        fields_.push_back(Field{std::string(name), nullptr, nullptr});
        return fields_.back();
    }

    void Put(std::string_view name, Json value) {
        Field& field = FieldNamed(name);
        field.object.reset();
        field.value = std::move(value);
    }

    std::vector<Field> fields_;
};

struct Providers {
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // provider.
    int lastId = 0;
    std::vector<std::pair<int, StateReport::Provider>> list;
};

Providers& Registered() {
    static Static<Providers> providers;
    return *providers;
}

}  // namespace

int StateReport::AddProvider(Provider provider) {
    Providers& providers = Registered();
    providers.list.emplace_back(++providers.lastId, std::move(provider));
    return providers.lastId;
}

void StateReport::RemoveProvider(int id) {
    std::erase_if(Registered().list, [id](const auto& entry) { return entry.first == id; });
}

std::string StateReport::Text() {
    const Time::Clock& clock = Time::Internal();
    JsonStateWriter root;
    root.Set("frame", clock.frameCount);
    // Frame durations such as 1/60 do not add up exactly; microseconds are all a reader needs.
    const auto microseconds = [](double seconds) { return std::round(seconds * 1e6) / 1e6; };
    // One frame of 1/60 s is written as 0.016667.
    root.Set("gameTime", microseconds(clock.gameTime));
    root.Set("realTime", microseconds(clock.realTime));
    root.Set("timeScale", clock.timeScale);
    // Copied: a provider may add or remove providers.
    const auto providers = Registered().list;
    for (const auto& [id, provide] : providers)
        provide(root);
    // Last, so errors logged by the providers count.
    root.Set("errors", Log::ErrorCount());
    return root.ToJson().dump(2) + "\n";
}

bool StateReport::Write(const std::filesystem::path& file) {
    // Checked again here: the command line and the script were checked at start, but a file can change.
    if (const std::string problem = OutputFile::Problem(file, PlayerPrefs::FilePath()); !problem.empty()) {
        Log::Error(fmt::format("The state file is not written: {}", problem));
        return false;
    }
    // Built before any folder or file is made, so a provider that throws leaves nothing behind on
    // disk.
    const std::string text = Text();
    if (file.has_parent_path()) {
        std::error_code made;
        // A failure is not reported here: opening the temporary file then fails and logs the
        // error.
        std::filesystem::create_directories(file.parent_path(), made);
    }
    std::filesystem::path temporary = file;
    // Appended to the name, so the file sits in the target's folder and the rename stays within
    // it. Process 4321 writes "state.json" through "state.json.tmp-4321".
    temporary += fmt::format(".tmp-{}", static_cast<long>(getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed by hand so that a failed final flush shows in the test below; the destructor
        // would hide it.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            Log::Error(fmt::format("Cannot write the state file '{}': its folder is missing or not writable",
                                   file.string()));
            return false;
        }
    }
    std::error_code ec;
    // Until this step an earlier state file keeps its contents, and a failed run through the code
    // above leaves it as it was.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Log::Error(fmt::format("Cannot write the state file '{}': {}", file.string(), ec.message()));
        return false;
    }
    return true;
}

}  // namespace engine
