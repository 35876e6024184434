// The app's random generator. Whatever draws lots is handed one, so that a test can seed it.
#pragma once

#include <QRandomGenerator>

#include <utility>
#include <vector>

namespace vellinor {

using Random = QRandomGenerator;

template <typename T>
void shuffleTable(std::vector<T>& table, Random& random)
{
    for (auto count = static_cast<quint32>(table.size()); count > 1; --count)
        std::swap(table[count - 1], table[random.bounded(count)]);
}

} // namespace vellinor
