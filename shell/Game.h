#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/LinkedList.h"
#include "platform/Types.h"
#include "screens/GameState.h"

namespace plat {
class Platform;
class Window;
}  // namespace plat

class CActor;
class CActionMenu;
class CHero;
class CCloseUpPuzzle;
class CGraphicsEngine;
class CInputEngine;
class CSoundEngine;
class CFrameTimer;

// The one game object: engines, screens, settings, the level and the hero.
// Its operations live in shell/, screens/ and world/, one file per topic.
class CGame {
public:
    // Capacities of the fixed text fields of the original layout; texts are
    // cut to one less (room for the terminator).
    static constexpr int kProgramDirSize = 256;
    static constexpr int kTextBoxTextSize = 512;
    static constexpr int kBannerTextSize = 256;
    static constexpr int kMenuButtonCount = 5;
    static constexpr int kMaxRooms = 4;

    CGame();
    virtual ~CGame();
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // ---- game object: binding, flags, error hook (shell/Game.cpp)
    void SetWindow(plat::Platform* host, plat::Window* mainWindow);
    void SetActive(int value) { active = value; }
    int IsActive() const { return active; }
    void SetFullscreen(int value) { fullscreen = value; }
    int IsFullscreen() const { return fullscreen; }
    void SetRunning(int value) { running = value; }
    int IsRunning() const { return running; }
    void SetProgramDir(const std::string& dir);
    // Every failure path hands its message here: one line on stderr, no
    // other effect; the caller decides what follows. A failure that ends the
    // program shows the messages of its frame (or start) in a box; those of
    // a frame that ends without a quit request are dropped.
    static void ReportError(const char* message);
    // The hook of the failures the game simply carries on from (no settings
    // file yet on a first start): nothing is shown or printed.
    static void ReportCarriedOnError(const char* message);
    // The messages reported since they were last dropped, one per line.
    std::string ReportedErrors() const;

    // ---- shell: engines, window, quit (shell/)
    // Engine start and stop with the cache directories (shell/Engines.cpp).
    int InitGraphics();  // 1 started, 0 failed
    int InitInput();     // 1 started, 0 failed
    int InitSound();     // 1 started, 0 silent game, -1 fatal
    void ShutdownGraphics();
    void ShutdownSound();
    void ShutdownInput();
    void AcquireInput();
    void UnacquireInput();
    // Releases the level and the hero and destroys the main window, which
    // shuts the engines down and ends the message loop (shell/Quit.cpp).
    // Unless the player chose to exit, an error ended the game: its
    // messages are shown in a box and the exit status is 1.
    int Quit();
    // Clears running, switches the display between full screen and a
    // 640 x 480 window (every image stays), and runs on when that worked.
    int ToggleFullscreen();
    // The window's icon from the image pack (none when it is missing).
    void SetWindowIcon();

