#include "toolkit/confirm_question.h"

#include "toolkit/screen_writer.h"

namespace toolkit {

void AskToConfirm(int row) {
  Frame(2, 21, row - 1, row + 1, FrameMode::Over);
  WriteAt(4, row, "CONFERMI ? (S/N)");
}

bool IsYes(uint8_t key) { return key == 'S' || key == 's'; }
bool IsNo(uint8_t key) { return key == 'N' || key == 'n'; }

}  // namespace toolkit
