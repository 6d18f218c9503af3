/*
 * Runs whole updates against the local server and checks what was fetched, which steps were
 * reported, which dialog came up and what the game reads afterwards. Tests publish new content or
 * script faults on the server, launch the client, and then compare the server's call log with the
 * files in use. Each launch forgets the earlier calls but keeps the data on disk, so several
 * launches in a row show what an update leaves for the next start. The last tests check version
 * comparison and the delayed download tip by themselves.
 */
#include <gmock/gmock.h>

#include "assets/download/path_manager.h"
#include "assets/update/file_lists.h"
#include "assets/update/game_update_manager.h"
#include "assets/update/hot_update_manager.h"
#include "assets/update/version_compatibility_model.h"
#include "assets/update/window_download_tip.h"
#include "config/global_constants.h"
#include "config/tables/conf_constants.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/system/app_folders.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "tests/assets/update_fixture.h"
#include "tests/support/sample_tables.h"

namespace {

using sandbox::HttpFault;
using sandbox::HttpReply;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kAlways = sandbox::HttpServer::kAlways;
constexpr char kRetryTitle[] = "reconnect_message_sign_error";

class Update : public UpdateFixture {
 protected:
  // The file names asked of the content servers; those asked of the backup end with "!".
  std::vector<std::string> Fetched() const {
    std::vector<std::string> names;
    // Matches in the middle of the path, so that calls to the backup are included; a path that
    // starts with "/backup" and ends in "/A.bytes" becomes "A.bytes!".
    for (const sandbox::HttpCall& call : server.Calls("/client/upd/")) {
      names.push_back(call.path.substr(call.path.rfind('/') + 1) +
                      (call.path.starts_with("/backup") ? "!" : ""));
    }
    return names;
  }
  static GlobalConstants& Globals() { return GlobalConstants::Instance(); }
};

TEST_F(Update, EqualVersionsDownloadNothing) {
  LaunchAndUpdate();
  EXPECT_TRUE(complete);
  EXPECT_THAT(Fetched(), IsEmpty());
  // "16:1" marks the first request for the settings and "17:" the reply to it.
  EXPECT_THAT(steps, ElementsAre("16:1", "17:"));
  EXPECT_EQ(server.Calls("/vms/setting").at(0).query.at("version"), "1.0.0");
  EXPECT_EQ(Globals().initializeState, InitializeState::UpdateComplete);
  EXPECT_FALSE(Globals().isCodeReload || Globals().isExcelReload);
}

TEST_F(Update, ANewVersionDownloadsOnlyWhatChangedAndTheGameReadsIt) {
  PublishNote("b", "second");
  PublishTable("A", "second");
  LaunchAndUpdate();
  // The order matters: the bundle list, the manifest and the changed bundle come before the table
  // list and the changed table. The unchanged "a" and "B" are not requested.
  EXPECT_THAT(Fetched(), ElementsAre("filelist_inner.xml", "assetbundles", "b.bundle",
                                     "filelist_config.xml", "A.bytes"));
  EXPECT_EQ(Note("a"), "packaged");
  EXPECT_EQ(Note("b"), "second");
  EXPECT_EQ(Table("A"), "second");
  EXPECT_TRUE(Globals().isCodeReload && Globals().isExcelReload);

  // Only the bundles have a new version now, so the table list is not asked for. The space in the
  // name must survive the request and the way to disk.
  PublishNote("new one", "third");
  LaunchAndUpdate();
  EXPECT_THAT(Fetched(), ElementsAre("filelist_inner.xml", "assetbundles", "new one.bundle"));

  LaunchAndUpdate();
  EXPECT_THAT(Fetched(), IsEmpty());
  EXPECT_EQ(Note("b"), "second");
}

TEST_F(Update, TheSampleContentUpdatesFromItsOwnLists) {
  content = AppFolders().Content();
  // Replaces the service that the fixture built on its own package, as the content folder is now a
  // different one.
  service.emplace(server, content);
  PublishNote("extra", "hello");
  PublishTable("Extra", "hello");
  LaunchAndUpdate();
  EXPECT_THAT(Fetched(), ElementsAre("filelist_inner.xml", "assetbundles", "extra.bundle",
                                     "filelist_config.xml", "Extra.bytes"));
  EXPECT_EQ(Note("extra"), "hello");
}

TEST_F(Update, TheBarCountsTheBytesOfTheCurrentPass) {
  PublishTable("A", "first pass");
  LaunchAndUpdate();

  // Published without compression, so that the sizes on the wire are exactly 1000 and 6000 bytes.
  service->PublishTable("Small.bytes", std::string(1000, 's'));
  service->PublishTable("Large.bytes", std::string(6000, 'l'));
  server.Script("Large", HttpFault::Stall);
  GameUpdateManager::StartCheckForceUpdate(1);
  const auto& tables = ExcelDataUpdateManager::Instance();
  // The small table is complete and the large one has stalled at 3000 bytes: 1000 + 3000 = 4000.
  PlayUntil([&] { return tables.DownloadedSize() == 4000; });
  EXPECT_EQ(Globals().initializeState, InitializeState::StartUpdateExcelData);
  // 1000 + 6000, without the table fetched in the first pass. DownloadProgress counts files, one
  // of two, whereas by bytes it would be 4000 / 7000.
  EXPECT_EQ(tables.DownloadSumSize(), 7000);
  EXPECT_FLOAT_EQ(tables.DownloadProgress(), 0.5F);

  server.ClearScripts();
  PlayUntil([&] { return Globals().initializeState == InitializeState::UpdateComplete; });
  EXPECT_FLOAT_EQ(tables.DownloadSizeProgress(), 1);
}

TEST_F(Update, KilledAtAnyFrameTheClientStartsAndFinishes) {
  for (const char* note : {"a", "b"}) PublishNote(note, "second");
  PublishTable("A", "second");
  const auto read_all = [] { return std::vector{Note("a"), Note("b"), Table("A")}; };

  bool finished = false;
  // Stops the client after 1 frame, then 2, and so on, until a run completes before it is stopped.
  for (int frames = 1; !finished; ++frames) {
    SCOPED_TRACE(frames);
    // Without this, a round would find the files that the round before had fetched.
    std::filesystem::remove_all(AppFolders().Data());
    Launch();
    GameUpdateManager::StartCheckForceUpdate(1);
    for (int frame = 0; frame < frames; ++frame) Step();
    // Has to be read before the next launch, which resets the flag.
    finished = complete;

    Launch();
    // After a kill each file reads as wholly old or wholly new; a damaged or absent one would give
    // some other text.
    EXPECT_THAT(read_all(), testing::Each(testing::AnyOf("packaged", "second")));
    CheckVersion();
    EXPECT_THAT(read_all(), testing::Each("second"));
  }
}

TEST_F(Update, AHalfFetchedFileHidesNothingAndTheNextStartResumes) {
  for (const char* note : {"a", "b"}) PublishNote(note, "second");
  server.Script("b.bundle", HttpFault::Stall);
  Launch();
  GameUpdateManager::StartCheckForceUpdate(1);
  const std::string part =
      CPathManager::Instance().outerResourcesPath + "/" + NoteBundleName("b") + ".part";
  PlayUntil([&] { return FileExists(part); });
  // The unfinished download lies beside the real name, so the packaged note is still the one that
  // is read.
  EXPECT_EQ(Note("b"), "packaged");

  Launch();
  // The leftover is longer than a real partial download and holds none of its bytes, yet the
  // update must still end with the right note.
  WriteFileAtomically(part, std::string(9000, '?'));  // As a process that was killed leaves it.
  CheckVersion();
  // "a.bundle" is absent because it had arrived before the restart.
  EXPECT_THAT(Fetched(), ElementsAre("filelist_inner.xml", "assetbundles", "b.bundle"));
  EXPECT_EQ(Note("b"), "second");
}

TEST_F(Update, ABadDigestOrACutTransferIsFetchedAgainFromTheBackup) {
  for (const char* table : {"A", "B"}) PublishTable(table, "second");
  server.Script("A.bytes", HttpFault::Corrupt);
  server.Script("B.bytes", HttpFault::Cut);
  ExpectError("Download File MD5 not match,fileName ==A.bytes");
  ExpectError("LoadComplete=======url===" + server.Origin() + "/backup");
  LaunchAndUpdate();
  // Each table is asked for once more, this time from the backup, and B is repeated before A. Step
  // 21 is reported for a single round of retries.
  EXPECT_THAT(Fetched(),
              ElementsAre("filelist_config.xml", "A.bytes", "B.bytes", "B.bytes!", "A.bytes!"));
  EXPECT_THAT(steps, Contains("21:").Times(1));
  EXPECT_EQ(Table("A"), "second");
  EXPECT_EQ(Table("B"), "second");
}

TEST_F(Update, AFileThatKeepsFailingEndsInADialogThatSaysWhyAndTriesAgain) {
  // One way to spoil the download of A, with the log text and the dialog text that must result.
  struct Case {
    const char* fault;
    std::function<void()> spoil;
    const char* error;
    const char* text_key;
  };
  const std::string tables = CPathManager::Instance().outerRootDir + "/exceldata";
  const Case cases[] = {
      {"a bad digest", [this] { server.Script("A.bytes", HttpFault::Corrupt, kAlways); },
       "MD5 not match", "update_failed_damaged"},
      {"a body past its listed size",
       [this] { server.Script("A.bytes", HttpReply{200, std::string(1 << 20, 'x')}, kAlways); },
       "larger than listed", "update_failed_damaged"},
      {"a full disk",
       [&] {
         // A plain file in place of the folder makes saving fail as a full disk would. The folder
         // has to go first, since it exists from the earlier cases.
         std::filesystem::remove_all(tables);
         WriteFileAtomically(tables, "in the way");
       },
       "savetofile", "update_failed_no_room"},
      {"no server", [this] { server.Script("A.bytes", HttpReply{404}, kAlways); }, "LoadComplete",
       "update_failed_unreachable"},
  };
  // Every case publishes a new text, so that the table fetched by the case before is out of date
  // again.
  for (int version = 2; const Case& spoiled : cases) {
    SCOPED_TRACE(spoiled.fault);
    const std::string text = "version " + std::to_string(version++);
    PublishTable("A", text);
    spoiled.spoil();
    ExpectError(spoiled.error);
    LaunchAndUpdate();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title_key, "update_failed_title");
    EXPECT_EQ(dialog->text_key, spoiled.text_key);
    // Three retries after waits of 2, 4 and 8 seconds, each as many tries as the downloader makes.
    EXPECT_THAT(steps, Contains("21:").Times(3));
    // 2 + 4 + 8 = 14 seconds of waiting between the rounds.
    EXPECT_GE(Clock::Time(), 14);
    // The first round and three retries make four rounds, at up to three tries each.
    EXPECT_LE(std::ranges::count(Fetched(), "A.bytes") + std::ranges::count(Fetched(), "A.bytes!"),
              12);
    EXPECT_FALSE(FileExists(tables + "/A.bytes.part"));

    server.ClearScripts();
    // Removes the file that the full-disk case put in the way, so that the folder can be made
    // again.
    std::filesystem::remove(tables);
    PressDialogButton();
    PlayUntil([&] { return complete; });
    EXPECT_EQ(Table("A"), text);
  }
}

