/*
 * Loads authored content by path below a root folder, keeps it by path and builds scenes from it.
 * A request is checked against the path rules, then the lists of loaded assets and prefabs, then
 * the disk, where a JSON file is handled by its "type" and another known extension goes to its
 * registered loader. Reading a field can lead back into a load, so loads nest: an asset or prefab
 * root is listed before its fields are read, which lets cycles resolve, and OnLoaded waits until
 * the outermost load ends. A path whose file failed is remembered, so later requests get a pointer
 * to its errors instead of another attempt.
 */
#include "engine/resources/internal/ContentCatalogue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RecordJson.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TextFile.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/resources/internal/FieldReader.h"
#include "engine/resources/internal/ObjectTreeBuilder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A content path like any other: relative to the root and without its extension.
constexpr const char* kBuildSettings = "scenes/BuildSettings";
// The largest content file is some 13 KB; a file this large is a mistake, not a level.
constexpr std::size_t kMaxContentFileBytes = 4 * 1024 * 1024;
// Prefabs holding instances of prefabs, this many files deep at most (real content nests 3): each file's
// own depth is bounded by its JSON, and this bounds the chain, so object trees stay shallow.
constexpr std::size_t kMaxPrefabNesting = 16;

// N is deduced from the array, so a key list is passed without a count. An unknown key is reported
// but stops nothing: the callers go on with the keys they know.
template <std::size_t N>
void ReportUnknownKeys(const ContentJson& json, const std::string_view (&keys)[N], std::string_view what,
                       ContentReport& report) {
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (std::find(std::begin(keys), std::end(keys), member.key()) != std::end(keys)) continue;
        std::string list;
        for (std::string_view key : keys)
            list += (list.empty() ? "" : ", ") + std::string(key);
        // The callers pass the whole file's object, so the path starts at the top: key "rot" is
        // reported at "/rot".
        report.Error(ChildPath("", member.key()),
                     fmt::format("unknown key of {} (its keys: {})", what, list));
    }
}

// A struct counts as holding assets without a look at its fields, so the answer may be yes for a
// struct of plain numbers. Lists are unwrapped down to their innermost element type.
bool HoldsAssets(const FieldType& type) {
    switch (type.kind) {
        case FieldKind::AssetRef:
        case FieldKind::Struct:
            return true;
        case FieldKind::List:
            return HoldsAssets(*type.element);
        default:
            return false;
    }
}

// Empties the asset pointers of a member, so assets that point at each other can be freed.
void DropAssets(const FieldType& type, void* value) {
    switch (type.kind) {
        case FieldKind::AssetRef:
            type.setAsset(value, nullptr);
            break;
        case FieldKind::List:
            // Shrinking the list to nothing releases the pointers inside its elements, so they
            // need no walk of their own. Lists that cannot hold assets are left alone.
            if (HoldsAssets(*type.element)) type.resize(value, 0);
            break;
        case FieldKind::Struct:
            // Without a registered TypeInfo the members cannot be enumerated, so such a struct is
            // skipped.
            if (const TypeInfo* info = TypeRegistry::Find(type.type))
                info->ForEachField(
                    value, [](const FieldInfo& field, void* member) { DropAssets(*field.type, member); });
            break;
        default:
            break;
    }
}

}  // namespace

// Made on the first call. The Static wrapper gives the instance its place in the reset order that
// the constructor depends on.
ContentCatalogue& ContentCatalogue::Get() {
    static Static<ContentCatalogue> catalogue;
    return *catalogue;
}

// The lookup's result is dropped; it is made for its side effect of bringing the registry into
// being.
ContentCatalogue::ContentCatalogue() {
    // The catalogue drops its assets through the type registry: made first, the registry is reset after
    // the catalogue (last made, first reset).
    TypeRegistry::Find(std::string_view());
}

ContentCatalogue::~ContentCatalogue() {
    // Authored assets refer to each other in cycles (a catalogue and its entries); cut them, or the
    // shared pointers would keep every asset of the run alive after the engine has gone.
    for (const auto& [path, asset] : assets_) {
        // Cast yields the untyped address of the concrete object, which is what the field walk
        // works on. An asset whose type the registry does not know is passed over.
        if (const TypeInfo* type = TypeRegistry::Of(*asset))
            type->ForEachField(type->Cast(*asset),
                               [](const FieldInfo& field, void* member) { DropAssets(*field.type, member); });
    }
}

