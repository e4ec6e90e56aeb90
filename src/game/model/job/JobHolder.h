/*
 * Gives the game its jobs by id, by weighted draw or as a whole, and gives code a constant for
 * each job that it wants to mention. A JobConstant holds nothing but an id, and turns into a
 * pointer through JobHolder::get at the moment it is used. So the constants exist at compile time,
 * before any table is read, and the first use of one as a job is what needs the table. The
 * pointers lead into records that the table owns: callers don't delete them, and may compare them
 * to tell whether two jobs are the same.
 */
#pragma once

#include <map>
#include <vector>

#include "game/model/job/Job.h"

namespace game {

/// Names one job in code. It is a compile-time constant, and reads like the `const Job*` that it stands for.
struct JobConstant {
    // Matches the id column of the job table, not the row's position in it. Changing a number here
    // makes the constant mean another job without any compile error.
    int id;

    // Searches the id map anew at each conversion, so a comparison such as job == JobHolder::HERO
    // costs one lookup. The result is never null: an id that the table lacks throws FormatError.
    // That error comes at the first use of the constant, not at compile time or when the table is
    // loaded. In a tight loop, convert once and keep the pointer.
    operator const Job*() const;
    // Returning *this as a const Job* runs the conversion above, so HERO->weight does the same
    // lookup and throws in the same case.
    const Job* operator->() const { return *this; }
    // Goes through operator->, and so through the same conversion. The reference is to the table's
    // own record and not to a copy.
    const Job& operator*() const { return *operator->(); }
};

/// The catalogue of all jobs. It reads content/master/jobs.tsv, as baked, when it is first asked.
class JobHolder {
public:
    // There is nothing to construct: the members are static, and the state lies in the JobTable
    // behind them.
    JobHolder() = delete;

    /// Null when no job has the id.
    static const Job* get(int id);
    /// The same number (0 or more) always gives the same job; each job owns as many numbers as its weight.
    static const Job* choice(int number);
    // Draws from the same weighted chooser as choice, but takes no number, so the result can't be
    // repeated by the caller. A job of weight 20 is twice as likely as one of weight 10.
    static const Job* choiceRandom();

    /// All jobs in the order of the table, which is not the order of their ids.
    static const std::vector<const Job*>& DATAS();
    // Being a std::map, it runs through the jobs by ascending id, unlike DATAS. Look up with find,
    // as get does, because at throws for an id that isn't there.
    static const std::map<int, const Job*>& ID_TO_JOB();

