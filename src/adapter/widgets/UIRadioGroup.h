/*
 * Keeps the number of selected rows within limits as they are tapped. push_back points a row's
 * callback at onItemSelected, which changes the selection and then tells the group's own callback.
 * The selection itself lives in the rows, so it is read from them afresh each time.
 */
#pragma once

#include "util/Shared.h"

#include <algorithm>
#include <iterator>
#include <vector>

/// Selection among list rows; T is a Shared of some UIButton. It takes over each row's callback, so it stays put.
template <class T>
class UIRadioGroup {
public:
    /// The callback hears of every tap on a row, also of one that changes nothing.
    explicit UIRadioGroup(boost::function<void(const T&)> callback = {}, int maxSelected = 1, bool allowNone = false)
        : maxSelected(maxSelected), allowNone(allowNone), callback(std::move(callback)) {}
    UIRadioGroup(const UIRadioGroup&) = delete;
    UIRadioGroup& operator=(const UIRadioGroup&) = delete;

    void push_back(const T& item) {
        // The row stores this callback, so a Shared to itself would keep it alive for good.
        item->setCallback([this, row = Weak<typename T::element_type>(item)] { onItemSelected(row.lock()); });
        items.push_back(item);
        // The first row is selected at once when an empty selection is not allowed; the group's
        // callback is not told.
        if (!allowNone && !getAnySelectedItem())
            item->select();
    }

    void clear() { items.clear(); }
    const std::vector<T>& getItems() const { return items; }

    void onItemSelected(const T& item) {
        std::vector<T> selected = getAllSelectedItems();
        if (!item->isSelected()) {
            // Makes room from the end of the list, not by age: with a maximum of 2 and rows A and
            // B selected, tapping C drops B.
            for (; !selected.empty() && std::ssize(selected) >= maxSelected; selected.pop_back())
                selected.back()->unselect();
            item->select();
        } else if (allowNone || selected.size() > 1) {
            item->unselect();
        }
        if (callback)
            callback(item);
    }

    std::vector<T> getAllSelectedItems() const {
        std::vector<T> selected;
        std::copy_if(items.begin(), items.end(), std::back_inserter(selected), isSelected);
        return selected;
    }

    T getAnySelectedItem() const {
        const auto found = std::find_if(items.begin(), items.end(), isSelected);
        return found == items.end() ? T() : *found;
    }

    int maxSelected = 1;

private:
    static bool isSelected(const T& item) { return item->isSelected(); }

    bool allowNone = false;
    boost::function<void(const T&)> callback;
    std::vector<T> items;
};