// Works on the text alone, so it can also name a file that does not exist. With root "content",
// path "Datas/X" and extension ".json" it gives "content/Datas/X.json", with forward slashes on
// every platform.
std::string ContentCatalogue::DisplayName(const std::string& path, std::string_view extension) const {
    return (root_ / (path + std::string(extension))).lexically_normal().generic_string();
}

// The path is also the key of the caches, so spellings that could name one file in several ways,
// such as "a//b", "./a" or "a/../b", are refused, along with a leading slash and backslashes.
bool ContentCatalogue::IsContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the first pass sets start to 2,
    // which equals the size, and the second finds an empty segment. For "a/b" start ends at 4,
    // past the size of 3, and the loop stops.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = slash + 1;
    }
    return true;
}

// Asks the disk and not the caches, and does not open the file: one that cannot be parsed, or that
// holds a scene, exists as well.
bool ContentCatalogue::Exists(const std::string& path) const {
    if (!IsContentPath(path)) return false;
    // The overloads taking an error code answer false on a file system failure instead of
    // throwing.
    std::error_code error;
    if (fs::is_regular_file(root_ / (path + ".json"), error)) return true;
    return std::any_of(loaders_.begin(), loaders_.end(), [&](const auto& loader) {
        return fs::is_regular_file(root_ / (path + loader.first), error);
    });
}

