#pragma once

#include "game/model/member/Member.h"
#include "game/task/ModalTask.h"
#include "game/ui/guide/RuzavuUi.h"

namespace game {

/// A talk of the guide over a scene, which keeps it until it is over.
class FusionTutorialTask : public FutureTask<> {
public:
    explicit FusionTutorialTask(DisplayObjectContainer* host) : scene(host), ruzavuUi(make<RuzavuUi>(host)) {}

    Future<> start() final { return run().keep(scene, this); }

protected:
    virtual Future<> run() = 0;

    /// For the talks over the fusion menu, from which the tab bar must not lead away meanwhile.
    Future<> appearOverMenu();
    Future<> leaveMenu();

    const WeakRef<DisplayObjectContainer> scene;
    const Ref<RuzavuUi> ruzavuUi;
};

/// Explains strengthening, gives three materials, and starts the pointers that lead through the first fusion.
class TutorialStrengthenTask1 : public FusionTutorialTask {
public:
    using FusionTutorialTask::FusionTutorialTask;

private:
    Future<> run() override;
    static MemberList addMaterialMember();
};

/// After that fusion.
class TutorialStrengthenTask2 : public FusionTutorialTask {
public:
    using FusionTutorialTask::FusionTutorialTask;

private:
    Future<> run() override;
};

/// Presents the first creature that can evolve, and gives the materials for it.
class TutorialEvolutionTask1 : public FusionTutorialTask {
public:
    using FusionTutorialTask::FusionTutorialTask;

private:
    Future<> run() override;
    Future<> addMaterials(MemberPtr evolutionMember);
};

/// After that evolution.
class TutorialEvolutionTask2 : public FusionTutorialTask {
public:
    using FusionTutorialTask::FusionTutorialTask;

private:
    Future<> run() override;
};

}  // namespace game
