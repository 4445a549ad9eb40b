#pragma once

// Registers the authored fields of the ad and remote-configuration managers and their records with the
// content registry. The registry is emptied at every engine shutdown, so this runs once per engine.
void RegisterAdsTypes();