    // The ids run from 0 to 137 without a gap, one constant for each. The constants can be
    // constexpr members of this class because JobConstant is complete above it. They are usable
    // where no table has been loaded yet, as long as they are only stored or copied and not
    // converted to a job.
    static constexpr JobConstant ARCHER{0};
    static constexpr JobConstant SENSHI{1};
    static constexpr JobConstant SOURYO{2};
    static constexpr JobConstant MAHOTSUKAI{3};
    static constexpr JobConstant TOUZOKU{4};
    static constexpr JobConstant CHOMIN{5};
    static constexpr JobConstant NOUMIN{6};
    static constexpr JobConstant HEISHI{7};
    static constexpr JobConstant RYOSHI{8};
    static constexpr JobConstant TAVERN_GIRL{9};
    static constexpr JobConstant GIRL{10};
    static constexpr JobConstant SHUFU{11};
    static constexpr JobConstant CHILD{12};
    static constexpr JobConstant NEET{13};
    static constexpr JobConstant RANBOMONO{14};
    static constexpr JobConstant SLIME{15};
    static constexpr JobConstant TREE{16};
    static constexpr JobConstant BARD{17};
    static constexpr JobConstant KNIGHT{18};
    static constexpr JobConstant BUTOKA{19};
    static constexpr JobConstant SWORDMAN{20};
    static constexpr JobConstant TRAVELER{21};
    static constexpr JobConstant SHONIN{22};
    static constexpr JobConstant HIME{23};
    static constexpr JobConstant PRINCE{24};
    static constexpr JobConstant MERCENARY{25};
    static constexpr JobConstant RAVER{26};
    static constexpr JobConstant CHORO{27};
    static constexpr JobConstant HOURSE{28};
    static constexpr JobConstant FUNA_DAIKU{29};
    static constexpr JobConstant SCHOLAR{30};
    static constexpr JobConstant SHOWMAN{31};
    static constexpr JobConstant MONSTER{32};
    static constexpr JobConstant GREEN_MAGICIAN{33};
    static constexpr JobConstant RED_MAGICIAN{34};
    static constexpr JobConstant BLUE_MAGICIAN{35};
    static constexpr JobConstant WHITE_MAGICIAN{36};
    static constexpr JobConstant SAMURAI{37};
    static constexpr JobConstant FOURTUNE_TELLER{38};
    static constexpr JobConstant ALCHEMIST{39};
    static constexpr JobConstant GOKUDO{40};
    static constexpr JobConstant ENGINEER{41};
    static constexpr JobConstant DAIKU{42};
    static constexpr JobConstant KAJIYA{43};
    static constexpr JobConstant OUSAMA{44};
    static constexpr JobConstant QUEEN{45};
    static constexpr JobConstant HORA_OJISAN{46};
    static constexpr JobConstant GAIKOTSU{47};
    static constexpr JobConstant ILLUSIONIST{48};
    static constexpr JobConstant BLACK_MAGICIAN{49};
    static constexpr JobConstant PURPLE_MAGICIAN{50};
    static constexpr JobConstant YELLOW_MAGICIAN{51};
    static constexpr JobConstant PINK_MAGICIAN{52};
    static constexpr JobConstant YOBUN{53};
    static constexpr JobConstant FUGO{54};
    static constexpr JobConstant FAIRY{55};
    static constexpr JobConstant DOG{56};
    static constexpr JobConstant CAT{57};
    static constexpr JobConstant MONKEY{58};
    static constexpr JobConstant GORIRA{59};
    static constexpr JobConstant TURTLE{60};
    static constexpr JobConstant FISH{61};
    static constexpr JobConstant PIG{62};
    static constexpr JobConstant USHI{63};
    static constexpr JobConstant NOMI{64};
    static constexpr JobConstant KAKASHI{65};
    static constexpr JobConstant ZOMBIE{66};
    static constexpr JobConstant DORAKYURA{67};
    static constexpr JobConstant GHOST{68};
    static constexpr JobConstant DRAGON{69};
    static constexpr JobConstant ONION{70};
    static constexpr JobConstant YAJIN{71};
    static constexpr JobConstant ROBOT{72};
    static constexpr JobConstant GAMBLER{73};
    static constexpr JobConstant SHUUJIN{74};
    static constexpr JobConstant DANCER{75};
    static constexpr JobConstant COOK{76};
    static constexpr JobConstant KANOKE{77};
    static constexpr JobConstant ELEMENTAL_FIRE{78};
    static constexpr JobConstant ELEMENTAL_ICE{79};
    static constexpr JobConstant ELEMENTAL_WIND{80};
    static constexpr JobConstant ELEMENTAL_SPARK{81};
    static constexpr JobConstant SUPER_YOBUN{82};
    static constexpr JobConstant MAGIC_SWORDMAN{83};
    static constexpr JobConstant TOTAL_FIGHTER{84};
    static constexpr JobConstant KAIZOKU{85};
    static constexpr JobConstant DARK_SWORDMAN{86};
    static constexpr JobConstant PALADIN{87};
    static constexpr JobConstant DARK_MAGICIAN{88};
    static constexpr JobConstant HOLY_MAGICIAN{89};
    static constexpr JobConstant DIVA{90};
    static constexpr JobConstant NINJA{91};
    static constexpr JobConstant DRAGON_KNIGHT{92};
    static constexpr JobConstant KENJA{93};
    static constexpr JobConstant ONION_KNIGHT{94};
    static constexpr JobConstant DENPA{95};
    static constexpr JobConstant IMPERSONATOR{96};
    static constexpr JobConstant WORK_KING{97};
    static constexpr JobConstant SHOKANSHI{98};
    static constexpr JobConstant HERO{99};
    static constexpr JobConstant MAOU{100};
    static constexpr JobConstant ANGEL{101};
    static constexpr JobConstant GOD{102};
    static constexpr JobConstant HAKAISHIN{103};
    static constexpr JobConstant TRICKSTER{104};
    static constexpr JobConstant BOKENSHA{105};
    // In the lists behind getCandidateJob, these four stand under the rainbow ball, while their
    // plain forms, 78 to 81, stand under the fire ball.
    static constexpr JobConstant ELEMENTAL_FIRE_PLUS{106};
    static constexpr JobConstant ELEMENTAL_ICE_PLUS{107};
    static constexpr JobConstant ELEMENTAL_WIND_PLUS{108};
    static constexpr JobConstant ELEMENTAL_SPARK_PLUS{109};
    static constexpr JobConstant TOWN{110};
    static constexpr JobConstant DAIKAITOU{111};
    static constexpr JobConstant DENSETSU_KEN{112};
    static constexpr JobConstant DENSETSU_TATE{113};
    static constexpr JobConstant DENSETSU_YOROI{114};
    static constexpr JobConstant DENSETSU_TUE{115};
    static constexpr JobConstant RUZAVUPIRUKE{116};
    static constexpr JobConstant PEKERON{117};
    static constexpr JobConstant YURUBEPIRUKE{118};
    static constexpr JobConstant METALPIRUKE{119};
    static constexpr JobConstant POTORAN{120};
    static constexpr JobConstant OBAKEPIRUKE{121};
    static constexpr JobConstant AFUROPIRUKE{122};
    static constexpr JobConstant HIGEPIRUKE{123};
    static constexpr JobConstant ONIPIRUKE{124};
    static constexpr JobConstant AOONIPIRUKE{125};
    static constexpr JobConstant KIGURUMIPIRUKE{126};
    static constexpr JobConstant TONOPIRUKE{127};
    static constexpr JobConstant MAHOPIRUKE{128};
    static constexpr JobConstant KOUMORIPIRUKE{129};
    static constexpr JobConstant PIRUKEANGEL{130};
    static constexpr JobConstant BABYPIRUKE{131};
    static constexpr JobConstant DARUMAPIRUKE{132};
    static constexpr JobConstant YURUBEDEVIL{133};
    static constexpr JobConstant MIRUDAKU{134};
    static constexpr JobConstant PIRUKEUNIVERSE{135};
    static constexpr JobConstant KUMAPIRUKE{136};
    static constexpr JobConstant KEMUKUJARA{137};
};

}  // namespace game
