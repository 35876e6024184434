/*
 * Swaps single characters by a fixed table, one pair after another.
 */
#include "core/banks/glyphRepairs.h"

namespace vellinor {
namespace {

struct Repair {
    QChar misread;
    QChar meant;
};

// No meant character is also a misread one, so the order is free.
constexpr Repair repairs[] = {
    {u'㚨', u'最'}, {u'栆', u'類'}, {u'朄', u'靜'}, {u'柕', u'頭'}, {u'檖', u'髮'},
    {u'烎', u'？'}, {u'炰', u'！'}, {u'昒', u'陪'}, {u'斄', u'關'}, {u'暁', u'雙'},
};

} // namespace

QString glyphRepairs(QString text)
{
    for (const auto& [misread, meant] : repairs)
        text.replace(misread, meant);
    return text;
}

} // namespace vellinor
