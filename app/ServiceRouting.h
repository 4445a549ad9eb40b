#pragma once

// Points the game's service seam at the managers of the services layer: analytics events go to the
// FirebaseLogger; interstitial and rewarded-video requests, the loading screen's app-open wait and the banner
// to the AdManager (each skipped with a log line when the first scene has none); the loading screen's fetch
// wait to the RemoteConfigManager; the flying-vehicle offer's delays and the rating prompt's rules come from
// AppRemoteDatas (the defaults without it).
void RouteGameServices();
