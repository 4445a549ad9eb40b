#pragma once

// Points the game's service seam at the managers of the services layer: analytics events go to the
// FirebaseLogger and interstitial requests to the AdManager (each skipped with a log line when the first
// scene has none); the flying-vehicle offer's delays come from AppRemoteDatas (the defaults without it).
void RouteGameServices();