TEST_F(Update, AWithdrawnTableGivesWayToThePackagedOne) {
  PublishTable("A", "second");
  LaunchAndUpdate();
  service->WithdrawTable("A.bytes");
  CheckVersion();
  // The downloaded copy must be gone, because it would be read before the packaged one.
  EXPECT_EQ(Table("A"), "packaged");
}

TEST_F(Update, AnUnusableListDeletesNothingAndEndsInTheDialog) {
  PublishTable("A", "second");
  LaunchAndUpdate();
  PublishTable("B", "third");
  // An entry whose name climbs out of the download folder. Its digest has the usual length, so the
  // name alone makes the list unusable.
  const std::string escaping = WriteServerList({{"../../../x", std::string(32, '0'), 1}});
  for (const std::string& body : {std::string(), std::string("<html>"), escaping}) {
    // Each body answers one request. The three tries use them up, and pressing the button later
    // gets the real list.
    server.Script("filelist_config", HttpReply{200, body});
  }
  ExpectError("ParseServerFileList error");
  LaunchAndUpdate();
  ASSERT_EQ(dialog.value().title_key, kRetryTitle);
  EXPECT_THAT(Fetched(),
              ElementsAre("filelist_config.xml", "filelist_config.xml!", "filelist_config.xml!"));
  EXPECT_EQ(Table("A"), "second");
  // The version stays at the 2 of the last good update. Had the 3 been recorded, the next check
  // would take the tables for current.
  EXPECT_EQ(Globals().ExcelDataVersion, 2);

  PressDialogButton();
  PlayUntil([&] { return complete; });
  EXPECT_EQ(Table("B"), "third");
}

