#pragma once

#include "data/namespaces.h"
#include "platform/render/animation/animator.h"

/// The hashes of the heroes' and the mechas' state names.
namespace Marbeck::ScriptsPublic::AnimatorNameDefine {

constexpr int RunState = Animator::StringToHash("Run");
constexpr int Attack1State = Animator::StringToHash("Attack1");
constexpr int Attack2State = Animator::StringToHash("Attack2");
constexpr int Attack3State = Animator::StringToHash("Attack3");
constexpr int SpeedUpBackState = Animator::StringToHash("jiasuback");
constexpr int ChuChangkState = Animator::StringToHash("chuchang");

}  // namespace Marbeck::ScriptsPublic::AnimatorNameDefine
