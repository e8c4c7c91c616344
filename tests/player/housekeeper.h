#pragma once

#include "support/headless.h"

namespace vostrel {

// The robot at home: it turns carrots into hit points and money, and money into a better bow.
class Housekeeper {
 public:
  explicit Housekeeper(Headless& host) : host_(host) {}

  // What is in the ground, once the carrots have finished growing on what they were given.
  Amount crop_value();
  // What has been eaten and sold so far.
  Amount harvested() const { return eaten_ + sold_; }

  // Eats or sells every ripe carrot, and spends most of the money on the bow.
  void bring_in_harvest();
  // Works what is of use in the machine's window and the bag into the bow, and readies the newest
  // special move.
  void do_the_shopping();

 private:
  const Save& save() const { return host_.game().s; }
  void let_carrots_grow();
  void strengthen_bow();
  void use_spare_bows();

  Headless& host_;
  Amount eaten_ = 0;
  Amount sold_ = 0;
};

}  // namespace vostrel
