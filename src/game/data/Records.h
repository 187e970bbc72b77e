#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// Makes a manager the sequence of its records: `for (auto& pot : HuaYuanManager::getInstance())`.
template <class Record>
class Records {
public:
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }

    /// The record with that id, to be read or changed in place; none when there is none.
    Record* find(int id) {
        return findIf([id](const Record& record) { return record.id == id; });
    }

protected:
    template <class Test>
    Record* findIf(Test test) {
        const auto found = std::ranges::find_if(records_, test);
        return found == records_.end() ? nullptr : &*found;
    }
    /// A copy of a record that was found, and `otherwise` for one that was not.
    static Record copyOf(const Record* record, Record otherwise = {}) { return record ? *record : otherwise; }
    /// Appends fresh records with the ids 1 to `count`.
    void appendNumbered(int count) {
        for (int id = 1; id <= count; ++id) records_.push_back({id});
    }

    std::vector<Record> records_;
};

}  // namespace game