TEST_F(Update, ADamagedManifestLeavesTheOldOne) {
  PublishNote("a", "second");
  LaunchAndUpdate();
  const std::string manifest = CPathManager::Instance().outerResourcesPath + "/assetbundles";
  const std::string old_bytes = ReadFile(manifest);

  PublishNote("a", "third");
  // The folder is part of the pattern so that it matches the manifest and not the other files
  // below "assetbundles".
  server.Script("assetbundles/assetbundles", HttpReply{200, "not a bundle"});
  ExpectError("downloaded manifest");
  LaunchAndUpdate();
  // The bundle itself is still updated, while the manifest on disk keeps its old bytes.
  EXPECT_EQ(Note("a"), "third");
  EXPECT_EQ(ReadFile(manifest), old_bytes);
}

TEST_F(Update, WithTheServerDownTheRetryDialogShows) {
  server.Suspend();
  LaunchAndUpdate();
  ASSERT_EQ(dialog.value().title_key, kRetryTitle);
  const auto failed = [](std::string step) {
    return testing::StartsWith(step + "Request Finished with Error! ");
  };
  // Three tries and then the final failure. No "17:" appears, since no reply ever came.
  EXPECT_THAT(steps, ElementsAre("16:1", failed("16:2_"), failed("16:3_"), failed("18:")));

  server.Resume();
  PressDialogButton();
  // The dialog disappears on the press itself, before another frame is played.
  EXPECT_FALSE(dialog);
  PlayUntil([&] { return complete; });
}