    // ---- screens (screens/)
    // End screens and the room-sound stop (screens/EndScreens.cpp).
    int InitLevelCompleteScreen();
    void DrawLevelCompleteScreen();
    void ReleaseLevelCompleteScreen();
    int InitGameOverScreen();
    void DrawGameOverScreen();
    void ReleaseGameOverScreen();
    int InitFinalInfoScreen();
    void UpdateFinalInfoScreen();
    void ReleaseScreenImage();
    int StopRoomSounds();
    // Text box and picture view (screens/TextBox.cpp, screens/PictureView.cpp).
    void UpdateTextBox();
    int InitPictureView();
    void UpdatePictureView();
    void ReleasePictureView();
    // The close-up screen (screens/CloseUp.cpp): opened from the action menu
    // on a puzzle (0 on a failure), then the handler of StateCloseUp.
    int OpenCloseUp(CCloseUpPuzzle& puzzle);
    void UpdateCloseUp();
    // One frame of the game (screens/Frame.cpp).
    int RunFrame();
    int RunLoadLevelFrame();      // 1 when the frame ended after a level load
    int RunLevelCompleteFrame();  // 1 when the frame ended on the final picture
    void RunGameOverFrame();
    // The inventory screen (screens/Inventory.cpp). The caller sets
    // inventoryForTarget; the screen owns state StateInventory.
    int InitInventory();
    void UpdateInventory();
    void ReleaseInventory();
    // Hands the player every pick-up item named as the giver's item (exact
    // case), with the banner; an item that cannot be added is reported and
    // sets quitRequested, and the rest are still handed over. 0 after such
    // an error.
    int HandOverItem(class CItemGiver* giver);
    // The load/save window (screens/LoadSave.cpp): load non-zero opens the
    // load window (StateLoadGame), 0 the save window (StateSaveGame).
    int InitLoadSaveScreen(int load);
    void UpdateLoadSaveScreen();
    void ReleaseLoadSaveScreen();
    void ShowSaveFailure();
    static constexpr const char* kDamagedSlotLabel = "damaged";
    static constexpr const char* kSaveFailedText = "The game could not be saved. Press Esc to play on.";
    // Play overlays (screens/StatusBar.cpp).
    void DrawItemBanner();  // failures set quitRequested
    int DrawStatusBar();    // 0 when a drawing failed
    // Set-up of the shared pictures, sounds, menu, frame timer, keys
    // (screens/Setup.cpp).
    int InitGame();
    // Settings file (screens/Settings.cpp).
    int LoadSettings();  // 1 only when all seven codes were read
    void SetDefaultKeys();
    // Hot spots, cursor, main menu, credits (screens/MainMenu.cpp).
    // Hot spots count all four edges as outside; where several hold the
    // point, the lowest index counts. -1 when none holds it.
    int AddHotSpot(int left, int right, int top, int bottom);
    int FindHotSpot(int x, int y) const;
    int DrawCursor();
    // Blocks the one thread (screens pause after acting on a held button).
    void Pause(int milliseconds);
    int InitMainMenu();
    void ReleaseMainMenu();
    void UpdateMainMenu();
    int InitCredits();
    void ReleaseCredits();
    void UpdateCredits();
    // Control configuration screen and the writing of the settings file
    // (screens/ControlConfig.cpp). A ControlKey is a row of the screen; rows
    // 1 to 7 are also the order of the codes in the settings file.
    enum ControlKey : int {
        ControlKeyNone = 0,
        ControlKeyLeft = 1,
        ControlKeyRight = 2,
        ControlKeyUp = 3,
        ControlKeyDown = 4,
        ControlKeyJump = 5,
        ControlKeyAction = 6,
        ControlKeyInventory = 7,
    };
    int InitControlConfig();
    void ReleaseControlConfig();
    void UpdateControlConfig();
    // The name of a key code, "" for a code without one. With *key = -1 the
    // lowest key down is read into *key first and, when it has a name and no
    // row holds it, it becomes the waiting row's working copy.
    std::string GetKeyName(int* key);
    // The plain lookup: "" for a code without a name (and for -1).
    static const char* KeyName(int64_t code);
    int SaveSettings();  // 1 only when all seven codes reached the file

