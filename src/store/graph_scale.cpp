#include "store/graph_scale.h"

namespace store {

GraphScale GraphScaleHolding(int highest) {
  if (highest <= kClassicGraphTop) return {};
  return {false, (highest + 9) / 10 * 10, 10};
}

}  // namespace store
