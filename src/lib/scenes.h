// The ids by which screens reach one another.
#pragma once

#include "platform/sceneManager.h"

namespace vellinor::scene {

// The constants are inline, so the source files that include this header share one object per id.
// Each id's text repeats its constant's name, letter case included.
inline constexpr SceneId level0{"level0"};
inline constexpr SceneId covermenu{"covermenu"};
inline constexpr SceneId level1{"level1"};
inline constexpr SceneId addQuestion{"addQuestion"};
inline constexpr SceneId addQuestionFast{"addQuestionFast"};
inline constexpr SceneId quiz{"quiz"};
inline constexpr SceneId gameover{"gameover"};
inline constexpr SceneId statistics{"statistics"};
inline constexpr SceneId forms{"forms"};
inline constexpr SceneId setting{"setting"};
inline constexpr SceneId UI_setting1{"UI_setting1"};
inline constexpr SceneId achievement{"achievement"};
inline constexpr SceneId backup{"backup"};
inline constexpr SceneId moreApp{"moreApp"};
// This id and cardGame differ only in the final digit, as calorie and calorie1 do; mixing them up
// still compiles and names another screen.
inline constexpr SceneId cardGame0{"cardGame0"};
inline constexpr SceneId calorie{"calorie"};
inline constexpr SceneId calorie1{"calorie1"};
inline constexpr SceneId cardGame{"cardGame"};

} // namespace vellinor::scene
