/*
 * Runs the jobs of all steps in parallel and skips those whose last result still holds. The order
 * is fixed: `plan` for each step, then `runJobs`, then `finish`. Planning fills the queue and
 * carries old records from `_before` into `_after`; the workers replace the records of jobs that
 * they redo; finishing treats `_after` as the full account of what should exist, and removes,
 * lists and saves accordingly. Errors are gathered along the way, so one fault does not stop the
 * rest.
 */
#include "bake/core/Baker.h"

#include "bake/core/Disk.h"
#include "bake/core/SharedCache.h"

#include <fnmatch.h>

#include "platform/io/InstalledFiles.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {
namespace {

/// The last good run of every job, by its full name.
using Ledger = std::map<std::string, JobRecord>;

constexpr const char* LEDGER_FILE = ".bake-ledger.json";

class BakeRun {
public:
    explicit BakeRun(const BakeOptions& options)
        : _options(options),
          _content(options.content),
          _before(readJsonAs<Ledger>(options.out / LEDGER_FILE).value_or(Ledger{})) {
        if (options.cache) {
            _cache.emplace(*options.cache);
        }
    }

    // Runs before there are workers, so it changes `_after` and `_errors` without the lock. If a
    // step cannot be planned, its old records are kept; otherwise `finish` would take its outputs
    // for abandoned and delete them. Jobs scheduled before the error stay in the queue.
    void plan(const Step& step) {
        try {
            Sources sources(_content);
            for (Job& job : step.plan(sources)) {
                schedule(step, std::move(job));
            }
        } catch (const std::exception& error) {
            _errors.insert(error.what());
            keepRecordsOf(step);
        }
    }

    void runJobs() {
        // Each worker draws the next index until the queue is used up, so no job runs twice. The
        // threads are declared after the counter and join when their vector is destroyed, so the
        // counter outlives them and all jobs are done when this method returns.
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (auto& worker : workers) {
            worker = std::jthread([&] {
                for (std::size_t index = next++; index < _queue.size(); index = next++) {
                    attempt(_queue[index]);
                }
            });
        }
    }

    // Claiming outputs may add errors, so it comes before the report is made. The ledger is
    // written after the removals: if the bake is cut short, the old ledger still names the files
    // to remove next time.
    BakeReport finish() {
        removeOutputsOtherThan(claimOutputs());
        replaceFile(_options.out / platform::InstalledFiles::LIST, platform::InstalledFiles::list(installedDigests()));
        replaceFile(_options.out / LEDGER_FILE, nlohmann::json(_after).dump());
        return {_baked, _fromCache, _upToDate, {_errors.begin(), _errors.end()}};
    }

private:
    struct QueuedJob {
        Job job;
        std::string key;
    };

    void schedule(const Step& step, Job job) {
        job.name = step.name + '/' + job.name;
        // Names must be unique because the ledger is keyed by them. The exception ends the
        // planning of this step and is reported by `plan`.
        if (!_names.insert(job.name).second) {
            throw std::runtime_error(fmt::format("two jobs are named {}", job.name));
        }
        // The old record is carried over before the filter and before the job runs, so a job that
        // is filtered out or fails keeps its earlier outputs. A job that is no longer planned is
        // not carried over, and loses them.
        if (const auto record = _before.find(job.name); record != _before.end()) {
            _after.insert(*record);
        }
        // Without flags, fnmatch lets '*' match '/' too, so the default pattern "*" takes in full
        // names such as "atlas/title".
        if (fnmatch(_options.only.c_str(), job.name.c_str(), 0) == 0) {
            // The step's version is part of the key, so a change to its code makes old records and
            // cache entries miss.
            std::string key = digestOf(job.name + '\n' + step.version);
            _queue.push_back({std::move(job), std::move(key)});
        }
    }

    void keepRecordsOf(const Step& step) {
        // The slash keeps a step from claiming the records of another whose name merely begins the
        // same way.
        std::ranges::copy_if(_before, std::inserter(_after, _after.end()),
                             [&](const auto& record) { return record.first.starts_with(step.name + '/'); });
    }

    // Nothing may escape from here, since an exception that leaves a thread ends the whole
    // program. A ContentError already says where the fault lies; other errors get the job's name
    // in front.
    void attempt(const QueuedJob& queued) {
        try {
            bringUpToDate(queued);
        } catch (const ContentError& error) {
            const std::scoped_lock lock(_mutex);
            _errors.insert(error.what());
        } catch (const std::exception& error) {
            const std::scoped_lock lock(_mutex);
            _errors.insert(fmt::format("{}: {}", queued.job.name, error.what()));
        }
    }

