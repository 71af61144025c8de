#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/ActorTypes.h"
#include "platform/Types.h"

class CGraphicsEngine;
class CSoundEngine;
class CFrameTimer;
class CRecordFile;

// The base of everything that lives in a room, and of the hero. The order of
// the virtual operations is kept by every actor class; CUsableActor goes on
// after the destructor.
//
// Sound requests: an actor's logic never plays a sound itself. It sets
// playSound or playSound2, and the class's own Update plays the sound and
// clears the request, only while soundEnabled is set. The base Update honours
// neither request.
//
// The ids are only held: images and sounds belong to the engines, and the
// level release frees them (main image, then ReleaseImages, then the two
// sounds when sound is available) before it deletes the actor.
class CActor {
public:
    // Names (image, sounds, pictures, texts) hold at most this many bytes.
    static constexpr std::size_t kMaxNameLength = 255;

    CActor() = default;
    CActor(const CActor&) = delete;
    CActor& operator=(const CActor&) = delete;

    virtual void ReleaseImages(CGraphicsEngine& gfx);                              // 0
    virtual void StopSounds(CSoundEngine& snd);                                    // 1
    virtual int Trigger(CActor* source);                                           // 2
    virtual int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer);  // 3
    virtual int GetType() const;                                                   // 4
    virtual int IsHazard() const;                                                  // 5
    virtual int IsHidden() const;                                                  // 6
    virtual void SetHidden(int value);                                             // 7
    virtual void ReverseDirection();                                               // 8
    virtual void SetMoveAxis(int16_t axis);                                        // 9
    virtual int16_t GetMoveAxis() const;                                           // 10
    virtual void SetDirection(int16_t value);                                      // 11
    virtual int16_t GetDirection() const;                                          // 12
    virtual void SetMoveRange(int16_t min, int16_t max);                           // 13
    virtual int16_t GetMoveMin() const;                                            // 14
    virtual int16_t GetMoveMax() const;                                            // 15
    virtual void SetPosition(float x, float y);                                    // 16
    virtual float GetX() const;                                                    // 17
    virtual float GetY() const;                                                    // 18
    virtual int IntersectsRect(RECT r) const;                                      // 19
    virtual int GetContactSide(RECT r) const;                                      // 20
    virtual int GetOutsideSide(RECT r) const;                                      // 21
    virtual void SetImageId(int id);                                               // 22
    virtual int GetImageId() const;                                                // 23
    virtual const std::string& GetImageName() const;                               // 24
    virtual void SetImageName(const std::string& name);                            // 25
    virtual void SetSoundId(int id);                                               // 26
    virtual int GetSoundId() const;                                                // 27
    virtual void SetSound2Id(int id);                                              // 28
    virtual int GetSound2Id() const;                                               // 29
    virtual const std::string& GetSoundName() const;                               // 30
    virtual void SetSoundName(const std::string& name);                            // 31
    virtual const std::string& GetSound2Name() const;                              // 32
    virtual void SetSound2Name(const std::string& name);                           // 33
    virtual const RECT& SetRect(int left, int top, int right, int bottom);         // 34
    virtual RECT GetRect() const;                                                  // 35
    // Every concrete class supplies it (many as an empty operation).
    virtual void OnContact(CActor* other, CFrameTimer* timer) = 0;                 // 36
    // Writes (write != 0) or reads the record; the engines are used only when
    // reading and may be null. The writer writes the type tag first; the
    // reader starts after it (the loader read it to choose the class).
    virtual int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd);  // 37
    virtual ~CActor();                                                             // 38
    // Frees the sounds an actor loaded beyond its two; the level release
    // calls it after freeing those. The base holds none.
    virtual void ReleaseExtraSounds(CSoundEngine& snd);
    // Only the hero can be hurt; every other actor shrugs it off, so the
    // hazards hurt whatever they meet without knowing the hero's class.
    virtual void TakeDamage(float amount, CActor* source);

    void SetSoundEnabled(int value) { soundEnabled = value; }
    void SetListenerPoint(int x, int y) {
        listenerX = x;
        listenerY = y;
    }
    // Corner to corner: this actor's (right, bottom) to the listener point.
    int DistanceToListener() const;
    // 0 (full) to -10,000 (silent), in hundredths of a decibel.
    int GetDistanceVolume() const;

    // Sends "<file>(<line>): ", the message and a newline to the debugger output.
    static void TraceError(const char* message);

protected:
    // How a sound starts, and how loud.
    enum SoundStart : int {
        SoundOnceIfSilent,  // once, unless it is playing already
        SoundOnce,          // once, whatever its state
        SoundOnceRewound,   // once from its beginning, unless it is playing already
        SoundLooped,        // looped, unless it is playing already
    };
    enum SoundLevel : int {
        SoundAtDistance,  // the distance volume; beyond earshot a playing one is stopped instead
        SoundFullVolume,  // as loaded, wherever the actor is
    };
    // Starts one sound.
    void StartSound(CSoundEngine& snd, int id, SoundStart start, SoundLevel level = SoundAtDistance) const;
    // Honours a request (playSound, playSound2 or a class's own): starts the
    // sound and clears the request, only while soundEnabled is set. Answers
    // whether it did.
    bool PlayRequest(CSoundEngine& snd, int& request, int id, SoundStart start, SoundLevel level = SoundAtDistance);
    // A move loop ended by its stop sound: stopped, and back at its beginning
    // when rewind is set.
    static void EndLoop(CSoundEngine& snd, int id, bool rewind);
    // The requests of an object that moves: the move sound (playSound) loops
    // until the stop sound (playSound2) plays once and ends it.
    void PlayMoveAndStopSounds(CSoundEngine& snd);

    int type = 0;
    RECT bounds{};
    int imageId = -1;
    int soundId = -1;
    int sound2Id = -1;
    float posX = 0.0f;
    float posY = 0.0f;
    int16_t moveAxis = AxisNone;
    int16_t direction = 0;
    int16_t moveMin = 0;
    int16_t moveMax = 0;
    std::string imageName;
    std::string soundName;
    std::string sound2Name;
    int hazard = 0;
    int hidden = 0;
    int soundEnabled = 0;
    int playSound = 0;
    int playSound2 = 0;
    int listenerX = 0;
    int listenerY = 0;
};