    // ---- world: level, play, collisions, contacts, saves (world/)
    // Level state, actor references, carried items and links (world/LevelState.cpp).
    int NewGame();
    // Clears the screen, loads "loading.jpg" into loadingImage and shows it:
    // Missing when it cannot be loaded; otherwise DrawLoadingPicture's answer.
    enum class LoadingPicture { Missing, NotDrawn, Shown };
    LoadingPicture ShowLoadingPicture();
    // Draws loadingImage centred at its own size, unkeyed, and presents it;
    // NotDrawn (nothing presented) when the draw fails.
    LoadingPicture DrawLoadingPicture();
    void ReleaseLevel();
    // Frees what an actor took from the engines (its pictures and sounds).
    void FreeActorResources(CActor& actor);
    CActor* GetActor(int room, int index);
    int AddCarriedItem(int room, int index);
    int RemoveCarriedItem(int entry);
    // Null also when the entry names anything but a pick-up item.
    class CPickupItem* GetCarriedItem(int entry);
    void TriggerLinkedActors(class CUsableActor* source);
    // The level file (world/LevelLoad.cpp) and the per-level set-up (world/LevelSetup.cpp).
    int LoadLevel(int number, int restore);
    int AddWallRect(int room, int left, int right, int top, int bottom);
    std::string LevelFilePath(int number) const;
    int SetupLevel1(int restore);
    int SetupLevel2(int restore);
    int SetupLevel3(int restore);
    int SetupLevel4(int restore);
    int SetupLevel5(int restore);
    // The play frame (world/PlayFrame.cpp): the handler of StatePlay.
    void UpdatePlay();
    int UpdateLevel();
    void ApplyFallDamage();
    // Walls and support (world/Walls.cpp).
    int FindWallCollision(RECT* out, int* position, CActor* actor);
    CActor* FindActorCollision(int* position, CActor* actor);
    void CollideHeroWithWalls();
    void CheckHeroSupport();
    // The contact pass and the rules by actor type (world/Contacts.cpp, world/ContactRules.cpp).
    void CollideHeroWithActors();
    void PushHeroOut(CActor* obstacle);
    // Save files of the slots 0 to kSaveSlots - 1; both operations work on
    // selectedSlot (world/SaveFile.cpp).
    static constexpr int kSaveSlots = 8;
    std::string SaveFilePath(int slot) const;
    int SaveGame();
    int LoadGame();
    // 1 when the slot's file would load: read through without touching the game.
    int CheckSaveSlot(int slot);
    // The open action menu (world/ActionMenuPlay.cpp) and the handler of StateTeleport (world/Teleport.cpp).
    int UpdateActionMenu();
    void UpdateTeleport();
    // Loose objects, that is pushed blocks (world/ObjectPhysics.cpp).
    void ResolveObjectWallCollisions(CActor* obj);
    void ResolveObjectActorCollisions(CActor* obj);
    void PushObjectOut(CActor* obj, CActor* other);
    void ApplyObjectGravity(CActor* obj);
    // The standing surface of a level-4 sliding platform.
    static constexpr int kSlidingSurfaceTop = 266;

private:
    int FireLinks(class CUsableActor* source);
    int ReadLevelFile(class CRecordFile& in, int number, int restore);
    int AttachLevelMenu(CActor* actor);
    int LevelFileDamaged();
    int LoadAmbientSound(const char* file, int loops);
    int HandlePlayKeys(const RECT& r0, bool& moved, float& x, float& y);
    void ClampHeroToPlayField();
    void CarryHeroOnPlatform();
    int UpdateRoomActors(bool teleporting);
    int UpdateEnteringEffect();
    void UpdateAmbientSound();
    void BumpCeiling();
    void AttachToPlatform(CActor* actor);
    void HazardContact(struct ContactStep& step);
    void ApplyContactRule(struct ContactStep& step);
    void TargetActor(CActor* actor);
    void PlaceAtDoor(struct ContactStep& step);
    void CollectItem(struct ContactStep& step, class CPickupItem* item, int index);
    void EnterTeleporter(struct ContactStep& step, class CUsableActor* pad);
    void PushBlock(struct ContactStep& step);
    // Rules of the moving block, crumbling platform and springboard (world/PlatformContacts.cpp).
    void MovingBlockContact(struct ContactStep& step);
    void CrumblingPlatformContact(struct ContactStep& step);
    void SpringboardContact(struct ContactStep& step);
    class CTeleportDestination* FindTeleportDestination(class CUsableActor* pad);

public:

    // ---- fields
    // Application shell.
    plat::Window* window = nullptr;
    plat::Platform* instance = nullptr;
    CGraphicsEngine* graphics = nullptr;
    CInputEngine* input = nullptr;
    CSoundEngine* sound = nullptr;
    CFrameTimer* frameTimer = nullptr;
    int32_t fullscreen = 0;
    int32_t active = 0;
    int32_t running = 0;
    int32_t windowBound = 0;
    std::string programDir;  // ends in '/'
    std::vector<std::string> reportedErrors;  // see ReportError

