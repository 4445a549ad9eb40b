/*
 * Probes a server repeatedly and shows or hides the popup by the result. Update asks for a probe
 * each frame, and isRequesting lets one routine run at a time.
 */
#include "game/gui/NoInternetGUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/resources/TypeRegistry.h"
#include "sdk/SdkServices.h"

void NoInternetGUI::Start() {
    if (popup) popup->SetActive(false);
}

void NoInternetGUI::Update() {
    PingInternet();
}

void NoInternetGUI::PingInternet() {
    if (isRequesting || engine::Time::GameTime() < kFirstProbeSeconds) return;
    if (sdk::SdkServices::Settings().connectivity.probeUrl.empty()) return;
    StartRoutine(Probe());
}

engine::Routine NoInternetGUI::Probe() {
    isRequesting = true;
    struct Outcome {
        bool done = false;
        bool unreachable = false;
    };
    // Shared with the response callback, so the result has a place to go even if the routine no
    // longer exists when the answer comes.
    auto outcome = std::make_shared<Outcome>();
    // The body is not used: an answer of any status means the device is online.
    engine::HttpClient::Get(sdk::SdkServices::Settings().connectivity.probeUrl,
                            [outcome](const engine::HttpResponse& response) {
                                outcome->done = true;
                                outcome->unreachable = !response.error.empty();
                            });
    // The delay also spaces the probes: at 1 second, an answer after 0.2 seconds is read at 1
    // second, while a slower one is read once it arrives.
    co_await engine::WaitForSeconds{timeDelay};
    while (!outcome->done)
        co_await engine::NextFrame{};
    // Cleared only after the answer, which lets a later Update start the next probe.
    isRequesting = false;
    if (popup) popup->SetActive(outcome->unreachable);
}

void NoInternetGUI::RegisterType() {
    engine::TypeRegistry::Component<NoInternetGUI>("NoInternetGUI")
        .Field("popup", &NoInternetGUI::popup)
        .Field("timeDelay", &NoInternetGUI::timeDelay);
}
