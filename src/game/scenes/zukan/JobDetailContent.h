#pragma once

#include <string_view>

#include "game/view/member/ScrollingDetailWindow.h"
#include "game/view/member/SectionedDetailView.h"

namespace game {

struct Candidate;
struct Job;

/// A job's page of the picture book, in plain words instead of numbers.
class JobDetailContent : public SectionedDetailView {
public:
    explicit JobDetailContent(const Job* job);

    /// How a parameter at the highest level compares with a good one.
    static std::string_view getParamText(int goal, int reference);

private:
    void refreshHeader();
    void refreshParameters();
    void addFigure();
    void addSkills(const std::string& title, const std::vector<Candidate>& candidates, double minHeight);
    /// A band 284 × 16 with its heading in white.
    void addJobSectionBand(const std::string& title);
    void refreshJobExplain();

    const Job* _job;
};

class JobDetailWindow : public ScrollingDetailWindow {
public:
    JobDetailWindow(const Job* job, double height) : ScrollingDetailWindow(height) {
        scrollContainer->addChild(make<JobDetailContent>(job));
    }
};

}  // namespace game
