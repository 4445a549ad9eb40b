#pragma once
#include <string>

namespace engine {

// Base of authored data assets: catalogues, configs, boosters, rooms, worlds. The catalogue loads each
// once by path and shares it by reference; what changes in play lives elsewhere (the preferences store).
class DataAsset {
  public:
    DataAsset() = default;
    virtual ~DataAsset();

    // Content path the asset was loaded from ("Datas/Skins/Red"); empty for an asset made in code.
    const std::string& Path() const { return path_; }

    // Runs once after the fields are filled and the references resolved; when one load brings in several
    // assets (a catalogue and its entries), it runs for each of them after all are filled.
    virtual void OnLoaded() {}

  private:
    friend class ContentCatalogue;
    std::string path_;
};

}  // namespace engine
