#pragma once
#include <functional>
#include <string>

// What the gift screen (GiftGUIP) is set up with: the offer it shows, what its watched rewarded video
// grants, and what runs when it closes, granted or not.
class GiftOffer {
  public:
    // What is offered; the rewarded video plays under this placement.
    std::string id;
    std::string name;
    std::string description;
    // Coins; shown on the buy button.
    int price = 0;
    // Content path of the sprite; empty for none.
    std::string avatar;
    // Shows the buy button.
    bool canBuy = false;
    // Grants the offer.
    std::function<void()> OnGet;
    // Runs when the screen closes.
    std::function<void()> OnClose;

    // The reward of a watched video: runs OnGet once, however often it is asked.
    void Get();
};
