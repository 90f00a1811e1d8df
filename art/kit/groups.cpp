// Keeps the recipes and runs a group's jobs on all cores.
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "kit/pack.h"

namespace art {
namespace {

// Built on first use, so a Recipe constructed during static initialisation finds it ready whatever
// the order of the source files.
auto& recipes() {
  static std::multimap<std::string, void (*)(Pack&)> byGroup;
  return byGroup;
}

class GroupFolder final : public Folder {
 public:
  GroupFolder(std::string path, std::string group) : path_(std::move(path)), group_(std::move(group)) {}

  // Takes no lock, so it must be called before the jobs start. The first owner of a name stays.
  void reserve(const std::string& name, const std::string& owner) { owners_.emplace(name, owner); }

  // Jobs call this from several threads, hence the lock. A name can be claimed once: a second
  // claim throws, even from the same group.
  std::string claim(const std::string& name) override {
    const std::lock_guard lock(mutex_);
    const auto [owner, isNew] = owners_.emplace(name, group_);
    if (!isNew) throw std::runtime_error(name + " is also written by group " + owner->second);
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    return file;
  }

 private:
  std::filesystem::path path_;
  std::string group_;
  std::map<std::string, std::string> owners_;
  std::mutex mutex_;
};

// Returns a line for each job that failed.
std::string runAll(const std::vector<Pack::Job>& jobs, Folder& folder) {
  std::vector<std::string> failures(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to one thread, which writes only that job's slot in
    // failures. The report therefore needs no lock and keeps the order of the jobs.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].work(folder);
      } catch (const std::exception& error) {
        failures[i] = "\n  " + jobs[i].name + ": " + error.what();
      }
    }
  };
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread works too. If the number of cores is unknown and
  // given as 0, it does everything alone.
  for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();

  std::string report;
  for (const std::string& failure : failures) report += failure;
  return report;
}

}  // namespace

Recipe::Recipe(const char* group, void (*add)(Pack&)) { recipes().emplace(group, add); }

void makeGroup(const std::string& group, const std::string& path) {
  std::filesystem::create_directories(path);
  GroupFolder folder(path, group);
  Pack pack;
  // Every group's recipes are run to learn their job names, but only this group's jobs are carried
  // out.
  for (const auto& [owner, add] : recipes()) {
    Pack other;
    add(owner == group ? pack : other);
    for (const Pack::Job& job : other.jobs()) folder.reserve(job.name, owner);
  }
  const std::string failures = runAll(pack.jobs(), folder);
  if (!failures.empty()) throw std::runtime_error("some assets failed" + failures);
}

}  // namespace art
