/*
 * Checks how the hero's energy, hurt sound, walk phase and pushing flag respond to calls, with no
 * level set up around him. TakeDamage lowers the energy and picks the sound from the type of the
 * source. SetState and SetFacing also change the walk phase and the pushing flag, so the order in
 * which a test calls them decides what it sees.
 */
#include <gtest/gtest.h>

#include "PlainActor.h"
#include "world/Hero.h"

namespace {

TEST(HeroLogic, NewHero) {
    CHero hero;
    EXPECT_EQ(hero.GetType(), TypeHero);
    EXPECT_EQ(hero.GetImageName(), "mopsel.png");
    EXPECT_EQ(hero.GetState(), HeroWalking);
    EXPECT_EQ(hero.GetFacing(), FacingRight);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 100.0f);
    EXPECT_EQ(hero.IsDead(), 0);
    EXPECT_EQ(hero.GetHurtSound(), HurtSoundNone);
}

TEST(HeroLogic, DamageChoosesTheHurtSoundAndNeverClamps) {
    struct Case {
        int sourceType;  // -1: no source
        int sound;
    } const cases[] = {
        {-1, HurtSoundDamage3},           {TypeMovingBlock, HurtSoundOuch},   {TypeHazardActor, HurtSoundDamage1},
        {TypeHangingHazard, HurtSoundDamage1}, {TypeCannon, HurtSoundDamage2}, {TypeMine, HurtSoundDamage3},
        {TypePit, HurtSoundDamage3},
    };
    for (const Case& c : cases) {
        CHero hero;
        // The -1 row builds an actor too, with code 0, but passes nullptr instead of it. Damage
        // without a source must give the same sound as a mine or a pit.
        PlainActor source(c.sourceType < 0 ? 0 : c.sourceType);
        hero.TakeDamage(1.0f, c.sourceType < 0 ? nullptr : &source);
        EXPECT_EQ(hero.GetHurtSound(), c.sound) << "type " << c.sourceType;
    }

    CHero hero;
    hero.SetEnergy(5.0f);
    hero.TakeDamage(5.0f, nullptr);
    // 5 - 5 = 0, and the hero is dead at exactly zero, not just below it.
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 0.0f);
    EXPECT_EQ(hero.IsDead(), 1);
    hero.TakeDamage(5.0f, nullptr);  // the dead still take damage
    EXPECT_FLOAT_EQ(hero.GetEnergy(), -5.0f);

    CHero other;
    other.SetEnergy(5.0f);
    other.TakeDamage(10.0f, nullptr);
    EXPECT_FLOAT_EQ(other.GetEnergy(), -5.0f);
    EXPECT_EQ(other.IsDead(), 1);

    // The later damage of a frame decides the sound.
    CHero twice;
    PlainActor block(TypeMovingBlock), cannon(TypeCannon);
    twice.TakeDamage(1.0f, &block);
    twice.TakeDamage(1.0f, &cannon);
    EXPECT_EQ(twice.GetHurtSound(), HurtSoundDamage2);
}

TEST(HeroLogic, WalkingStartsByFacing) {
    CHero right;
    // A new hero is already walking, so he must leave that state first for the next call to be a
    // real change that sets the phase.
    right.SetState(HeroFalling);
    right.SetState(HeroWalking);
    EXPECT_FLOAT_EQ(right.GetWalkPhase(), 3.0f);
    EXPECT_EQ(right.GetWalkPhaseDirection(), 0);

    CHero left;
    left.SetFacing(FacingLeft);
    left.SetState(HeroStanding);
    left.SetState(HeroWalking);
    // Turning left by itself sets the phase to 3, as the next test shows; the 8 comes from
    // entering the walk while facing left.
    EXPECT_FLOAT_EQ(left.GetWalkPhase(), 8.0f);
}

TEST(HeroLogic, FacingSideEffectsFollowTheOldFacing) {
    CHero hero;
    hero.SetPushing(1);
    hero.SetFacing(FacingLeft);  // replacing right
    EXPECT_FLOAT_EQ(hero.GetWalkPhase(), 3.0f);
    EXPECT_EQ(hero.IsPushing(), 0);

    hero.SetFacing(FacingRight);  // replacing left
    EXPECT_FLOAT_EQ(hero.GetWalkPhase(), 8.0f);

    // The same facing again changes nothing.
    hero.SetPushing(1);
    hero.SetFacing(FacingRight);
    EXPECT_FLOAT_EQ(hero.GetWalkPhase(), 8.0f);
    EXPECT_EQ(hero.IsPushing(), 1);
}

TEST(HeroLogic, LeavingWalkStopsPushing) {
    CHero hero;  // walking
    hero.SetPushing(1);
    hero.SetState(HeroWalking);  // same state: pushing stays
    EXPECT_EQ(hero.IsPushing(), 1);
    hero.SetState(HeroStanding);
    EXPECT_EQ(hero.IsPushing(), 0);
}

}  // namespace