std::vector<std::string> ContentCatalogue::ListAll() const {
    // The set lists a path once even if several files differ just in their extension, and sorts
    // the result, so the order does not depend on how the platform walks folders.
    std::set<std::string> paths;
    std::error_code error;
    if (!fs::is_directory(root_, error)) return {};
    // An error while walking ends the loop, and the paths gathered so far are still returned.
    for (auto entry = fs::recursive_directory_iterator(root_, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        const std::string extension = entry->path().extension().string();
        const bool known = extension == ".json" ||
                           std::any_of(loaders_.begin(), loaders_.end(),
                                       [&](const auto& loader) { return loader.first == extension; });
        if (!known) continue;
        // "<root>/Datas/Skins/Red.json" becomes "Datas/Skins/Red", the form that Load takes. Just
        // the last extension is removed, so "a.b.json" gives "a.b".
        fs::path relative = entry->path().lexically_relative(root_);
        relative.replace_extension();
        paths.insert(relative.generic_string());
    }
    return {paths.begin(), paths.end()};
}

// The order of registration is the order in which Load probes the extensions. ".json" is refused
// because those files are read by the catalogue itself.
void ContentCatalogue::RegisterLoader(std::string extension, Resources::Loader loader) {
    ENGINE_ASSERT(
        extension.size() > 1 && extension.front() == '.' && extension != ".json" && loader,
        fmt::format("RegisterLoader(\"{}\") is given no loader, or an extension that does not start "
                    "with '.' or is \".json\"",
                    extension));
    // Registering an extension again swaps its loader but keeps its place in that order, and keeps
    // each extension in the list once.
    for (auto& [known, existing] : loaders_) {
        if (known == extension) {
            existing = std::move(loader);
            return;
        }
    }
    loaders_.emplace_back(std::move(extension), std::move(loader));
}

// An empty result has already been reported, so callers just stop. The size limit applies to the
// text before it is parsed.
std::optional<ContentJson> ContentCatalogue::ReadJson(const std::string& path, ContentReport& report) const {
    std::string error;
    const std::optional<std::string> text =
        ReadTextFile(root_ / (path + ".json"), kMaxContentFileBytes, error);
    if (!text) {
        report.Error("", "the file " + error);
        return std::nullopt;
    }
    std::optional<ContentJson> json = ParseJson<ContentJson>(*text, error);
    if (!json) report.Error("", error);
    return json;
}

// Lets a caller sort files by kind without loading them. It reports nothing: a file that is
// missing, unreadable, not an object or without a string "type" gives an empty string, and so does
// content that has no JSON file.
std::string ContentCatalogue::PeekType(const std::string& path) const {
    std::string error;
    const std::optional<std::string> text =
        ReadTextFile(root_ / (path + ".json"), kMaxContentFileBytes, error);
    if (!text) return {};
    const std::optional<ContentJson> parsed = ParseJson<ContentJson>(*text, error);
    if (!parsed || !parsed->is_object()) return {};
    const ContentJson& json = *parsed;
    const auto type = json.find("type");
    return type != json.end() && type->is_string() ? type->get<std::string>() : std::string();
}

// Closes one BeginLoad. Nested loads just lower the count; the one that brings it to zero runs
// OnLoaded for the whole batch. If a scene refers to asset A and A to B, the depth goes 1, 2, 3
// and back, and both callbacks wait for the scene.
void ContentCatalogue::EndLoad() {
    if (--loadDepth_ > 0) return;
    // Every asset of this load is filled now, references back and forth included.
    auto filled = std::move(filled_);
    // The batch is taken out of the member before the callbacks run, because OnLoaded may load
    // more content. The depth is zero by then, so such a load counts as an outermost one and fills
    // and empties filled_ itself; looping over the member directly would break under that.
    filled_.clear();
    for (const auto& asset : filled)
        asset->OnLoaded();
}

// Tells the requester, at its own site, that the path failed; what is wrong inside the file
// belongs in the file's report. Marking a path that is already marked changes nothing.
void ContentCatalogue::ReportBroken(const std::string& path, std::string_view extension,
                                    const LoadSite& site) {
    broken_.insert(path);
    site.Error(
        fmt::format("'{}' could not be loaded; see the errors of {}", path, DisplayName(path, extension)));
}

// During a load this can return an asset or prefab root that is still being filled, when a cycle
// leads back to it. Code running inside a load may store the pointer but must not count on the
// fields yet; OnLoaded is the place for that. A failed or mismatched request gives an empty
// result.
LoadedContent ContentCatalogue::Load(const std::string& path, ContentKind want, const LoadSite& site) {
    if (!IsContentPath(path)) {
        site.Error(
            fmt::format("\"{}\" is not a content path: write a path under the content root without its "
                        "extension, like \"Datas/Skins/Red\"",
                        path));
        return {};
    }
    // The caches come before the checks for prefabs being built and broken paths, so a reference
    // back to a listed object succeeds while its file is still being read. ContentKind::Any
    // accepts either cache.
    if (const auto asset = assets_.find(path); asset != assets_.end()) {
        if (want == ContentKind::Prefab) {
            // DataAsset is polymorphic, so typeid on this reference names the concrete type and
            // not the base.
            const DataAsset& loaded = *asset->second;
            site.Error(fmt::format("'{}' is a {} asset, not a prefab", path,
                                   TypeRegistry::DisplayName(typeid(loaded))));
            return {};
        }
        return {asset->second, nullptr};
    }
    // An entry that tests empty is no hit: the request goes on to the file and the prefab is built
    // again.
    if (const auto prefab = prefabs_.find(path); prefab != prefabs_.end() && prefab->second) {
        if (want == ContentKind::Asset) {
            site.Error(fmt::format("'{}' is a prefab, not a data asset", path));
            return {};
        }
        return {nullptr, prefab->second.Get()};
    }
    // This holds just between the start of a build and the creation of its root. Once the root is
    // listed, the lookup above answers first.
    if (prefabsBuilding_.contains(path)) {
        site.Error(fmt::format("'{}' refers to itself before its root object exists", path));
        return {};
    }
    if (broken_.contains(path)) {
        ReportBroken(path, ".json", site);
        return {};
    }
    std::error_code error;
    // A JSON file wins over a loader's file at the same path. Among loaders the one registered
    // first wins.
    if (!fs::is_regular_file(root_ / (path + ".json"), error)) {
        for (const auto& loader : loaders_)
            if (fs::is_regular_file(root_ / (path + loader.first), error))
                return LoadWithLoader(path, loader.first, want, site);
        site.Error(fmt::format("no content at '{}': {} does not exist", path, DisplayName(path)));
        return {};
    }
    // The pair encloses the call, so each early return in LoadJsonFile still reaches EndLoad and
    // the depth stays balanced.
    BeginLoad();
    LoadedContent loaded = LoadJsonFile(path, want, site);
    EndLoad();
    return loaded;
}

// Stricter than Load, which may hand out the root of a prefab still being built. That is enough
// for a reference, but an instance of it would have to contain itself, so the set is checked
// before Load is asked.
GameObject* ContentCatalogue::LoadPrefabForInstance(const std::string& path, const LoadSite& site) {
    if (prefabsBuilding_.contains(path)) {
        site.Error(fmt::format("'{}' holds an instance of itself (directly or through other prefabs)", path));
        return nullptr;
    }
    // The set holds the chain of prefabs under construction, those reached by plain references
    // included. With 16 of them open, a prefab not yet listed is refused, while a listed one needs
    // no further build and passes. The refusal does not mark the path as broken, so it can still
    // load from a shallower place.
    if (prefabsBuilding_.size() >= kMaxPrefabNesting && !prefabs_.contains(path)) {
        site.Error(
            fmt::format("'{}' would nest prefab instances more than {} files deep here; flatten the chain "
                        "of prefabs",
                        path, kMaxPrefabNesting));
        return nullptr;
    }
    return Load(path, ContentKind::Prefab, site).prefab;
}

LoadedContent ContentCatalogue::LoadWithLoader(const std::string& path, const std::string& extension,
                                               ContentKind want, const LoadSite& site) {
    if (want == ContentKind::Prefab) {
        site.Error(fmt::format("'{}' is a {} file, not a prefab", path, extension));
        return {};
    }
    // Opened even for a single file, so OnLoaded comes through the same queue as for JSON assets,
    // and after any content the loader itself asks for.
    BeginLoad();
    std::shared_ptr<DataAsset> asset;
    // Extensions are unique in the list, so one loader at most matches.
    for (const auto& loader : loaders_)
        if (loader.first == extension) asset = loader.second(root_ / (path + extension), path);
    // Null from the loader means failure. A good asset is listed after its loader returns, so
    // unlike a JSON asset it cannot be found in the cache by content loaded from within that
    // loader.
    if (asset) {
        asset->path_ = path;
        assets_[path] = asset;
        filled_.push_back(asset);
    } else {
        ReportBroken(path, extension, site);
    }
    EndLoad();
    return {asset, nullptr};
}

// Two reporters are used: `report` for faults in the file, `site` for a request that does not suit
// the file. The faults also mark the path as broken; a mismatch does not, since the same file may
// be right for another caller.
LoadedContent ContentCatalogue::LoadJsonFile(const std::string& path, ContentKind want,
                                             const LoadSite& site) {
    ContentReport report(DisplayName(path));
    const std::optional<ContentJson> json = ReadJson(path, report);
    if (!json) {
        ReportBroken(path, ".json", site);
        return {};
    }
    if (!json->is_object()) {
        report.Error("", fmt::format("expected a JSON object with a \"type\", got {}", Describe(*json)));
        ReportBroken(path, ".json", site);
        return {};
    }
    const auto typeKey = json->find("type");
    if (typeKey == json->end() || !typeKey->is_string()) {
        report.Error("/type",
                     "every content file names its \"type\": a registered data asset type, \"Prefab\", "
                     "\"Scene\" or \"BuildSettings\"");
        ReportBroken(path, ".json", site);
        return {};
    }
    const std::string typeName = typeKey->get<std::string>();
    if (typeName == "Prefab") {
        // Tested before building, so a request of the wrong kind does not create any objects.
        if (want == ContentKind::Asset) {
            site.Error(fmt::format("'{}' is a prefab, not a data asset", path));
            return {};
        }
        return {nullptr, BuildPrefab(path, *json, report, site)};
    }
    if (typeName == "Scene" || typeName == "BuildSettings") {
        site.Error(
            fmt::format("'{}' is a scene file; scenes are loaded by name through the scene manager", path));
        return {};
    }
    // The tests build on each other: the category needs a type that was found, and being abstract
    // matters just for an asset type. The first one that fails gives the message.
    const TypeInfo* type = TypeRegistry::Find(typeName);
    std::string problem;
    if (!type) {
        problem = fmt::format(
            "unknown type \"{}\" (register it with TypeRegistry::Asset in its layer's type "
            "registration, or use \"Prefab\")",
            typeName);
    } else if (type->Category() != TypeCategory::Asset) {
        problem = fmt::format("\"{}\" is a {} type; a data asset file needs a data asset type", typeName,
                              type->Category() == TypeCategory::Component ? "component" : "struct");
    } else if (type->IsAbstract()) {
        problem = fmt::format("\"{}\" is abstract; use one of its concrete types", typeName);
    }
    if (!problem.empty()) {
        report.Error("/type", problem);
        ReportBroken(path, ".json", site);
        return {};
    }
    // Comes after the type checks, so a file with a bad type is marked as broken whatever kind was
    // asked for.
    if (want == ContentKind::Prefab) {
        site.Error(fmt::format("'{}' is a {} asset, not a prefab", path, typeName));
        return {};
    }
    std::shared_ptr<DataAsset> asset = type->CreateAsset();
    asset->path_ = path;
    // Cached before its fields are read, so references back to it (a catalogue and its entries) resolve.
    assets_[path] = asset;
    // No object lookup is passed, which makes the reader refuse {"object": ...} references in a
    // data asset.
    FieldReader reader(report, nullptr);
    // "type" is reserved because it was handled above and would otherwise be reported as an
    // unknown field. A field that fails is reported, but the asset stays listed and is returned.
    reader.ReadFields(*type, type->Cast(*asset), *json, "", {"type"});
    // Queued after its fields are read, so assets first loaded through those fields stand earlier
    // in the queue and get their OnLoaded first.
    filled_.push_back(asset);
    return {asset, nullptr};
}

GameObject* ContentCatalogue::BuildPrefab(const std::string& path, const ContentJson& json,
                                          ContentReport& report, const LoadSite& site) {
    static constexpr std::string_view keys[] = {"type", "root"};
    ReportUnknownKeys(json, keys, "a prefab file", report);
    const auto root = json.find("root");
    if (root == json.end()) {
        report.Error("", "the prefab has no \"root\" object");
        ReportBroken(path, ".json", site);
        return nullptr;
    }
    // The path stays in the set through both creation and filling, so an instance of this prefab
    // is refused at any depth below. No return may be added before the matching erase, or the
    // prefab would seem to be under construction for good.
    prefabsBuilding_.insert(path);
    ObjectTreeBuilder builder(report, &TemplateHolder(), false);
    // Listed as soon as the root exists, so prefabs inside it may refer back to this one.
    GameObject* object =
        builder.CreateRoot(*root, "/root", [&](GameObject& made) { prefabs_[path] = &made; });
    // Objects come first and their fields second, so a field can refer to an object that stands
    // later in the file. Errors in the fields do not undo the prefab; just a missing root does.
    if (object) builder.FillAll();
    prefabsBuilding_.erase(path);
    if (!object) ReportBroken(path, ".json", site);
    return object;
}

// The name is a path below "scenes/": "Menu/Main" means scenes/Menu/Main.json. The file's "type"
// is not looked at here.
bool ContentCatalogue::SceneExists(const std::string& name) const {
    const std::string path = "scenes/" + name;
    std::error_code error;
    return IsContentPath(path) && fs::is_regular_file(root_ / (path + ".json"), error);
}

// The result comes from the log's error count, so an error logged by anything during the build,
// referenced assets and activation included, makes it false. False therefore does not mean that
// nothing was built: past the checks of the file's shape, the objects that could be made are
// there.
bool ContentCatalogue::BuildScene(const std::string& name, Transform* parent, bool activate) {
    const std::string path = "scenes/" + name;
    const int errorsBefore = Log::ErrorCount();
    ContentReport report(DisplayName(path));
    if (!IsContentPath(path)) {
        report.Error("", fmt::format("\"{}\" is not a scene name", name));
        return false;
    }
    const std::optional<ContentJson> json = ReadJson(path, report);
    if (!json) return false;
    // find is meant for objects, so other values get end() and are refused by the first test
    // below. A "type" that is not a string compares unequal to "Scene", so it needs no test of its
    // own.
    const auto typeKey = json->is_object() ? json->find("type") : json->end();
    if (!json->is_object() || typeKey == json->end() || *typeKey != "Scene") {
        report.Error("", "a scene file is an object {\"type\": \"Scene\", \"objects\": [...]}");
        return false;
    }
    static constexpr std::string_view keys[] = {"type", "objects"};
    ReportUnknownKeys(*json, keys, "a scene file", report);
    const auto objects = json->find("objects");
    if (objects == json->end() || !objects->is_array()) {
        report.Error("/objects", "expected the array of the scene's root objects");
        return false;
    }
    // Opened around the whole scene, so assets shared by several roots get OnLoaded once all roots
    // are filled.
    BeginLoad();
    ObjectTreeBuilder builder(report, parent, true);
    // All roots are created before any is filled, so a field may refer to an object under a later
    // root. A root that fails does not stop the ones after it.
    for (std::size_t i = 0; i < objects->size(); ++i)
        builder.CreateRoot((*objects)[i], ChildPath("/objects", i));
    builder.FillAll();
    EndLoad();
    // Follows EndLoad, so whatever wakes here finds the scene's assets with their OnLoaded done.
    if (activate) builder.ActivateRoots();
    return Log::ErrorCount() == errorsBefore;
}

// The position in the returned list is the build index. A missing file is a warning and gives an
// empty list; a malformed one is an error and gives an empty list too.
std::vector<std::string> ContentCatalogue::LoadBuildScenes() {
    ContentReport report(DisplayName(kBuildSettings));
    std::error_code error;
    if (!fs::is_regular_file(root_ / (std::string(kBuildSettings) + ".json"), error)) {
        // Content that never loads scenes by index can do without it.
        Log::Warning(
            fmt::format("{}: the file does not exist, so scenes load by name only, not by build index; "
                        "list them in {{\"type\": \"BuildSettings\", \"scenes\": [\"Main\", ...]}}",
                        DisplayName(kBuildSettings)));
        return {};
    }
    const std::optional<ContentJson> json = ReadJson(kBuildSettings, report);
    if (!json) return {};
    const auto typeKey = json->is_object() ? json->find("type") : json->end();
    if (!json->is_object() || typeKey == json->end() || *typeKey != "BuildSettings") {
        report.Error("", "the build settings are an object {\"type\": \"BuildSettings\", \"scenes\": [...]}");
        return {};
    }
    static constexpr std::string_view keys[] = {"type", "scenes"};
    ReportUnknownKeys(*json, keys, "the build settings", report);
    const auto scenes = json->find("scenes");
    if (scenes == json->end() || !scenes->is_array()) {
        report.Error("/scenes", "expected the array of scene names, the first scene first");
        return {};
    }
    // Bad entries are reported yet kept: ["Main", 5, "Main"] returns three names, the second
    // empty, with errors at /scenes/1 and /scenes/2.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const ContentJson& entry = (*scenes)[i];
        const std::string path = ChildPath("/scenes", i);
        // Every entry keeps its place, so the build indices stay those authored.
        std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
        if (!entry.is_string()) {
            report.Error(path, fmt::format("expected a scene name, got {}", Describe(entry)));
        } else if (!SceneExists(name)) {
            report.Error(
                path, fmt::format("no scene \"{}\": {} does not exist", name, DisplayName("scenes/" + name)));
        } else if (std::find(names.begin(), names.end(), name) != names.end()) {
            report.Error(path, fmt::format("\"{}\" is listed twice", name));
        }
        names.push_back(std::move(name));
    }
    return names;
}

// Made when first needed, and again whenever holder_ tests empty.
Transform& ContentCatalogue::TemplateHolder() {
    if (!holder_) {
        GameObject* holder = GameObject::Create("[Prefab templates]");
        // The holder is inactive so that the templates below it are not live objects of the game,
        // and it is exempt from destruction on load because prefabs_ goes on pointing at them.
        holder->SetActive(false);
        GameObject::DontDestroyOnLoad(holder);
        holder_ = holder;
    }
    return holder_->transform();
}

}  // namespace engine