TEST_F(Update, UnusableRepliesCountAsTries) {
  ExpectError("Check vms data is not valid");
  const std::string addresses = R"("serverSetting":{"serverUrl":"s","noticeUrl":"n"},
                                   "assetSetting":{"url":"u","masterUrl":"m"})";
  // No JSON at all, JSON without the version part, and a version that is not a number.
  for (const std::string& body : std::vector<std::string>{
           "<html>", "{" + addresses + "}",
           R"({"versionSetting":{"assetVersion":"x","excelDataVersion":"1"},)" + addresses + "}"}) {
    // Scripted three times to use up all the tries. Each reply does arrive, hence a "17:" before
    // it is judged unusable.
    server.Script("/vms", HttpReply::Json(body), 3);
    Launch();
    Service<Preferences>().SetInt(GlobalConstants::HttpMethod, 1);
    CheckVersion();
    EXPECT_THAT(steps, ElementsAre("16:1", "17:", "16:2_VmsData is null",
                                   "17:", "16:3_VmsData is null", "17:", "18:VmsData is null"));
  }

  server.Script("/vms", HttpReply{404}, kAlways);
  Launch();
  Service<Preferences>().DeleteAll();
  CheckVersion();
  // With an error status the final step names the status code instead of the unusable data.
  EXPECT_EQ(steps.back(), "18:Finished_StatusCode_404");
}

