#pragma once

/// Local notifications: the alarm of a countdown that runs in the background.
namespace tindrel::Notificator {

/// Sets the service up, and asks for what it still needs of the user.
void startMe();

/// Schedules the alarm, with the sound of that index, 0 to 9, in place of a pending one. Tells whether a
/// notification service has taken it.
[[nodiscard]] bool setCountDownAlarm(int hrs, int mins, int secs, int alarm);

} // namespace tindrel::Notificator