    // Game flow.
    int32_t state = StateMainMenu;
    int32_t quitRequested = 0;
    int32_t exitChosen = 0;  // the quit request is the player's, not an error's
    int32_t soundEnabled = 1;
    int32_t hoverSoundPlayed = 0;
    int32_t selectSoundPlayed = 0;
    int32_t cursorVisible = 1;
    int32_t cursorOverHotSpot = 0;
    int32_t cursorImage = -1;
    CLinkedList<RECT> hotSpots;
    int32_t screenImage = -1;
    int32_t menuBackgroundImage = -1;
    int32_t menuButtonImages[kMenuButtonCount] = {-1, -1, -1, -1, -1};
    int32_t controlHighlightImage = -1;
    uint32_t keyUp = 200;
    uint32_t keyDown = 208;
    uint32_t keyLeft = 203;
    uint32_t keyRight = 205;
    uint32_t keyJump = 57;
    uint32_t keyAction = 56;
    uint32_t keyInventory = 15;
    uint32_t editKeyUp = 0;
    uint32_t editKeyDown = 0;
    uint32_t editKeyLeft = 0;
    uint32_t editKeyRight = 0;
    uint32_t editKeyJump = 0;
    uint32_t editKeyAction = 0;
    uint32_t editKeyInventory = 0;
    int32_t waitingKey = 0;  // a ControlKey row, 0 none
    int32_t selectFrameImage = -1;
    int32_t actionIconImage = -1;
    int32_t actionMenuImage = -1;
    int32_t loadingImage = -1;
    int32_t bannerImage = -1;
    int32_t hudImage = -1;
    int32_t hudElementsImage = -1;
    int32_t enteringEffectImage = -1;
    int32_t hoverSound = -1;
    int32_t clickSound = -1;
    int32_t selectSound = -1;
    int32_t pickItemSound = -1;
    int32_t screenSound = -1;
    int32_t startLevelSound = -1;
    int32_t mainMenuSound = -1;
    int32_t teleportSound = -1;
    int32_t pictureImage = -1;
    int32_t pictureReturnState = StatePlay;
    int32_t okHoverImage = -1;
    int32_t backHoverImage = -1;
    int32_t viewHoverImage = -1;
    int32_t useHoverImage = -1;
    int32_t combineHoverImage = -1;
    CActor* pressedSwitch = nullptr;
    std::string textBoxText;  // at most kTextBoxTextSize - 1 characters
    int32_t slotPointerImage = -1;
    int32_t loadSaveTitleImage = -1;
    int32_t selectedSlot = -1;
    CLinkedList<std::string> slotLabels;
    float screenTimer = 0.0f;

    // World and play, with the inventory and banner fields among them.
    float fallDistance = 0.0f;
    float ceilingBump = 0.0f;
    CLinkedList<CActionMenu> actionMenus;  // numbered from 1
    CActionMenu* currentMenu = nullptr;
    CLinkedList<int32_t> carriedIndexes;
    CLinkedList<int32_t> carriedRooms;  // parallel to carriedIndexes
    int32_t inventorySelection = -1;
    int32_t inventoryForTarget = 0;
    int32_t arrowUpImage = -1;
    int32_t arrowDownImage = -1;
    RECT selectionRect{};
    int32_t digitsImage = -1;
    uint32_t milkCount = 0;
    uint32_t cakeCount = 0;
    uint32_t hamburgerCount = 0;
    int32_t milkImage = -1;
    int32_t cakeImage = -1;
    int32_t hamburgerImage = -1;
    std::string bannerText;  // at most kBannerTextSize - 1 characters
    float bannerTimer = 0.0f;
    int32_t bannerVisible = 0;
    int32_t ambientSound = -1;
    float ambientTimer = 0.0f;
    int32_t ambientLoops = 0;
    CActor* platform = nullptr;
    int32_t onPlatform = 0;
    int32_t platformLastLeft = 0;
    int32_t platformLastTop = 0;
    RECT teleportReturnRect{};
    int32_t enteringEffectOn = 0;
    int32_t enteringEffectReversing = 0;
    float enteringEffectFrame = 0.0f;
    float enteringEffectDelay = 0.0f;
    CCloseUpPuzzle* closeUpActor = nullptr;
    CActor* target = nullptr;
    CHero* hero = nullptr;
    RECT playField{17, 55, 629, 463};
    CLinkedList<RECT> roomWalls[kMaxRooms];
    CLinkedList<CActor> roomActors[kMaxRooms];
    int32_t level = 0;
    int32_t roomCount = 0;
    int32_t currentRoom = 0;
    int32_t roomBackgrounds[kMaxRooms] = {-1, -1, -1, -1};
    float jumpHeight = 0.0f;
    float jumpLimit = 0.0f;
    int32_t onLadder = 0;
    int32_t onRope = 0;
    int32_t ladderBelow = 0;
};

// The game object, made by the shell at start.
extern CGame* g_game;
