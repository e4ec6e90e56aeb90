#pragma once

#include <vector>

#include "game/model/evolution/Evolution.h"

namespace game {

/// The twenty evolution recipes. They last for the whole run.
class EvolutionHolder {
public:
    EvolutionHolder() = delete;

    /// Builds the table, for which the master data must be loaded. The lookups do so too when it is still missing.
    static void initialize();

    /// Those whose flag is on, in id order.
    static std::vector<const Evolution*> getAvailableEvolutions();
    /// The recipes that lead to the job.
    static std::vector<const Evolution*> getEvolutionByJob(const Job* job, bool checkFlag = true);
    static const Evolution* getById(int id);

    static const Evolution* HERO();
    static const Evolution* KENJA();
};

}  // namespace game
