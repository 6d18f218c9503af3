// The load queue: starts waiting loads by priority, a limited number at a time, and advances the
// started ones once a frame. Its owner supplies the work. Load derives from AsyncLoadResult.
#pragma once

#include <algorithm>
#include <deque>
#include <list>
#include <memory>

#include "assets/loading/async_load_result.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

template <class Load>
class AsyncLoaderUpdater {
 public:
  using LoadPtr = std::shared_ptr<Load>;

  // No other load of the same file may be in the queue.
  void insertWait(LoadPtr load) {
    load->m_state = LoadState::e_waiting;
    _queryProcessingMap.emplace(load->m_relativeFile, load);
    const auto place = std::ranges::upper_bound(_waitToLoad, load->m_loadPriority, std::greater(),
                                                &AsyncLoadResult::m_loadPriority);
    _waitToLoad.insert(place, std::move(load));
  }

  // The load that is waiting or running for the file, or null.
  LoadPtr GetLoadingLoadInfo(std::string_view relative_file) const {
    const auto found = _queryProcessingMap.find(relative_file);
    return found == _queryProcessingMap.end() ? nullptr : found->second;
  }

  void OnUpdate() {
    handleWait();
    traversalLoaders();
  }

  int maxLoadingCnt = 30;
  Callback<bool(Load&)> doLoad;         // Begins a load; false when it cannot.
  Callback<bool(Load&)> updateLoadRet;  // Advances it; true once it has its final state.
  Callback<void(const LoadPtr&)> addToCache;
  Callback<void(const LoadPtr&)> onLoadFailed;

 private:
  void handleWait() {
    while (std::ssize(_loadingList) < maxLoadingCnt && !_waitToLoad.empty()) {
      LoadPtr load = std::move(_waitToLoad.front());
      _waitToLoad.pop_front();
      if (doLoad(*load)) {
        load->m_state = LoadState::e_loading;
        _loadingList.push_back(std::move(load));
      } else {
        load->m_state = LoadState::e_invalid;
        LogError("load asset failed ! path : {0}", load->m_relativeFile);
        Report(load);
      }
    }
  }

  void traversalLoaders() {
    for (auto entry = _loadingList.begin(); entry != _loadingList.end();) {
      if (!updateLoadRet(**entry)) {
        ++entry;
        continue;
      }
      const LoadPtr load = std::move(*entry);
      entry = _loadingList.erase(entry);
      Report(load);
    }
  }

  void Report(const LoadPtr& load) {
    _queryProcessingMap.erase(load->m_relativeFile);
    if (load->m_state == LoadState::e_invalid) {
      onLoadFailed(load);
    } else if (load->m_state == LoadState::e_loaded) {
      addToCache(load);
    }
  }

  std::deque<LoadPtr> _waitToLoad;
  std::list<LoadPtr> _loadingList;
  StringMap<LoadPtr> _queryProcessingMap;
};
