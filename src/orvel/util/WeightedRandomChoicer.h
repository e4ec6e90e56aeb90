/*
 * Keeps elements in a list beside a running total of their weights, and finds the element for a
 * number by walking the list. A random choice draws a number below the total and looks it up; a
 * removing choice also erases the element it found. List and total have to change together, since
 * the draw relies on the total alone.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "orvel/util/RandomUtil.h"

namespace orvel {

/// Picks among elements by whole weights. Each covers as many numbers as it weighs, in the order of adding.
template <class T>
class WeightedRandomChoicer {
public:
    struct WeightedElement {
        T data;
        int weight;
    };

    void add(T data, int weight) {
        _elements.push_back({std::move(data), weight});
        _sumWeight += weight;
    }
    int length() const { return static_cast<int>(_elements.size()); }
    int sumWeight() const { return _sumWeight; }
    const std::vector<WeightedElement>& elements() const { return _elements; }

    /// Throws when no element covers the number.
    T get(int number) const { return covering(number)->data; }
    T choice() const { return get(draw()); }
    T choice(bool remove) { return remove ? takeOut(covering(draw())) : choice(); }
    /// Takes out the first element that holds `data`.
    std::optional<T> remove(const T& data) {
        const auto found = std::ranges::find(_elements, data, &WeightedElement::data);
        return found == _elements.end() ? std::nullopt : std::optional<T>(takeOut(found));
    }

private:
    using Position = typename std::vector<WeightedElement>::const_iterator;

    int draw() const { return RandomUtil::generateInt(0, _sumWeight - 1); }
    // With the weights 2, 0 and 3, the numbers 0 and 1 find the first element and 2 to 4 the
    // third. A weight of 0 covers nothing.
    Position covering(int number) const {
        int passed = 0;
        for (auto element = _elements.begin(); element != _elements.end(); passed += element++->weight)
            if (passed <= number && number < passed + element->weight) return element;
        throw Error("要素の取得に失敗しました  index=" + std::to_string(number) +
                    " sumWeight=" + std::to_string(_sumWeight));
    }
    T takeOut(Position element) {
        T data = element->data;
        // The weight is read before the erase, which makes the position invalid.
        _sumWeight -= element->weight;
        _elements.erase(element);
        return data;
    }

    std::vector<WeightedElement> _elements;
    int _sumWeight = 0;
};

}  // namespace orvel
