#pragma once

#include "displayformat.h"
#include "totalspass.h"

#include <QString>
#include <QStringList>

#include <functional>

struct PlaylistTotalsCaptions {
    QString time;
    QString size;
    QString tracks;
};

// "Playlist Time: ", "Playlist Size: " and "Tracks: " with the figures after them.
PlaylistTotalsCaptions MakePlaylistTotalsCaptions(const RunningTotals& totals, int tracks,
                                                  const DisplaySeparators& sep);

// Numbers the totals passes of one list. A pass is abandoned as soon as a newer pass
// starts or the list changes in a way that makes its sums wrong.
class TotalsPassGeneration final {
public:
    quint64 begin() { return ++m_current; }
    void abandon() { ++m_current; }
    bool isCurrent(quint64 pass) const { return pass == m_current; }

private:
    quint64 m_current = 0;
};

// One totals pass over a snapshot of the entries: show() after every entry and once more
// at the end, each time followed by yield(), which returns false to abandon the pass.
// An empty list shows the zero totals once. Returns false when the pass was abandoned;
// the caller must then touch nothing that the yield may have destroyed.
bool RunPlaylistTotals(const QStringList& entries,
                       const std::function<void(const RunningTotals&)>& show,
                       const std::function<bool()>& yield);
