/*
 * Builds a small packaged game on disk, serves updates for it from a local server and runs the
 * client's asset layer against both. Launch replaces the services of the running client, binds the
 * dialogs and step reports of UpdateHost to the fixture's fields and reads the version record;
 * CheckVersion then starts the update and plays frames until one of those fields changes. Data on
 * disk survives a launch, which is how tests imitate a restart or a killed process.
 */
#include "tests/assets/update_fixture.h"

#include "assets/download/download_manager.h"
#include "assets/download/file_system.h"
#include "assets/download/path_manager.h"
#include "assets/loading/resources_manager.h"
#include "assets/loading/text_asset.h"
#include "assets/update/game_update_manager.h"
#include "assets/update/remote_resources_manager.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "engine/engine.h"
#include "engine/http/http_client.h"
#include "engine/storage/bundle.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/storage/deflate.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"
#include "engine/system/app_folders.h"

namespace {

using namespace std::chrono_literals;

// Turns a condition that stays false into an exception instead of a test that hangs.
constexpr int kMostFrames = 3000;
constexpr int kLoadsInFlight = 30;

std::string NotePath(const std::string& note) { return "assets/gameassets/exceldata/" + note; }

// Runs when the client's configuration is complete. A list version equal to the recorded one leads
// to the local list, a different one to a download.
void ReadOptionalList(const std::string& version) {
  const GlobalConstants& globals = GlobalConstants::Instance();
  const std::string base =
      globals.AssetOnlineUrl + globals.ClientVersion + "/android/assetbundles/";
  if (version == std::to_string(globals.FileListVersion)) {
    RemoteResourcesManager::Instance().ReadLocalFileList(base);
  } else {
    RemoteResourcesManager::Instance().InitFileList(base, version);
  }
}

}  // namespace

UpdateFixture::UpdateFixture() {
  const auto bundles = package / "gameassets/android/assetbundles";
  // Writes a file and returns its list entry, so that the listed digest and size come from the
  // very bytes written. The calls nested in WriteServerList therefore write the files before the
  // list itself is written.
  const auto pack = [](const std::filesystem::path& folder, std::string name, std::string bytes) {
    WriteFileAtomically(folder / name, bytes);
    return ListedFile{name, Md5Hex(bytes), std::ssize(bytes)};
  };
  pack(bundles, "assetbundles", BundleManifest().Pack());
  pack(bundles, "assets/filelist_inner.xml",
       WriteServerList({pack(bundles, NoteBundleName("a"), NoteBundle("a", "packaged")),
                        pack(bundles, NoteBundleName("b"), NoteBundle("b", "packaged"))}));
  // Tables are stored compressed, and their listed digest and size are those of the compressed
  // bytes.
  pack(content, "filelist_config.xml",
       WriteServerList({pack(content / "exceldata", "A.bytes", Deflate("packaged")),
                        pack(content / "exceldata", "B.bytes", Deflate("packaged"))}));
  pack(content, GameVersion::kRecordFile, GameVersion::VersionData{"1.0.0", 1, 1, 1}.ToJson());
  service.emplace(server, content);
}

std::string UpdateFixture::NoteBundleName(const std::string& note) {
  return NotePath(note) + ".bundle";
}

std::string UpdateFixture::NoteBundle(const std::string& note, const std::string& text) {
  return PackBundle({{NotePath(note) + ".bytes", text}});
}

void UpdateFixture::PublishNote(const std::string& note, const std::string& text) {
  service->PublishBundle(NoteBundleName(note), NoteBundle(note, text));
}

void UpdateFixture::PublishTable(const std::string& table, const std::string& text) {
  service->PublishTable(table + ".bytes", Deflate(text));
}

std::string UpdateFixture::Note(const std::string& note) {
  ResourcesManager& resources = ResourcesManager::Instance();
  const auto asset = resources.LoadResource<TextAsset>(NotePath(note), ".bytes");
  if (!asset) return "missing";
  // Gives the reference back at once so that reading a note leaves nothing loaded on its behalf;
  // the shared pointer keeps the bytes readable for the return.
  resources.UnLoadResource(asset);
  return asset->bytes;
}

std::string UpdateFixture::Table(const std::string& table) {
  int64_t code = 0;
  // Falls back to the packaged folder when there is no downloaded table. The error code is
  // ignored, as "missing" already tells the tests enough.
  return CFileSytem::ReadBinaryFileWithBackup("exceldata/" + table + ".bytes", code,
                                              CPathManager::Instance().innerRootDir)
      .value_or("missing")
      .str();
}

void UpdateFixture::Launch() {
  // Comes first, so that all the settings below reach the services of the new client. Forgetting
  // the server's calls makes later counts cover this launch alone. The quit flag is not reset.
  ShutDownServices();
  server.ForgetCalls();
  steps.clear();
  complete = false;
  dialog.reset();

  Service<AppFolders>().SetContent(content);
  GlobalConstants::Instance().UseHttpServer(server.Origin());
  const CPathManager& paths = CPathManager::Instance();
  ResourcesManager::Instance().Init(LoadAssetMode::LocalAssetBundle, paths.innerResourcesPath,
                                    paths.outerResourcesPath, kLoadsInFlight);

  UpdateHost& host = UpdateHost::Instance();
  host.show_dialog = {&host, [this](const UpdateDialog& shown) { dialog = shown; }};
  host.hide_dialog = {&host, [this] { dialog.reset(); }};
  // The update counts as complete when the client asks for the game notice, the step that follows
  // it.
  host.show_game_notice = {&host, [this] { complete = true; }};
  host.quit = {&host, [this] { quit = true; }};
  host.report_step = {&host, [this](int id, const std::string& text) {
                        steps.push_back(std::to_string(id) + ":" + text);
                      }};
  GameUpdateManager::Instance().OnClientConfigComplete.Add(&host, &ReadOptionalList);
  RemoteResourcesManager& remote = RemoteResourcesManager::Instance();
  remote.OnClientStartDownLoad.Add(&remote, [&] { StartRoutine(&remote, remote.DownLoadWork()); });
  // Comes last, when the host's actions and the listeners are in place.
  GameUpdateManager::ReadGameVersionConfig();
}

void UpdateFixture::LaunchAndUpdate() {
  Launch();
  CheckVersion();
}

void UpdateFixture::CheckVersion() {
  // The dialog is not cleared here: one that is still up when the wait begins ends it without a
  // frame.
  complete = false;
  GameUpdateManager::StartCheckForceUpdate(1);
  PlayUntil([this] { return complete || dialog; });
}

// Calls a copy of the action, because pressing the button may hide the dialog and so destroy the
// original while it runs. Throws if no dialog is shown.
void UpdateFixture::PressDialogButton() { Action(dialog.value().on_button)(); }

void UpdateFixture::Step() {
  // Waits for the network first, so that replies received now can be handled by the engine, the
  // downloads and the resources in the same frame.
  Service<HttpClient>().Wait(10ms);
  Service<Engine>().Step();
  DownloadManager::Instance().Update();
  ResourcesManager::Instance().OnUpdate();
}

void UpdateFixture::PlayUntil(FunctionRef<bool()> condition) {
  // Tests the condition before each step, so one that already holds costs no frame.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kMostFrames) throw std::runtime_error("it never happened");
    Step();
  }
}
