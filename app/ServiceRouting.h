#pragma once

// Points the game's service seam at the managers of the services layer: analytics events go to the
// FirebaseLogger, interstitial and rewarded-video requests to the AdManager (each skipped with a log line
// when the first scene has none); the flying-vehicle offer's delays and the rating prompt's rules come from
// AppRemoteDatas (the defaults without it).
void RouteGameServices();
