// Questions and notices: the app's own dialog, toast and hint bubble, and the usual native alerts.
#pragma once

#include "lib/app.h"
#include "platform/display/image.h"

namespace vellinor {

// The NO/YES dialog. It goes with its group; on the display's stage it outlives the screen.
void roundedAlert(App& app, const QString& title, const QString& message, Group& group, Action onYes,
                  Action onNo = {});

// The dialog's panel and its two buttons, for panels of the same look.
Image& addDialogPanel(const App& app, Group& group, double y);
void addNoYesButtons(const App& app, Group& group, const Image& panel, Action onNo, Action onYes);

// A toast, which fades by itself above whatever screen is showing.
void alert2(App& app, const QString& message, double y = 200);

// A hint bubble, which stays until the call without a message or until its group goes.
void alert3(App& app, const QString& message, Group& group, double x = centreX);
void alert3(App& app);

// A native alert titled "提示", with one button.
void showNotice(App& app, const QString& message, const QString& button = "OK");

// For a change that the user made and that could not be stored.
inline constexpr auto saveFailedNotice = "儲存失敗，請稍後再試。";
void showSaveFailure(App& app);

// Passes the outcome of a save on, and tells the user of a failure.
bool reportSave(App& app, bool isSaved);

// A native alert with "NO" and "YES". The answer is dropped if `owner` has gone by then.
void askNatively(App& app, const QString& title, const QString& message, const DisplayObject& owner,
                 Action onYes);

} // namespace vellinor