    // Tries the cheapest way first: leave the outputs alone, copy them from the cache, or run the
    // job. The record is replaced once all files are written, so a failure midway leaves the old
    // record, whose digests no longer match a changed file, and the job is tried again next time.
    void bringUpToDate(const QueuedJob& queued) {
        if (isUpToDate(queued)) {
            ++_upToDate;
            return;
        }
        std::optional<JobResult> result = _cache ? _cache->find(queued.key, _content) : std::nullopt;
        if (result) {
            ++_fromCache;
        } else {
            result = run(queued);
            ++_baked;
        }
        for (const auto& [output, bytes] : result->files) {
            replaceFile(pathOf(output), bytes);
        }
        const std::scoped_lock lock(_mutex);
        _after[queued.job.name] = result->record;
    }

    // The outputs are read and compared as well, so a file that was deleted or edited by hand is
    // made again even when no input changed. `_before` is constant, so the workers read it without
    // the lock.
    bool isUpToDate(const QueuedJob& queued) {
        const auto found = _before.find(queued.job.name);
        return found != _before.end() && found->second.holdsFor(queued.key, _content) &&
               std::ranges::all_of(found->second.outputDigests, [&](const auto& output) {
                   return readIfIntact(pathOf(output.first), output.second).has_value();
               });
    }

    JobResult run(const QueuedJob& queued) {
        JobContext context(_content);
        queued.job.run(context);

        JobResult result{{queued.key}, context.outputs()};
        // Taking the fingerprints after the run is sound because the content tree keeps the bytes
        // it first read: they describe what the job saw, even if a file was edited meanwhile.
        for (const Input& input : context.inputs()) {
            result.record.inputFingerprints[input] = _content.fingerprint(input);
        }
        for (const auto& [output, bytes] : result.files) {
            result.record.outputDigests[output] = digestOf(bytes);
        }
        if (_cache) {
            _cache->store(result);
        }
        return result;
    }

    /// Every current output with the job that makes it.
    std::map<Output, std::string> claimOutputs() {
        std::map<Output, std::string> makers;
        for (const auto& [name, record] : _after) {
            for (const auto& [output, digest] : record.outputDigests) {
                // `emplace` keeps the first maker. As the records are sorted by name, the error
                // names the two jobs in the same order every time.
                if (const auto [maker, isFirst] = makers.emplace(output, name); !isFirst) {
                    _errors.insert(fmt::format("{} is made by both {} and {}", output.path, maker->second, name));
                }
            }
        }
        return makers;
    }

    /// Of every current output that the install holds, by its path there.
    std::map<std::string, std::string> installedDigests() const {
        std::map<std::string, std::string> digests;
        for (const auto& [name, record] : _after) {
            for (const auto& [output, digest] : record.outputDigests) {
                if (!output.isSheet) {
                    digests[output.path] = digest;
                }
            }
        }
        return digests;
    }

    /// Only files that an earlier bake wrote are ever removed.
    void removeOutputsOtherThan(const std::map<Output, std::string>& current) const {
        // Compares outputs, not jobs: if a renamed job still makes the same path, the file stays.
        for (const auto& [name, record] : _before) {
            for (const auto& [output, digest] : record.outputDigests) {
                if (!current.contains(output)) {
                    std::filesystem::remove(pathOf(output));
                }
            }
        }
    }

    std::filesystem::path pathOf(const Output& output) const {
        return (output.isSheet ? _options.sheets : _options.out) / output.path;
    }

    // Held by reference, so the options must outlive the run.
    const BakeOptions& _options;
    ContentTree _content;
    std::optional<SharedCache> _cache;
    const Ledger _before;
    std::set<std::string> _names;
    std::vector<QueuedJob> _queue;
    std::atomic<int> _baked = 0;
    std::atomic<int> _fromCache = 0;
    std::atomic<int> _upToDate = 0;

    std::mutex _mutex;  // guards the two below while the jobs run
    Ledger _after;
    std::set<std::string> _errors;
};

}  // namespace

BakeReport bakeContent(const std::vector<Step>& steps, const BakeOptions& options) {
    BakeRun run(options);
    for (const Step& step : steps) {
        run.plan(step);
    }
    run.runJobs();
    return run.finish();
}

}  // namespace bake
