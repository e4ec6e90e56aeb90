/*
 * Shifts numbered copies of a file up or down by one generation, treating the file itself as
 * generation 0. With zero generations nothing is copied or found.
 */
#include "kestrun/file/BackupService.h"

namespace kestrun {
namespace {

FilePath generationOf(const FilePath& file, int generation) {
    return generation == 0 ? file : FilePath(file.string() + ".bak" + std::to_string(generation));
}

void copyGeneration(const FilePath& file, int from, int to) {
    if (Files::exists(generationOf(file, from))) Files::copy(generationOf(file, from), generationOf(file, to));
}

}  // namespace

void BackupService::backup(const FilePath& file, int generations) {
    // Goes from the oldest down: with 2, bak1 goes to bak2 before the file goes to bak1. The other
    // order would overwrite bak1 before it was kept.
    for (int generation = generations; generation >= 1; --generation) copyGeneration(file, generation - 1, generation);
}

void BackupService::restore(const FilePath& file, int generations) {
    for (int generation = 0; generation < generations; ++generation) copyGeneration(file, generation + 1, generation);
}

std::optional<FilePath> BackupService::getBackupFile(const FilePath& file, int generations) {
    for (int generation = 1; generation <= generations; ++generation)
        if (const FilePath backup = generationOf(file, generation); Files::size(backup) > 0) return backup;
    return std::nullopt;
}

}  // namespace kestrun
