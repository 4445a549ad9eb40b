#pragma once
#include <algorithm>
#include <deque>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Random.h"

namespace VornExtension {

// List helpers. "Default" is the element type's empty value (T{}: null, zero, a zero vector), returned
// where a list has no element to give.
class ListExtension {
  public:
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }

    template <class T>
    static void Add(std::vector<T>& list, const std::vector<T>& additionList) {
        if (&list == &additionList) {
            const std::vector<T> copy = additionList;  // inserting a vector's own range into it is undefined
            list.insert(list.end(), copy.begin(), copy.end());
            return;
        }
        list.insert(list.end(), additionList.begin(), additionList.end());
    }

    template <class T>
    static T FirstElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }

    template <class T>
    static T LastElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    template <class T>
    static int LastIndex(const std::vector<T>& list) {
        return static_cast<int>(list.size()) - 1;
    }

    template <class T>
    static T GetClampIndexElement(const std::vector<T>& list, int index) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(std::clamp(index, 0, LastIndex(list)))];
    }

    template <class T>
    static T PopFirstElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        T element = std::move(list.front());
        list.erase(list.begin());
        return element;
    }

    template <class T>
    static T PopLastElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        T element = std::move(list.back());
        list.pop_back();
        return element;
    }

    // Uniform in [0, count); 0 for an empty list.
    template <class T>
    static int RandomIndex(const std::vector<T>& list) {
        return engine::Random::Range(0, static_cast<int>(list.size()));
    }

    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(RandomIndex(list))];
    }

    // Removes the drawn element; the others keep their order.
    template <class T>
    static T PopRandomElement(std::vector<T>& list) {
        if (list.empty()) return T{};
        const auto index = static_cast<size_t>(RandomIndex(list));
        T element = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return element;
    }

    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        const auto inList = [&](int index) { return index >= 0 && index < static_cast<int>(list.size()); };
        ENGINE_ASSERT(inList(indexA) && inList(indexB), "ListExtension::Swap index outside the list");
        std::swap(list[static_cast<size_t>(indexA)], list[static_cast<size_t>(indexB)]);
    }

    // Draws `count` elements, each element once per pass over the list. Without allowRepeat it stops after
    // one pass; with it a new pass starts whenever the previous one is used up.
    template <class T>
    static std::vector<T> RandomElements(const std::vector<T>& list, int count, bool allowRepeat) {
        std::vector<T> drawn;
        if (list.empty()) return drawn;
        std::vector<T> pool = list;
        for (int i = 0; i < count; ++i) {
            if (pool.empty()) {
                if (!allowRepeat) break;
                pool = list;
            }
            drawn.push_back(PopRandomElement(pool));
        }
        return drawn;
    }

    // The elements in a uniformly random order.
    template <class T>
    static std::vector<T> Mix(const std::vector<T>& list) {
        std::vector<T> pool = list;
        std::vector<T> mixed;
        mixed.reserve(list.size());
        while (!pool.empty())
            mixed.push_back(PopRandomElement(pool));
        return mixed;
    }

    // The values of a std::map or std::unordered_map in its enumeration order.
    template <class Map>
    requires requires { typename Map::mapped_type; }
    static std::vector<typename Map::mapped_type> ValueList(const Map& dictionary) {
        std::vector<typename Map::mapped_type> values;
        values.reserve(dictionary.size());
        for (const auto& entry : dictionary)
            values.push_back(entry.second);
        return values;
    }

    // The elements of a queue from front to back.
    template <class T>
    static std::vector<T> ValueList(const std::deque<T>& queue) {
        return std::vector<T>(queue.begin(), queue.end());
    }

    template <class Map>
    requires requires { typename Map::mapped_type; }
    static std::unordered_set<typename Map::key_type> KeyHashset(const Map& dictionary) {
        std::unordered_set<typename Map::key_type> keys;
        for (const auto& entry : dictionary)
            keys.insert(entry.first);
        return keys;
    }

    template <class T>
    static std::deque<T> ToQueue(const std::vector<T>& list) {
        return std::deque<T>(list.begin(), list.end());
    }
};

}  // namespace VornExtension
