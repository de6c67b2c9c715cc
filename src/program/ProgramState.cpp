#include "program/ProgramState.h"

#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"

namespace ProgramState {

void ResetProgram() {
  // Every module with data of its own adds its reset above this line.
  Session::DiscardCurrentCase();
}

}  // namespace ProgramState