TEST_F(Update, AHugeUnusableReplyIsLoggedAsABoundedExcerpt) {
  ExpectError("Check vms data is not valid");
  server.Script("/vms", HttpReply::Json("<html>" + std::string(100'000, 'x')), kAlways);
  size_t longest = 0;
  // Sees every line logged from here to the end of the test and keeps the greatest length, so the
  // reply of over 100,000 characters must not appear whole anywhere.
  const LogSink sink(
      [&](LogLevel, std::string_view line) { longest = std::max(longest, line.size()); });
  Launch();
  CheckVersion();
  EXPECT_THAT(steps.back(), testing::StartsWith("18:"));
  EXPECT_LT(longest, 1000U);
}

// Its control characters would forge lines or move the terminal's cursor.
TEST_F(Update, AHostileReplyReachesTheLogEscaped) {
  ExpectError("Check vms data is not valid");
  // Holds a line break, an escape sequence that clears the screen, a byte that UTF-8 does not
  // allow and a sequence cut short at the end. Each must be logged as visible text.
  server.Script("/vms", HttpReply::Json("<html>\nerror: forged\x1B[2J\xFF\xC3"), kAlways);
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Launch();
  CheckVersion();
  EXPECT_THAT(lines, Contains(testing::HasSubstr("<html>\\nerror: forged\\x1B[2J\\xFF\\xC3")));
}

// An address that cannot be opened here says where else to get the new version, and its button
// says that it tries again; the game still cannot be entered.
TEST_F(Update, AForcedUpdateWipesDownloadsOpensOnlyAWebAddressAndElseSaysWhereToGo) {
  PublishNote("a", "second");
  LaunchAndUpdate();
  ExpectError("Refused to open");
  constexpr char kAsked[] = "notice_update_available_desc";
  constexpr char kElsewhere[] = "notice_update_not_opened_desc";
  struct Case {
    std::string address;
    std::vector<std::string> opened;
    const char* text_after;
  };
  const std::vector<Case> cases = {
      {"https://store.invalid/app", {"https://store.invalid/app"}, kAsked},
      {"", {server.Origin() + "/store"}, kAsked},
      {"file:///bin/sh", {}, kElsewhere},
      {"ftp://x\x1B[2J", {}, kElsewhere}};
  for (const auto& [address, opened, text_after] : cases) {
    SCOPED_TRACE(address);
    service->ForceUpdate(address);
    LaunchAndUpdate();
    ASSERT_EQ(dialog.value().title_key, "notice_update_available_title");
    EXPECT_EQ(dialog->text_key, kAsked);
    EXPECT_EQ(dialog->button_key, "mail_main_panel_btn_003");
    // The second tap proves that the dialog stays usable: a web address is opened again, and a
    // refused one is refused again.
    for (int tap = 0; tap < 2; ++tap) {
      PressDialogButton();
      ASSERT_TRUE(dialog && !complete);
      EXPECT_EQ(dialog->title_key, "notice_update_available_title");
      EXPECT_EQ(dialog->text_key, text_after);
      EXPECT_EQ(dialog->button_key,
                text_after == kAsked ? "mail_main_panel_btn_003" : "update_failed_retry");
    }
    std::vector<std::string> twice = opened;
    twice.insert(twice.end(), opened.begin(), opened.end());
    EXPECT_EQ(Service<Desktop>().OpenedLinks(), twice);
    // The note downloaded at the start of the test is wiped by the forced update.
    EXPECT_EQ(Note("a"), "packaged");
  }
}

TEST_F(Update, NewBundlesInMidRunAskForARestart) {
  LaunchAndUpdate();
  PublishNote("a", "second");
  CheckVersion();
  // Unlike tables, new bundles are not fetched by a client that is already past its update; the
  // dialog's button quits the game instead.
  EXPECT_THAT(Fetched(), IsEmpty());
  PressDialogButton();
  EXPECT_TRUE(quit);
}

TEST_F(Update, AnotherAppVersionOrADamagedRecordWipesAllButOptionalBundles) {
  PublishNote("a", "second");
  PublishTable("A", "second");
  // A record from another app version, and one cut off in the middle of its JSON. Each round first
  // updates, so that there are downloads to wipe.
  for (const char* record : {R"({"GameVersion":"0.9","AssetVersion":7})", "{\"Game"}) {
    LaunchAndUpdate();
    const CPathManager& paths = CPathManager::Instance();
    const std::string optional_bundle = paths.giftAtlasPath;
    const std::string record_file = paths.persistentDataPath + "/VersionData.txt";
    WriteFileAtomically(optional_bundle, "kept");
    WriteFileAtomically(record_file, record);

    // Launches without checking for updates, so the packaged texts below show that reading the
    // record alone causes the wipe.
    Launch();
    EXPECT_EQ(Note("a"), "packaged");
    EXPECT_EQ(Table("A"), "packaged");
    EXPECT_TRUE(FileExists(optional_bundle));
    // The record is written anew with the versions of the package.
    EXPECT_EQ(
        ReadFile(record_file),
        R"({"GameVersion":"1.0.0","AssetVersion":1,"ExcelDataVersion":1,"FileListVersion":1})");
  }
}

TEST(VersionCompatibility, VersionsAreComparedPartByPart) {
  const auto& model = VersionCompatibilityModel::Instance();
  GlobalConstants::Instance().ClientVersion = "1.2.9";
  // Parts are compared as numbers: 10 is above 9, though as text it would sort below. An equal,
  // older or empty requirement answers false, and a part that is not a number throws.
  EXPECT_TRUE(model.VersionCompare("1.2.10"));
  for (const char* required : {"", "1.2.9", "1.1.99"}) EXPECT_FALSE(model.VersionCompare(required));
  EXPECT_THROW(model.VersionCompare("1.x"), std::invalid_argument);
}

TEST(DownloadTip, ShowsOnlyOnceTheSilentTimeIsOver) {
  SetRows<ConfConstants>("sn,value\nSilent_Download_time,2");
  const Ref<Node> node = Node::Create("Tip");
  // The two labels are in place before the component is added to their parent.
  for (const char* name : {"Text1", "Text2"}) Node::Create(name, node)->Add<Label>();
  const Ref<WindowDownloadTip> tip = node->Add<WindowDownloadTip>();
  const auto shown_after = [&](int seconds) {
    // Four steps of a quarter second make one second; timers are advanced separately from the
    // engine.
    for (int quarter = 0; quarter < 4 * seconds; ++quarter) {
      Service<Engine>().Step(0.25);
      TimerManager::Update();
    }
    return node->IsActive();
  };
  tip->StartDownload();
  EXPECT_FALSE(shown_after(1));
  // Stops the check after 1 of the 2 silent seconds. Three more seconds must not show the tip, and
  // the new start then has to wait out the full 2 seconds again.
  tip->StopCheck();
  EXPECT_FALSE(shown_after(3));
  tip->StartDownload();
  EXPECT_TRUE(shown_after(3));
}

}  // namespace
