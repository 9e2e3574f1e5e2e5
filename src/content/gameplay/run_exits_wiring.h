#pragma once

namespace rm {

/// Points the run's ways out at the scene loading, the restart and the auto-saver.
void ConnectRunExits();

}  // namespace rm
