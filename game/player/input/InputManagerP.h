#pragma once
#include <map>
#include <string>
#include <string_view>

#include "extension/Singleton.h"
#include "game/player/input/InputData.h"

// Collects what the on-screen buttons report by ID and answers the player's three questions: fly up,
// fly down, jump. On a desk-top Space jumps and flies up and the right mouse button flies down. The
// per-frame press flags are cleared after every update of the frame, so a press counts in exactly one
// frame whichever component reads it first.
class InputManagerP : public VornExtension::Singleton<InputManagerP> {
  public:
    static void RegisterType();

    static constexpr const char* JumpID = "Jump";
    static constexpr const char* UpID = "Up";
    static constexpr const char* DownID = "Down";

    const char* TypeName() const override { return "InputManagerP"; }

    // Space held, or the "Up" button.
    bool IsPressingUp() const;
    // The right mouse button held, or the "Down" button.
    bool IsPressingDown() const;
    // Space went down this frame, or the "Jump" button was pressed this frame.
    bool IsPressedJump() const;

    // The entry of a button ID, made empty the first time it is asked for.
    InputData& GetInputData(std::string_view id);
    bool IsPressing(std::string_view id) const;

    void OnDestroy() override;

  protected:
    void SetUp() override;

  private:
    // A copy of the entry; an empty one for an ID no button has reported.
    InputData Peek(std::string_view id) const;
    void ClearPressFlags();

    std::map<std::string, InputData, std::less<>> inputDatas;
    int clearHook = 0;
};
