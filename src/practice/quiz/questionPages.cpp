/*
 * Opens a web view over the question, for one figure or for the report form, with a return bar
 * that removes it. Both start from newFormGroup, which removes what formGroup held before it sets
 * the new group, so the two never stack.
 */
#include "practice/quiz/questionPages.h"

#include "core/web/questionAddresses.h"
#include "lib/webToolbar.h"

namespace vellinor {
namespace {

Group& newFormGroup(App& app, Group& view)
{
    app.overlays.formGroup.remove();
    app.overlays.formGroup = view.add<Group>();
    return *app.overlays.formGroup;
}

} // namespace

void showEnlargedFigure(App& app, Group& view, const QString& path)
{
    Group& page = newFormGroup(app, view);
    const double bottom = app.geometry.safeBottom() - 50;
    page.add<WebView>({.top = app.geometry.topBgY0, .bottom = bottom}).showPicture(path);
    addReturnBar(app, page, bottom, 52, [&page] { page.remove(); });
}

void showReportPage(App& app, Group& view, const QuestionKey& key)
{
    Group& page = newFormGroup(app, view);
    const double top = app.geometry.topBgY0;
    // The web view begins at webBarBottom, which leaves the strip above it to the return bar.
    page.add<WebView>({.top = webBarBottom(app)}).request(reportAddress(app.edition, key));
    page.add<Line>({.from = {0, top}, .to = {contentWidth, top}, .color = grey(0.86)});
    addReturnBar(app, page, top, webBarBottom(app) - top, [&page] { page.remove(); });
}

} // namespace vellinor
