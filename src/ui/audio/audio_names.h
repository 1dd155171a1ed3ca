/*
 * Lists the sounds and tracks that the audio service plays by turning a member into text, so
 * renaming a member changes the clip that is looked up.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// The sound effects. A member's name is the name of its clip; `Null` is silence.
// clang-format off
enum class SoundName {
  // `Get` and `GetPower` serve as prefixes for numbered clips, and `Fly`, `SecondJump` and `Exert`
  // gain "Male" or "Female" before the lookup. The others are looked up exactly as spelled,
  // `UpgredeUi` included.
  ButtonClick, CloseBtClick, ZerandorOstrel, ZerandorVesk, ZerandorTolbran, ZerandorQuillo, ZerandorMother,
  ZerandorOstrelShow, ZerandorVeskShow, ZerandorTolbranShow, ZerandorQuilloShow, ZerandorMotherShow, ZerandorKuizeng,
  ZerandorXiongdi, ZerandorNadrel, ZerandorDeath, UpgredeUi, UpgradeJijia, UpgredeMidLevel, UpgredeMaxLevel,
  CashMachine, CoinCollision, Lose, Star, WinCheer, Win, Get, GetPower, GetCoin, GetScore, Bang, Fly, Magnet, Shield,
  ShieldBroken, Jump, SecondJump, Exert, Transmit, CompleteLevel, CountDown, StartGo, Bomb, ChangeRobot, Engine_High,
  Engine_Limiter, Engine_Middle, Null, Explosion, Fuelout, SkillJorvel, SkillSumira, SkillDabron, SkillFeloni,
  SkillQuenta, ChangeJorvel, ChangeSumira, ChangeDabron, ChangeFeloni, ChangeQuenta, IndoorDoctor, HitBomb, Warming,
  Shooting, LeftFoot, RightFoot, FlyBoost, GetExp, MissileExplode, SpeedUp, CuttleFish, FireBall, Mushroom,
  BananaSlip, ShellShoot, ShellHit, ShapeShift, CarCrash, CarCrashFly, Lighting, Drifting, Stun, LastLap, CommonGift,
};
// clang-format on

enum class MusicName { UIBackground, GameBackground };

}  // namespace Marbeck::ScriptsPublic
