#pragma once

#include <map>
#include <set>
#include <string>

namespace Playtest {

class Match;

/// What holds between any two frames of any match:
/// - each fruit is in exactly one place: the pool, the hand, the field, on its way between them, or with a customer;
/// - none has left through the crate's walls or floor;
/// - no customer has more than it wanted, or anything else;
/// - none takes fruit without showing what it wants.
class Invariants final {
public:
    /// Logs an error for each breach that it has not reported before.
    void Check();

private:
    void CheckPlaces(const Match& match);
    void CheckCrate(const Match& match);
    void CheckCustomers(const Match& match);
    void Report(std::string breach);

    std::map<int, double> _onItsWaySince; ///< Game time, by the fruit's instance id.
    std::set<std::string> _reported;
};

} // namespace Playtest
